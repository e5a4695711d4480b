/*
 * Drives one step of a task graph from waiting to completion. `WaitDependencies` resets the task
 * and starts a routine that polls the dependencies' completed flags, then `TryStart` calls the
 * work, and `Complete` sets the flag that dependants poll in turn. The dependency list can be
 * edited between polls, because each poll reads it afresh. `TaskCacheable` adds a second flag that
 * outlives resets, so finished work is not repeated.
 */
#include "kernel/tasks/task.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "kernel/tasks/task_manager.h"

namespace Velkaro::Core {

void Task::Describe(Type<Task>& type) {
    type.Inject<&Task::_taskSettings>();
    type.Field<&Task::_dependencies>("dependencies");
    type.Field<&Task::_dontRunAgain>("dontRunAgain");
    type.Field<&Task::_maxProgress>("maxProgress");
    type.Field<&Task::_isBoot>("isBoot");
    type.Field<&Task::_nodePosition>("nodePosition");
    type.Field<&Task::_depth>("depth");
}

void Task::WaitDependencies() {
    if (LogsEnabled())
        Log::Message("#Tasks# Task {} is now waiting for its dependencies to complete.", ToString());
    // Ends an earlier wait and clears the old result first; otherwise two routines could start the
    // work twice.
    StopTask();
    StartRoutine(StartWhenReady());
}

// Stops the wait in `StartWhenReady` as well as routines that the work itself started, such as the
// delay in `TaskWait`. `DoStop` comes last, when the flag is already cleared.
void Task::StopTask() {
    _isCompleted = false;
    StopAllRoutines();
    DoStop();
}

Routine Task::StartWhenReady() {
    // Checks once before any waiting, so a task with no dependencies, or only completed ones, is
    // not held back by a poll interval.
    if (!HasAllDependenciesCompleted(_dependencies)) {
        if (LogsEnabled())
            Log::Message("#Tasks# Task {} can't start because some dependencies have not completed.", ToString());
        do {
            co_await Seconds(_taskSettings->checkCompletedTaskInterval);
        } while (!HasAllDependenciesCompleted(_dependencies));
    }
    if (LogsEnabled())
        Log::Message("#Tasks# Dependencies for task {} have completed and now can start.", ToString());
    // Must come before `TryStart`, as the work may complete inside that call and `Complete`
    // reckons the duration from this time.
    _startTime = static_cast<float>(Time::SinceStartup());
    TryStart();
}

void Task::TryStart() {
    if (LogsEnabled())
        Log::Message("#Tasks# {} started at {:.7g}", ToString(), _startTime);
    if (_dontRunAgain)
        Complete();
    else
        DoStart();
}

void Task::DoStart() {
    Complete();
}

void Task::Complete() {
    _isCompleted = true;
    if (!LogsEnabled())
        return;
    const float now = static_cast<float>(Time::SinceStartup());
    // Without a manager, the total equals the task's own duration. With a graph start of 2, a task
    // start of 5 and completion at 6.5, the duration is 1.5 and the total 4.5.
    const float graphStart = _taskManager ? _taskManager->StartTime() : _startTime;
    Log::Message("#Tasks# {} completed. Start: {:.7g} Duration:{:.7g} IsBoot: {} Total duration: {:.7g}", ToString(),
                 _startTime, now - _startTime, _isBoot ? "True" : "False", now - graphStart);
}

bool Task::HasAllDependenciesCompleted(const std::vector<Ref<Task>>& dependencies) const {
    // Stops at the first pending task, so the log names one blocker per check even if several
    // remain. An empty list counts as complete.
    const auto pending =
        std::ranges::find_if(dependencies, [](const Ref<Task>& task) { return task && !task->IsCompleted(); });
    if (pending == dependencies.end())
        return true;
    if (LogsEnabled())
        Log::Message("#Tasks# Task {} has not yet finished, and is a dependency for task {}", (*pending)->ToString(),
                     ToString());
    return false;
}

bool Task::HasDependency(const Task& task) const {
    return std::ranges::any_of(_dependencies, [&](const Ref<Task>& dependency) { return dependency == &task; });
}

bool Task::AddDependency(Task& task) {
    if (HasDependency(task)) {
        Log::Warning("#Tasks Editor# Task {} already depends on {}. Ignoring dependency addition", ToString(),
                     task.ToString());
        return false;
    }
    _dependencies.emplace_back(&task);
    Log::Message("#Tasks# Task {} now depends on {}", ToString(), task.ToString());
    return true;
}

bool Task::RemoveDependency(const Task& task) {
    // `std::erase` removes every matching entry and returns how many there were; 0 means that the
    // task was not a dependency.
    if (std::erase(_dependencies, &task) == 0) {
        Log::Warning("#Tasks Editor# Task {} does not depend on {}. Ignoring remove.", ToString(), task.ToString());
        return false;
    }
    Log::Message("#Tasks# Task {} no longer depends on {}", ToString(), task.ToString());
    return true;
}

bool Task::LogsEnabled() const {
    return _taskSettings && _taskSettings->enableTaskLogs;
}

// `_alreadyCompleted` is not cleared by `StopTask`. Work that was stopped before it completed
// therefore runs again, while finished work is skipped.
void TaskCacheable::DoStart() {
    if (_alreadyCompleted)
        Task::Complete();
    else
        DoStartCache();
}

// The flag is set here and not after `DoStartCache`, because the work may go on in a routine long
// after that call returns.
void TaskCacheable::Complete() {
    _alreadyCompleted = true;
    Task::Complete();
}

} // namespace Velkaro::Core
