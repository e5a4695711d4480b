/*
 * Pauses the game and turns selection off before the menu shows, then waits for the reset button,
 * whose click goes to the restart manager.
 */
#include "city/screens/popups/game_over_menu.h"

#include "city/simulation/game/game_system.h"
#include "city/simulation/selection/select_system.h"
#include "engine/reflect/type.h"
#include "kernel/restart/restart_manager.h"
#include "presentation/buttons/button_base.h"

namespace Velkaro::Kelm {

void GameOverMenu::Describe(Type<GameOverMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&GameOverMenu::_restartManager>();
    type.Inject<&GameOverMenu::_gameSystem>();
    type.Inject<&GameOverMenu::_selectSystem>();
    type.Field<&GameOverMenu::_resetButton>("resetButton");
}

void GameOverMenu::InitializeInternal() {
    _resetButton->Initialize();
}

void GameOverMenu::DisposeInternal() {
    _resetButton->Dispose();
}

void GameOverMenu::SubscribeToEventsInternal() {
    _resetButton->onClick.Add({this, &GameOverMenu::OnResetClicked});
}

// Must name the same object and method as the Add above, or the handler stays attached.
void GameOverMenu::UnSubscribeToEventsInternal() {
    _resetButton->onClick.Remove({this, &GameOverMenu::OnResetClicked});
}

// Nothing in this class resumes the game or enables selection again, because the menu ends in a
// restart.
void GameOverMenu::PreShow() {
    _gameSystem->Pause();
    _selectSystem->Disable();
}

void GameOverMenu::OnResetClicked() {
    _restartManager->Restart();
}

} // namespace Velkaro::Kelm
