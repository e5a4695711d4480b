/*
 * Tells the reflection system about the id providers and animator behaviours that the survival
 * modules share: the Describe methods list the providers' fields, and RegisterSharedTypes adds the
 * types to the registry.
 */
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "survival/types.h"
#include "survival/world/shared/animation_informers.h"
#include "survival/world/shared/unique_id.h"

namespace Velkaro::Drovane {

void SceneObjectUniqueIdProvider::Describe(Type<SceneObjectUniqueIdProvider>& type) {
    type.Field<&SceneObjectUniqueIdProvider::_uniqueId>("uniqueId");
}

void TemplateUniqueIdProvider::Describe(Type<TemplateUniqueIdProvider>& type) {
    type.Field<&TemplateUniqueIdProvider::_uniqueId>("uniqueId");
    type.Field<&TemplateUniqueIdProvider::TemplateId>("TemplateId");
}

void FixedUniqueIdProvider::Describe(Type<FixedUniqueIdProvider>& type) {
    type.Field<&FixedUniqueIdProvider::_uniqueId>("uniqueId");
}

// The animator behaviours are described beside their own code and only added here; a new shared
// type needs an entry in one of these lists.
void RegisterSharedTypes(TypeRegistry& types) {
    types.Add<SceneObjectUniqueIdProvider, TemplateUniqueIdProvider, FixedUniqueIdProvider>();
    types.Add<AnimationStartedInformer, AnimationFinishedInformer, RandomTimeTrigger>();
}

} // namespace Velkaro::Drovane
