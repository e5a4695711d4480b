#include "city/simulation/attributes/zone_bonus_static_model.h"

#include "city/simulation/attributes/attribute_modifier.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void ZoneBonusStaticModel::Describe(Type<ZoneBonusStaticModel>& type) {
    type.Field<&ZoneBonusStaticModel::id>("id");
    type.Field<&ZoneBonusStaticModel::zone>("zone");
    type.Field<&ZoneBonusStaticModel::bonusScopeType>("bonusScopeType");
    type.Field<&ZoneBonusStaticModel::bonusElementType>("bonusElementType");
    type.Field<&ZoneBonusStaticModel::bonusElementSubtype>("bonusElementSubtype");
    type.Field<&ZoneBonusStaticModel::attributeToModify>("attributeToModify");
    type.Field<&ZoneBonusStaticModel::attributeModifierType>("attributeModifierType");
    type.Field<&ZoneBonusStaticModel::modifierValues>("modifierValues");
}

eAttributeModifierType ZoneBonusStaticModel::ModifierType() const {
    return ParseEnum<eAttributeModifierType>(attributeModifierType, true)
        .value_or(eAttributeModifierType::BASE_MULTIPLIER);
}

} // namespace Velkaro::Kelm
