/*
 * Registers the parts of a saved city with the reflection layer, each member under a name of its
 * own, on top of what the base model registers.
 */
#include "city/simulation/save/save_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void KelmSavePersistentModel::Describe(Type<KelmSavePersistentModel>& type) {
    type.Base<GamePersistentModelBase>();
    // These names are literals, apart from the members, so renaming a member in code leaves its
    // registered name as it was.
    type.Field<&KelmSavePersistentModel::gameVersion>("gameVersion");
    type.Field<&KelmSavePersistentModel::maps>("maps");
    type.Field<&KelmSavePersistentModel::prosperity>("prosperity");
    type.Field<&KelmSavePersistentModel::globalResources>("globalResources");
    type.Field<&KelmSavePersistentModel::innovations>("innovations");
    type.Field<&KelmSavePersistentModel::globalStatistics>("globalStatistics");
    type.Field<&KelmSavePersistentModel::builders>("builders");
    type.Field<&KelmSavePersistentModel::localQuests>("localQuests");
    type.Field<&KelmSavePersistentModel::tutorials>("tutorials");
}

} // namespace Velkaro::Kelm
