/*
 * Ties the tables of the city's game data to their names in the bundle and adds them to those of
 * the base model. The constructor prepares the inherited tables for the city's own row types,
 * after which the reflection can fill everything. The includes bring the full definitions of the
 * row types, which the header declares by name alone.
 */
#include "city/simulation/game/game_static_model.h"

#include "city/progression/innovations/innovation_static_model.h"
#include "city/progression/missions/mission_static_model.h"
#include "city/progression/quests/kelm_quest_static_model.h"
#include "city/progression/vips/vip_static_model.h"
#include "city/simulation/features/feature_static_model.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/restrictions/restriction_controller.h"
#include "city/simulation/zones/kelm_zone_static_model.h"
#include "engine/reflect/type.h"
#include "modules/resources/proto_resource_static_model.h"

namespace Velkaro::Kelm {

void GameStaticModel::Describe(Type<GameStaticModel>& type) {
    type.Base<Core::GameStaticModel>();
    // A table is found by its quoted name, so a new one needs a line here besides its member;
    // without it the table stays empty.
    type.Field<&GameStaticModel::globals>("globals");
    type.Field<&GameStaticModel::prosperity>("prosperity");
    type.Field<&GameStaticModel::population>("population");
    type.Field<&GameStaticModel::zones>("zones");
    type.Field<&GameStaticModel::missions>("missions");
    type.Field<&GameStaticModel::missionEffects>("missionEffects");
    type.Field<&GameStaticModel::regions>("regions");
    type.Field<&GameStaticModel::restrictions>("restrictions");
    type.Field<&GameStaticModel::features>("features");
    type.Field<&GameStaticModel::zoneBonuses>("zoneBonuses");
    type.Field<&GameStaticModel::innovations>("innovations");
    type.Field<&GameStaticModel::innovationsTiers>("innovationsTiers");
    type.Field<&GameStaticModel::vips>("vips");
    type.Field<&GameStaticModel::localQuests>("localQuests");
    type.Field<&GameStaticModel::localQuestGroups>("localQuestGroups");
}

GameStaticModel::GameStaticModel() {
    // These three tables are inherited and declared for more general rows. Narrowing them in the
    // constructor puts it ahead of any reading, so the rows are made with the city's extra fields.
    resources.Narrow<Prototype::ProtoResourceStaticModel>();
    quests.Narrow<KelmQuestStaticModel>();
    questGroups.Narrow<KelmQuestGroupStaticModel>();
}

std::shared_ptr<KelmQuestStaticModel> GameStaticModel::GetLocalQuest(const std::string& id) const {
    // Looks in `localQuests` alone; an id from the inherited `quests` is not found here, though
    // both tables hold the same row type.
    return Require(localQuests, "Local Quest", id);
}

} // namespace Velkaro::Kelm
