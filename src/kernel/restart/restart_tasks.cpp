/*
 * Lets a task graph call the restart manager: each task makes one call on the injected manager and
 * completes at once, so `TaskRestart` doesn't wait for the restart graph that it has started.
 */
#include "kernel/restart/restart_tasks.h"

#include "engine/reflect/type.h"
#include "kernel/restart/restart_manager.h"

namespace Velkaro::Core {

void TaskRestart::Describe(Type<TaskRestart>& type) {
    type.Base<Task>();
    type.Inject<&TaskRestart::_restartManager>();
}

void TaskRestart::DoStart() {
    _restartManager->Restart();
    Complete();
}

void TaskEnableInactivityCheck::Describe(Type<TaskEnableInactivityCheck>& type) {
    type.Base<Task>();
    type.Inject<&TaskEnableInactivityCheck::_restartManager>();
}

void TaskEnableInactivityCheck::DoStart() {
    _restartManager->SetInactivityCheckDisabled(false);
    Complete();
}

} // namespace Velkaro::Core
