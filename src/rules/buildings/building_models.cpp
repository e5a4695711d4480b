/*
 * Registers every member of the two building models with the reflection system, each under a text
 * equal to its C++ name. The static model describes a kind of building and the dynamic one a
 * single building of the player.
 */
#include "rules/buildings/building_models.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void BuildingStaticModel::Describe(Type<BuildingStaticModel>& type) {
    type.Field<&BuildingStaticModel::id>("id");
    type.Field<&BuildingStaticModel::name>("name");
    type.Field<&BuildingStaticModel::width>("width");
    type.Field<&BuildingStaticModel::height>("height");
    type.Field<&BuildingStaticModel::category>("category");
    type.Field<&BuildingStaticModel::worker_required>("worker_required");
    // These two resource and cost pairs, the duration and the experience are parallel lists.
    // ConstructionOf needs an entry in all six, so shortening one takes the top levels away from
    // the rest.
    type.Field<&BuildingStaticModel::build_resource_1>("build_resource_1");
    type.Field<&BuildingStaticModel::build_cost_1>("build_cost_1");
    type.Field<&BuildingStaticModel::build_resource_2>("build_resource_2");
    type.Field<&BuildingStaticModel::build_cost_2>("build_cost_2");
    type.Field<&BuildingStaticModel::build_duration>("build_duration");
    type.Field<&BuildingStaticModel::experience_reward>("experience_reward");
    type.Field<&BuildingStaticModel::main_building_requeriment>("main_building_requeriment");
    type.Field<&BuildingStaticModel::max_per_main_building_level>("max_per_main_building_level");
    // ProductionOf clamps the level for each of these three lists separately, so a short one
    // repeats its last entry: storage of 100 and 200 gives 200 at level 5.
    type.Field<&BuildingStaticModel::resource_produced>("resource_produced");
    type.Field<&BuildingStaticModel::resource_production>("resource_production");
    type.Field<&BuildingStaticModel::resource_storage>("resource_storage");
    type.Field<&BuildingStaticModel::boost_cost>("boost_cost");
    // One value for all levels, like the factor, while the cost is a list.
    type.Field<&BuildingStaticModel::boost_duration>("boost_duration");
    type.Field<&BuildingStaticModel::boost_factor>("boost_factor");
    type.Field<&BuildingStaticModel::produce_when_full>("produce_when_full");
}

void BuildingDynamicModel::Describe(Type<BuildingDynamicModel>& type) {
    type.Field<&BuildingDynamicModel::id>("id");
    type.Field<&BuildingDynamicModel::templateId>("templateId");
    // The member starts at 0, which already means a completed first construction, so a new
    // building needs -1 set explicitly.
    type.Field<&BuildingDynamicModel::level>("level");
    type.Field<&BuildingDynamicModel::storedResources>("storedResources");
    type.Field<&BuildingDynamicModel::lastProductionTime>("lastProductionTime");
    type.Field<&BuildingDynamicModel::startBuildTime>("startBuildTime");
    type.Field<&BuildingDynamicModel::bIsBuilding>("bIsBuilding");
    type.Field<&BuildingDynamicModel::bIsBoosted>("bIsBoosted");
    type.Field<&BuildingDynamicModel::boostStartTime>("boostStartTime");
    type.Field<&BuildingDynamicModel::position>("position");
}

} // namespace Velkaro::Core
