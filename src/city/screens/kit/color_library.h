#pragma once

#include "engine/core/math.h"
#include "kernel/settings/project_wide_settings.h"

namespace Velkaro::Kelm {

/// The colours in which the city writes gains and losses.
class ColorLibrary : public Core::ProjectWideSettings<ColorLibrary> {
public:
    static void Describe(Type<ColorLibrary>& type);

    /// Throws when the asset is missing.
    static const ColorLibrary& Get();

    /// By the value's sign.
    Color SelectColor(double value) const;
    /// The signed short number, inside a tag with the colour of its sign.
    std::string ToColoredNumber(double value) const;

    Color PositiveNumber{76 / 255.0f, 1, 78 / 255.0f};
    Color NegativeNumber{1, 88 / 255.0f, 76 / 255.0f};
    Color NeutralNumber{116 / 255.0f, 113 / 255.0f, 137 / 255.0f};
    Color DefaultColor{1, 1, 1};
};

} // namespace Velkaro::Kelm
