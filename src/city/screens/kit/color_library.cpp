/*
 * Holds the project-wide number colours and wraps a number in a colour tag chosen by its sign. Get
 * loads the settings asset through its runtime path, and callers then format through the instance.
 */
#include "city/screens/kit/color_library.h"

#include "engine/reflect/type.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/utils/colors.h"

namespace Velkaro::Kelm {

void ColorLibrary::Describe(Type<ColorLibrary>& type) {
    type.Field<&ColorLibrary::PositiveNumber>("PositiveNumber");
    type.Field<&ColorLibrary::NegativeNumber>("NegativeNumber");
    type.Field<&ColorLibrary::NeutralNumber>("NeutralNumber");
    type.Field<&ColorLibrary::DefaultColor>("DefaultColor");
}

const ColorLibrary& ColorLibrary::Get() {
    return *Assets::Load<ColorLibrary>(GetRuntimeAssetPath());
}

Color ColorLibrary::SelectColor(double value) const {
    if (value > 0)
        return PositiveNumber;
    // Zero is neutral.
    return value < 0 ? NegativeNumber : NeutralNumber;
}

// The colour follows the value itself, not its shortened text, so 0.001 is coloured as a gain
// however it is written.
std::string ColorLibrary::ToColoredNumber(double value) const {
    return fmt::format("<color={}>{}</color>", Core::ColorExtensions::ToHex(SelectColor(value)),
                       Core::PrettifierService::ToShortNumber(value, 2, true));
}

} // namespace Velkaro::Kelm
