#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Kelm {

/// The city's currencies and counters. A resource's id is its name in lower case; attributes, statistics and text keys
/// use the name as it stands.
VELKARO_ENUM(eResource, NONE, MONEY, SUPPLIES, PROSPERITY, INNOVATION, BUILDER, GEMS, FOOD, POPULATION);

namespace ResourcesUtils {

inline constexpr std::string_view ATTRIBUTE_GENERATION_FORMAT = "{0}_GENERATION";
inline constexpr std::string_view DELTA_FORMAT = "{0}_GENERATION_DESC";
inline constexpr std::string_view ICON_FORMAT = "UI_{0}_ICON";
inline constexpr std::string_view ICON_SHEET = "UI";

/// In any letter case; `NONE` for a text that names no resource.
eResource ToResource(std::string_view text);
/// By the text before the first "_".
eResource ToResourceFromAttributeId(std::string_view attributeId);
/// The name in lower case.
std::string ToId(eResource resource);
/// The attribute that holds a zone's yield per turn.
std::string ToAttributeGenerationID(eResource resource);
std::string ToDeltaStringWithIcon(eResource resource);
/// An icon for use inside a label.
std::string ToIconString(eResource resource);

} // namespace ResourcesUtils

} // namespace Velkaro::Kelm
