#pragma once

#include "engine/scene/component.h"

namespace Velkaro::App {

/// Gives the developer overlay its pages when it starts.
class GameEditorRegister final : public Component {
public:
    static void Describe(Type<GameEditorRegister>& type);

private:
    void OnFirstFrame() override;
};

} // namespace Velkaro::App
