/*
 * Tells reflection the name of each field of a resource definition, the type that
 * ResourcesWarehouse::Init builds from each item of its JSON array.
 */
#include "rules/resources/resource_static_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void ResourceStaticModel::Describe(Type<ResourceStaticModel>& type) {
    type.Field<&ResourceStaticModel::id>("id");
    type.Field<&ResourceStaticModel::resource>("resource");
    type.Field<&ResourceStaticModel::is_worker>("is_worker");
    type.Field<&ResourceStaticModel::initial>("initial");
    type.Field<&ResourceStaticModel::premium>("premium");
    type.Field<&ResourceStaticModel::is_primary>("is_primary");
    type.Field<&ResourceStaticModel::interpolate_conversion>("interpolate_conversion");
    // The two tables run in parallel: value i belongs to threshold i, and a conversion throws when
    // both are filled but differ in length.
    type.Field<&ResourceStaticModel::premium_conversion_range>("premium_conversion_range");
    type.Field<&ResourceStaticModel::premium_conversion_value>("premium_conversion_value");
    type.Field<&ResourceStaticModel::icon>("icon");
    type.Field<&ResourceStaticModel::min_warehouse_capacity>("min_warehouse_capacity");
}

} // namespace Velkaro::Core
