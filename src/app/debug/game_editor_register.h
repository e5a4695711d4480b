#pragma once

#include "engine/scene/component.h"
#include "presentation/fwd.h"

namespace Velkaro::App {

/// Gives the developer overlay its pages when it starts.
class GameEditorRegister final : public Component {
public:
    static void Describe(Type<GameEditorRegister>& type);

private:
    void OnFirstFrame() override;

    Injected<Core::GameEditor> _overlay;
};

} // namespace Velkaro::App
