/*
 * Chooses the first screen when the task starts: Show, run as a routine, either loads the level or
 * opens the main menu without the joystick, then completes the task.
 */
#include "survival/screens/tasks/task_show_main_menu.h"

#include "engine/reflect/type.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/lives/lives_ports.h"

namespace Velkaro::Drovane {

void TaskShowMainMenu::Describe(Type<TaskShowMainMenu>& type) {
    type.Base<Task>();
    type.Inject<&TaskShowMainMenu::_uiSystem>();
    type.Inject<&TaskShowMainMenu::_levelsSystem>();
    type.InjectOptional<&TaskShowMainMenu::_livesSystem>();
}

Routine TaskShowMainMenu::Show() {
    Task::DoStart();
    // Without a lives system every start has its lives.
    const bool hasLives = !_livesSystem || _livesSystem->HasLives();
    if (_levelsSystem->CurrentLevel() <= 1 && hasLives) {
        co_await _levelsSystem->LoadLevel();
    } else {
        _uiSystem->ShowMainMenu();
        _uiSystem->DisableJoystick();
    }
    // Reached only after the awaited LoadLevel has finished, or straight after the menu calls.
    Complete();
}

} // namespace Velkaro::Drovane
