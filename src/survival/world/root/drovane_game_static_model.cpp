/*
 * Describes the survival game's data tables and binds the static and dynamic data models. The
 * tables are filled by name from the bundle, and game code then reads them through the model or
 * through the interfaces it is bound under.
 */
#include "survival/world/root/drovane_game_static_model.h"

#include "engine/reflect/type.h"
#include "modules/resources/proto_resource_static_model.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/economy/traps/traps_system.h"
#include "survival/world/chapters/chapters.h"

namespace Velkaro::Drovane {

void DrovaneGameStaticModel::Describe(Type<DrovaneGameStaticModel>& type) {
    type.Base<Core::GameStaticModel>();
    type.Field<&DrovaneGameStaticModel::globals>("globals");
    type.Field<&DrovaneGameStaticModel::chapters>("chapters");
    type.Field<&DrovaneGameStaticModel::player>("player");
    type.Field<&DrovaneGameStaticModel::enemies>("enemies");
    type.Field<&DrovaneGameStaticModel::traps>("traps");
    type.Field<&DrovaneGameStaticModel::consumables>("consumables");
    type.Field<&DrovaneGameStaticModel::weapons>("weapons");
}

// The inherited resource table is narrowed in the constructor, so its record type is settled
// before any data can reach the model.
DrovaneGameStaticModel::DrovaneGameStaticModel() {
    resources.Narrow<Prototype::ProtoResourceStaticModel>();
}

void GameDataInstaller::InstallBindings(Container& container) {
    // The extra types let framework and globals code ask for the model without knowing the
    // survival game's class.
    container.Bind<DrovaneGameStaticModel>()
        .As<Core::IGameStaticModel, Core::GameStaticModel, Prototype::IGlobalsTable>()
        .Eager();
    container.Bind<DrovaneGameDynamicModel>().As<Core::IGameDynamicModel, Core::GameDynamicModel>().Eager();
}

} // namespace Velkaro::Drovane
