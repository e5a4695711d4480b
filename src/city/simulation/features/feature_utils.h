#pragma once

#include "city/simulation/features/feature_type.h"

/// Features as labels write them.
namespace Velkaro::Kelm::FeatureUtils {

inline constexpr std::string_view ICON_KEY = "UI_FEATURE_ICON";
inline constexpr std::string_view EXPLOITED_ICON_KEY = "UI_EXPLOITED_FEATURE_ICON";
inline constexpr std::string_view ICON_SHEET = "UI";
inline constexpr std::string_view NAME_FORMAT = "FEATURE_{0}";

/// In any letter case; `None` for a text that names no feature.
eFeatureType ToFeatureType(std::string_view text);
std::string ToIconString(eFeatureType featureType);
std::string ToExploitedIconString(eFeatureType featureType);
std::string ToNameWithIconString(eFeatureType featureType);
std::string ToExploitedNameWithIconString(eFeatureType featureType);

} // namespace Velkaro::Kelm::FeatureUtils
