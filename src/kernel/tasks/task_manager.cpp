/*
 * Starts a graph of tasks and watches until its boot tasks are complete. `StartTasks` announces
 * the start, gathers the tasks, lets each wait for its own dependencies, and then starts a routine
 * that polls the boot tasks. When none is pending, that routine sets the flag, posts the end event
 * and calls the hook for derived classes. The order in which tasks run comes from their
 * dependencies, not from this class.
 */
#include "kernel/tasks/task_manager.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "kernel/bus/message_bus.h"
#include "kernel/tasks/task.h"

namespace Velkaro::Core {

void TaskManagerSettings::Describe(Type<TaskManagerSettings>& type) {
    type.Field<&TaskManagerSettings::checkCompletedTaskInterval>("checkCompletedTaskInterval");
    type.Field<&TaskManagerSettings::enableTaskLogs>("enableTaskLogs");
}

void TaskManager::Describe(Type<TaskManager>& type) {
    type.Inject<&TaskManager::_bus>();
    type.Inject<&TaskManager::_settings>();
    type.Field<&TaskManager::_taskContainer>("taskContainer");
    type.Field<&TaskManager::_tasks>("tasks");
    type.Operation<&TaskManager::StartTasks>("StartTasks");
}

void TaskManager::StartTasks() {
    _bootCompleted = false;
    _startTime = static_cast<float>(Time::SinceStartup());
    _bus->Notify(LoadingStartEvent{_startTime});

    if (_taskContainer) {
        const std::vector<Task*> found = _taskContainer->GetComponentsInChildren<Task>();
        // Replaces the listed tasks; with a container set, the `tasks` field has no say.
        _tasks.assign(found.begin(), found.end());
    }

    // A task may start this graph again, or load another scene in place of this one.
    const Ref<TaskManager> self = this;
    for (const Ref<Task>& task : std::vector(_tasks)) {
        if (!task)
            continue;
        // Set before the wait begins, since a task may complete inside `WaitDependencies` and its
        // log then reads this manager's start time.
        task->SetTaskManager(self);
        task->WaitDependencies();
    }
    // `self` is empty if a task's start destroyed this manager, and then no member may be touched.
    if (self)
        StartRoutine(WaitForBootTasks());
}

// Also ends the wait for boot tasks, so a run stopped before its boot completes posts no
// `LoadingEndEvent`.
void TaskManager::StopTasks() {
    StopAllRoutines();
    for (const Ref<Task>& task : std::vector(_tasks))
        if (task)
            task->StopTask();
}

float TaskManager::GetBootProgress() const {
    float progress = 0;
    float maxProgress = 0;
    for (const Ref<Task>& task : _tasks) {
        if (task && task->IsBoot()) {
            progress += task->Progress();
            maxProgress += task->MaxProgress();
        }
    }
    // The test for 0 also covers a graph without boot tasks, where the division would be 0 / 0.
    return progress == 0 ? 0 : progress / maxProgress;
}

Routine TaskManager::WaitForBootTasks() {
    do {
        // Waits before the first check, so even a graph with no boot tasks reports its end one
        // interval after the start.
        co_await Seconds(_settings->checkCompletedTaskInterval);
    } while (HasPendingBootTask());

    // Set before the event, so that listeners already find `BootCompleted` true.
    _bootCompleted = true;
    const float now = static_cast<float>(Time::SinceStartup());
    _bus->Notify(LoadingEndEvent{now, now - _startTime, Scenes::Active().Name()});
    OnBootTasksCompleted();
}

bool TaskManager::HasPendingBootTask() const {
    return std::ranges::any_of(_tasks,
                               [](const Ref<Task>& task) { return task && task->IsBoot() && !task->IsCompleted(); });
}

void DITaskManagerInstaller::Describe(Type<DITaskManagerInstaller>& type) {
    type.Field<&DITaskManagerInstaller::_settings>("settings");
}

void DITaskManagerInstaller::InstallBindings(Container& container) {
    container.BindInstance(_settings);
}

} // namespace Velkaro::Core
