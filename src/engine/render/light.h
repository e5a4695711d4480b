#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// The light of a scene. The defaults are a warm, late morning.
struct Lighting {
    static void Describe(Type<Lighting>& type);

    Color sun{1.0f, 0.93f, 0.76f};
    float sunIntensity = 0.78f;
    /// What falls from above and what the ground throws back; the colours of the shade.
    Color sky{0.67f, 0.74f, 0.86f};
    Color ground{0.80f, 0.74f, 0.66f};
    /// From 0, for no shadows, to 1.
    float shadowStrength = 0.9f;
    /// How far beyond the nearest visible ground shadows reach.
    float shadowDistance = 60;
    /// Between these distances the world fades into the camera's background. No haze unless the end lies farther.
    float hazeStart = 0;
    float hazeEnd = 0;
};

/// The sun, which shines along its object's +z, and the sky. The one enabled last holds; without any, the defaults do.
class Light : public Component, public Lighting {
public:
    static void Describe(Type<Light>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velkaro::Engine
