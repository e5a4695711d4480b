#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace Velkaro::Engine {

VELKARO_ENUM(Shading, Lit, Unlit, Water);

/// How a mesh is painted, on top of its own colours. A copy can be changed without touching the shared one.
/// As a camera's effect, `color`, `saturation`, `flashAmount` and `vignette` apply to the whole picture.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// A number by its member's name, in any case, with or without a leading "_" and blanks around it. An unknown name
    /// does nothing.
    void SetFloat(std::string_view name, float value);
    /// 0 for an unknown name.
    float GetFloat(std::string_view name) const;

    Shading shading = Shading::Lit;
    /// Multiplies the mesh's colours. With an alpha below 1 the mesh is see-through and casts no shadow.
    Color color;
    /// From 0 to 1: how far the mesh's own colours give way to `color` alone, as for a ghost.
    float cover = 0;
    float saturation = 1;
    /// From 0 to 1: how far it shines by itself, whatever the light.
    float glow = 0;
    /// From 0 to 1: how far everything turns white.
    float flashAmount = 0;
    /// From 0 to 1: how far a hit turns the mesh white. The larger of this and `flashAmount` is drawn.
    float hitBlend = 0;
    float vignette = 0;
};

} // namespace Velkaro::Engine
