/*
 * Converts between resources, their names and the ids built from those names, and fetches
 * localised texts by such ids; it keeps no state.
 */
#include "survival/economy/resources/resource_type.h"

#include "engine/localization/localization.h"

#include <fmt/format.h>

namespace Velkaro::Drovane {

eResource ResourcesUtils::ToResource(std::string_view id) {
    return ParseEnum<eResource>(id).value_or(eResource::none);
}

eResource ResourcesUtils::ToResourceFromAttributeId(std::string_view attributeId) {
    // Without an underscore find gives npos and substr keeps the whole text, so "wood" is read as
    // `wood`.
    return ToResource(attributeId.substr(0, attributeId.find('_')));
}

std::string ResourcesUtils::ToAttributeGenerationID(eResource resource) {
    return fmt::format("{}_GENERATION", EnumName(resource));
}

std::string ResourcesUtils::ToDeltaStringWithIcon(eResource resource) {
    return Engine::Localization::Get(fmt::format("{}_GENERATION_DESC", EnumName(resource)), "ATTRIBUTES");
}

std::string ResourcesUtils::ToIconString(eResource resource) {
    return Engine::Localization::Get(fmt::format("UI_{}_ICON", EnumName(resource)), ICON_SHEET);
}

bool ResourcesUtils::IsConsumable(eResource resource) {
    // The test rests on the enum's numbers: `xp` at 1 and `wood` at 8 fall just outside, so
    // renumbering the enum means changing these bounds.
    const int value = static_cast<int>(resource);
    return value >= 2 && value <= 7;
}

} // namespace Velkaro::Drovane
