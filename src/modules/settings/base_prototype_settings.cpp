/*
 * Registers the settings' fields, gives them their first values and finds the settings of an
 * attribute by its id.
 */
#include "modules/settings/base_prototype_settings.h"

#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"

namespace Velkaro::Prototype {

void BasePrototypeSettings::AttributeSettings::Describe(Type<AttributeSettings>& type) {
    type.Field<&AttributeSettings::attributeId>("attributeId");
    type.Field<&AttributeSettings::icon>("icon");
}

void BasePrototypeSettings::Describe(Type<BasePrototypeSettings>& type) {
    type.Field<&BasePrototypeSettings::saveSettings>("saveSettings");
    type.Field<&BasePrototypeSettings::attributes>("attributes");
}

void BasePrototypeSettings::SetupFirstTime() {
    // A new object instead of a reset one, so that a holder of the earlier save settings keeps
    // them unchanged.
    saveSettings = std::make_shared<Core::SaveSettings>();
    attributes.clear();
}

const BasePrototypeSettings::AttributeSettings*
BasePrototypeSettings::GetAttributeSettings(std::string_view attributeId) const {
    // The first entry with that id wins. The pointer leads into `attributes`, so it must not be
    // kept past `SetupFirstTime`, which clears them.
    const auto found = std::ranges::find(attributes, attributeId, &AttributeSettings::attributeId);
    return found == attributes.end() ? nullptr : &*found;
}

} // namespace Velkaro::Prototype
