/*
 * Turns feature types into label text and back, with the enum name as the link to the localization
 * keys. The icon and the name are joined without a separator, so a gap between them has to come
 * from the localized texts.
 */
#include "city/simulation/features/feature_utils.h"

#include "engine/localization/localization.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"

namespace Velkaro::Kelm::FeatureUtils {

namespace {

std::string Icon(std::string_view key, eFeatureType featureType) {
    // For `Deer` the placeholder in the localized pattern becomes "deer".
    return Strings::Replace(Localization::Get(key, ICON_SHEET), "{0}", Strings::ToLower(EnumName(featureType)));
}

std::string Name(eFeatureType featureType) {
    // The key is in capitals, so `Deer` is looked up as "FEATURE_DEER".
    return Localization::Get(FormatPattern(NAME_FORMAT, Strings::ToUpper(EnumName(featureType))), "FEATURES");
}

} // namespace

eFeatureType ToFeatureType(std::string_view text) {
    return ParseEnum<eFeatureType>(text, true).value_or(eFeatureType::None);
}

std::string ToIconString(eFeatureType featureType) {
    return Icon(ICON_KEY, featureType);
}

std::string ToExploitedIconString(eFeatureType featureType) {
    return Icon(EXPLOITED_ICON_KEY, featureType);
}

std::string ToNameWithIconString(eFeatureType featureType) {
    return ToIconString(featureType) + Name(featureType);
}

std::string ToExploitedNameWithIconString(eFeatureType featureType) {
    return ToExploitedIconString(featureType) + Name(featureType);
}

} // namespace Velkaro::Kelm::FeatureUtils
