#pragma once

#include "engine/container/injected.h"
#include "kernel/fwd.h"
#include "modules/menus/menu.h"
#include "presentation/fwd.h"

namespace Velkaro::Kelm {

class GameSystem;
class SelectSystem;

/// Stops the city. The only way out is its button, which restarts the app.
class GameOverMenu : public Prototype::Menu {
public:
    static void Describe(Type<GameOverMenu>& type);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

private:
    void OnResetClicked();

    Injected<Core::RestartManager> _restartManager;
    Ref<Core::ButtonBase> _resetButton;
    Injected<GameSystem> _gameSystem;
    Injected<SelectSystem> _selectSystem;
};

} // namespace Velkaro::Kelm
