/*
 * Converts colours to and from hexadecimal text and measures how far apart two colours are. The
 * two parsers differ in how they treat bad input: `ToColor` logs it and goes on with magenta,
 * while `HexToRGB` throws. `ColorDistance` takes both colours through `RGBToXYZ` and then
 * `XYZToCIE_LAB`, and compares the results there.
 */
#include "kernel/utils/colors.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"

#include <cmath>

namespace Velkaro::Core {

std::string ColorExtensions::ToHex(const Color& color, bool includeAlpha) {
    return "#" + color.ToHex(includeAlpha);
}

Color ColorExtensions::ToColor(std::string_view hex) {
    // Every "#" is removed and one is put back below, so "FF0000" and "#FF0000" read alike.
    const std::string digits = Strings::Replace(hex, "#", "");
    const std::optional<Color> color = Color::FromHex("#" + digits);
    if (color && (digits.size() == 6 || digits.size() == 8))
        return *color;
    Log::Warning("Hex string inválido: {}", digits);
    return {1, 0, 1, 1};
}

namespace Tools {

Color HexToRGB(std::string_view hex) {
    // The "#" is added here, so text that brings its own has seven characters and is refused.
    const std::optional<Color> color = Color::FromHex("#" + std::string(hex));
    if (!color || hex.size() != 6)
        throw ParseError("\"{}\" is not six hexadecimal digits", hex);
    return *color;
}

std::string ColorToHex(const Color& color) {
    return color.ToHex();
}

int Distance(const Color& a, const Color& b) {
    // Alpha is left out. Black against white gives 3 * 255 = 765, the largest result for channels
    // from 0 to 1.
    const auto steps = [](float difference) { return ToInt(std::abs(difference) * 255); };
    return steps(a.r - b.r) + steps(a.g - b.g) + steps(a.b - b.b);
}

float ColorDistance(const Color& a, const Color& b) {
    const Vec3 first = XYZToCIE_LAB(RGBToXYZ(a));
    const Vec3 second = XYZToCIE_LAB(RGBToXYZ(b));
    const Vec3 delta = first - second;
    // Only the first colour's chroma scales the terms below, so swapping the arguments can change
    // the result.
    const float chroma = std::hypot(first.y, first.z);
    const float deltaChroma = chroma - std::hypot(second.y, second.z);
    // What remains of the a/b difference once chroma is taken out. For (3, 4) and (4, 3) both
    // chromas are 5, so all of it, about 1.41, is hue. Rounding can push the difference just below
    // 0, where `sqrt` would give NaN, hence the `max`.
    const float deltaHue = std::sqrt(std::max(0.0f, delta.y * delta.y + delta.z * delta.z - deltaChroma * deltaChroma));
    return std::hypot(delta.x, deltaChroma / (1 + 0.045f * chroma), deltaHue / (1 + 0.015f * chroma));
}

Vec3 RGBToXYZ(const Color& color) {
    // Undoes the sRGB curve, which is a straight line near black; 0.5 becomes about 0.214. The
    // matrix below holds for linear light only.
    const auto linear = [](float value) {
        return value > 0.04045f ? std::pow((value + 0.055f) / 1.055f, 2.4f) : value / 12.92f;
    };
    const Vec3 light = Vec3(linear(color.r), linear(color.g), linear(color.b)) * 100.0f;
    return {glm::dot(light, Vec3(0.4124f, 0.3576f, 0.1805f)), glm::dot(light, Vec3(0.2126f, 0.7152f, 0.0722f)),
            glm::dot(light, Vec3(0.0193f, 0.1192f, 0.9505f))};
}

Vec3 XYZToCIE_LAB(const Vec3& xyz) {
    const auto perceived = [](float value) {
        // The straight part avoids the cube root's steep slope near 0, and the two meet at about
        // 0.207. Black gives 16 / 116 on each axis, and so an L of 0.
        return value > 0.008856f ? std::cbrt(value) : 7.787f * value + 16.0f / 116;
    };
    // The divisors are the white point, so white comes to about 1 on each axis, which gives an L
    // of 100 with a and b near 0.
    const float x = perceived(xyz.x / 95.047f);
    const float y = perceived(xyz.y / 100);
    const float z = perceived(xyz.z / 108.883f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

} // namespace Tools

} // namespace Velkaro::Core
