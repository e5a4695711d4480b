#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace Velkaro::Core {

namespace ColorExtensions {

/// "#RRGGBB", or "#RRGGBBAA".
std::string ToHex(const Color& color, bool includeAlpha = false);
/// Reads six or eight digits, with or without "#". Anything else is logged, and gives magenta.
Color ToColor(std::string_view hex);

} // namespace ColorExtensions

namespace Tools {

/// Six digits without "#". Anything else throws `ParseError`.
Color HexToRGB(std::string_view hex);
std::string ColorToHex(const Color& color);
/// The sum of the differences in red, green and blue, each from 0 to 255.
int Distance(const Color& a, const Color& b);
/// How different two colours look: the CIE94 difference, in which about 2 is just noticeable.
float ColorDistance(const Color& a, const Color& b);
/// Under daylight (D65), where white has a Y of 100.
Vec3 RGBToXYZ(const Color& color);
Vec3 XYZToCIE_LAB(const Vec3& xyz);

} // namespace Tools

} // namespace Velkaro::Core
