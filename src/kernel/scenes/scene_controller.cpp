#include "kernel/scenes/scene_controller.h"

#include "engine/reflect/type.h"
#include "kernel/tasks/task_manager.h"

namespace Velkaro::Core {

void SceneController::Describe(Type<SceneController>& type) {
    type.Field<&SceneController::_enterTasks>("enterTasks");
    type.Field<&SceneController::_exitTasks>("exitTasks");
}

void SceneController::Enter() {
    Run(_enterTasks);
}

void SceneController::Exit() {
    Run(_exitTasks);
}

Routine SceneController::EnterAndWait() {
    return RunAndWait(_enterTasks);
}

Routine SceneController::ExitAndWait() {
    return RunAndWait(_exitTasks);
}

void SceneController::StopTasks() {
    ++_timesStopped;
    if (_enterTasks)
        _enterTasks->StopTasks();
    if (_exitTasks)
        _exitTasks->StopTasks();
}

void SceneController::Run(const Ref<TaskManager>& graph) {
    StopTasks();
    if (graph)
        graph->StartTasks();
}

Routine SceneController::RunAndWait(Ref<TaskManager> graph) {
    Run(graph);
    // The routine is the kernel's and may outlive this controller. A graph that is stopped, as by a restart, never
    // completes, and must not hold the switch for ever.
    const Ref<SceneController> self = this;
    const int timesStopped = _timesStopped;
    co_await Until([&] { return !self || !graph || graph->BootCompleted() || self->_timesStopped != timesStopped; });
}

} // namespace Velkaro::Core
