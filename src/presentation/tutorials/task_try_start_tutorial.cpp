#include "presentation/tutorials/task_try_start_tutorial.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "presentation/tutorials/tutorials_system.h"

namespace Velkaro::Core {

void TaskTryStartTutorial::Describe(Type<TaskTryStartTutorial>& type) {
    type.Base<Task>();
    type.Inject<&TaskTryStartTutorial::_tutorialsSystem>();
}

void TaskTryStartTutorial::DoStart() {
    _tutorialsSystem->Enable();
    // A malformed script must not keep the game from starting.
    Guarded([this] { _tutorialsSystem->TryStartAnyTutorial(); });
    Complete();
}

} // namespace Velkaro::Core
