#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "model/fwd.h"

#include <memory>

namespace Velkaro::TemplateGame {

/// Shows the welcome that the server sends as the game variable "welcome_msg".
class SetWelcomeMsg final : public Component {
public:
    static void Describe(Type<SetWelcomeMsg>& type);

private:
    void OnFirstFrame() override;

    Injected<Core::IGameDynamicModel> _gameDynamicModel;
    Ref<Label> _label;
};

/// Turns its object about its own axes at each physics step.
class Rotate final : public Component {
public:
    static void Describe(Type<Rotate>& type);

    /// Degrees a second.
    float RotationSpeed = 0;
    Vec3 Axis{0, 1, 0};

private:
    void OnFixedUpdate() override;
};

/// Copies every picture that the camera on its object renders through a material of its own, while enabled.
class CameraImageEffect final : public Component {
public:
    static void Describe(Type<CameraImageEffect>& type);

    std::shared_ptr<Material> EffectMaterial;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// What the camera had before, given back when the effect goes.
    std::shared_ptr<Material> _previous;
};

} // namespace Velkaro::TemplateGame
