/*
 * Registers the fields of a table row with reflection under string keys, so renaming a member here
 * does not by itself change its key.
 */
#include "city/progression/vips/vip_static_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void VipStaticModel::Describe(Type<VipStaticModel>& type) {
    type.Field<&VipStaticModel::id>("id");
    type.Field<&VipStaticModel::resource>("resource");
    type.Field<&VipStaticModel::delay_min>("delay_min");
    type.Field<&VipStaticModel::delay_max>("delay_max");
    type.Field<&VipStaticModel::reward_min>("reward_min");
    type.Field<&VipStaticModel::reward_max>("reward_max");
}

} // namespace Velkaro::Kelm
