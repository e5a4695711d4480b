/*
 * Runs one piece of work and then its follow-ups in one of three ways: on the caller's thread, on
 * a detached thread, or as a routine of a component. `Run` leads to `SafeExecution`, which the
 * routine version overrides, while the thread version moves its contents into a plain `MicroTask`
 * and runs that elsewhere. Follow-ups have to be added before `Run`, since a finished run disposes
 * of the task's contents. The factory functions at the end put a throwing error action where the
 * caller gave none.
 */
#include "kernel/tasks/micro_task.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

#include <thread>

namespace Velkaro::Core {

MicroTask::MicroTask(Work taskToRun, ErrorAction taskOnError) : _taskOnError(std::move(taskOnError)) {
    // The qualified name makes the call non-virtual, and `Then` drops empty work.
    // `RoutineMicroTask` passes `{}`, so its `_actions` holds follow-ups only.
    MicroTask::Then(std::move(taskToRun));
}

Promise& MicroTask::Then(Work action) {
    if (action)
        _actions.push_back(std::move(action));
    return *this;
}

void MicroTask::Dispose() {
    _actions.clear();
    _taskOnError = nullptr;
}

void MicroTask::SafeExecution() {
    try {
        // Walks a copy, because an action may call `Then` or `Dispose` on this very task and so
        // change `_actions`. A follow-up added during the run is not in the copy, and the
        // `Dispose` below drops it.
        for (const Work& action : std::vector(_actions))
            action();
    } catch (const std::exception& error) {
        if (_taskOnError)
            _taskOnError(error);
    }
    Dispose();
}

void AsyncMicroTask::Run() {
    // Slices on purpose down to a plain `MicroTask`, whose `Run` works on the spot. The thread
    // owns the actions, so this object may be destroyed while they run.
    MicroTask detached = std::move(*this);
    // A moved-from `std::function` has an unspecified value; clearing it leaves the task surely
    // empty for a second run.
    Dispose();
    std::thread([task = std::move(detached)]() mutable { Guarded([&] { task.Run(); }); }).detach();
}

RoutineMicroTask::RoutineMicroTask(Component& host, RoutineWork taskToRun, ErrorAction taskOnError)
    : MicroTask({}, std::move(taskOnError)), _host(&host), _taskToRun(std::move(taskToRun)) {}

void RoutineMicroTask::Dispose() {
    MicroTask::Dispose();
    _host = nullptr;
    _taskToRun = nullptr;
}

void RoutineMicroTask::SafeExecution() {
    // Both are copied out first, as `Dispose` clears the members and they are still needed below.
    const Ref<Component> host = _host;
    const ErrorAction onError = _taskOnError;
    Routine routine = RunToEnd(_taskToRun, _actions, onError);
    Dispose();

    if (host && host->Owner().IsActiveInHierarchy())
        host->StartRoutine(std::move(routine));
    else if (onError)
        onError(Error("The task's host is inactive or gone"));
}

// Static and with parameters by value, so that the coroutine frame owns all it uses and the task
// may be gone before the routine ends.
Routine RoutineMicroTask::RunToEnd(RoutineWork work, std::vector<Work> thenActions, ErrorAction onError) {
    // Shared, because the work may hand its error action on to a callback that comes after this routine has ended.
    const auto failed = std::make_shared<bool>(false);
    const ErrorAction fail = [failed, onError](const std::exception& error) {
        *failed = true;
        if (onError)
            onError(error);
    };
    if (work)
        co_await work(fail);
    // Only a failure reported before the work ends holds back the follow-ups. One reported later
    // still reaches `onError`, but they have run by then.
    if (*failed)
        co_return;
    for (const Work& action : thenActions)
        action();
}

namespace MicroTaskFactory {

namespace {

MicroTask::ErrorAction OrDefault(MicroTask::ErrorAction action) {
    return action ? std::move(action) : DefaultErrorAction;
}

} // namespace

std::shared_ptr<MicroTask> CreateMicroTask(MicroTask::Work taskToRun, MicroTask::ErrorAction taskOnError) {
    return std::make_shared<MicroTask>(std::move(taskToRun), OrDefault(std::move(taskOnError)));
}

std::shared_ptr<MicroTask> CreateAsyncMicroTask(MicroTask::Work taskToRun, MicroTask::ErrorAction taskOnError) {
    return std::make_shared<AsyncMicroTask>(std::move(taskToRun), OrDefault(std::move(taskOnError)));
}

std::shared_ptr<MicroTask> CreateRoutineMicroTask(Component& host, RoutineMicroTask::RoutineWork taskToRun,
                                                  MicroTask::ErrorAction taskOnError) {
    return std::make_shared<RoutineMicroTask>(host, std::move(taskToRun), OrDefault(std::move(taskOnError)));
}

// For a plain task this throws from inside the `catch` of `SafeExecution`, so the new error leaves
// `Run` and reaches its caller.
void DefaultErrorAction(const std::exception& /*error*/) {
    throw Error("task failed");
}

} // namespace MicroTaskFactory

} // namespace Velkaro::Core
