/*
 * Converts resources to and from the texts that serve as ids, attribute names and localization
 * keys.
 */
#include "city/simulation/resources/resource.h"

#include "engine/localization/localization.h"
#include "engine/text/strings.h"

#include <fmt/format.h>

namespace Velkaro::Kelm::ResourcesUtils {

eResource ToResource(std::string_view text) {
    return ParseEnum<eResource>(text, true).value_or(eResource::NONE);
}

eResource ToResourceFromAttributeId(std::string_view attributeId) {
    // "MONEY_GENERATION" gives `MONEY`. Without a "_" the search returns `npos`, which `substr`
    // accepts as a length, so the whole text is parsed.
    return ToResource(attributeId.substr(0, attributeId.find('_')));
}

std::string ToId(eResource resource) {
    return Strings::ToLower(EnumName(resource));
}

std::string ToAttributeGenerationID(eResource resource) {
    return fmt::format(ATTRIBUTE_GENERATION_FORMAT, EnumName(resource));
}

// For `FOOD` the key is "FOOD_GENERATION_DESC".
std::string ToDeltaStringWithIcon(eResource resource) {
    return Localization::Get(fmt::format(DELTA_FORMAT, EnumName(resource)), "ATTRIBUTES");
}

std::string ToIconString(eResource resource) {
    return Localization::Get(fmt::format(ICON_FORMAT, EnumName(resource)), ICON_SHEET);
}

} // namespace Velkaro::Kelm::ResourcesUtils
