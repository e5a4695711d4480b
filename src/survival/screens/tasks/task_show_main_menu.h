#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Drovane {

class DrovaneUISystem;
class ILevelsSystem;
class ILivesSystem;

/// What the player sees first: the first level at once while it has not been won and a life is left, else the main
/// menu. It completes as it starts, so that what waits for it need not wait for the level.
class TaskShowMainMenu final : public Core::Task {
public:
    static void Describe(Type<TaskShowMainMenu>& type);

private:
    void DoStart() override { StartRoutine(Show()); }
    Routine Show();

    Injected<DrovaneUISystem> _uiSystem;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<ILivesSystem> _livesSystem;
};

} // namespace Velkaro::Drovane
