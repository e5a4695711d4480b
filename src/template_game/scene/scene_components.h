#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {
class Label;
}

namespace Velkaro::Core {
class IGameDynamicModel;
}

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

} // namespace Velkaro::TemplateGame
