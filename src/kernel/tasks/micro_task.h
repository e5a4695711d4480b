#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace Velkaro::Core {

/// One-shot work with follow-ups.
class Promise {
public:
    virtual ~Promise() = default;

    /// A second run does nothing.
    virtual void Run() = 0;
    /// Runs after the work, unless that has failed.
    virtual Promise& Then(std::function<void()> action) = 0;
};

/// Works at once, on the caller's thread. The first exception goes to the error action, and ends the run.
class MicroTask : public Promise {
public:
    using Work = std::function<void()>;
    using ErrorAction = std::function<void(const std::exception&)>;

    explicit MicroTask(Work taskToRun = {}, ErrorAction taskOnError = {});

    void Run() override { SafeExecution(); }
    Promise& Then(Work action) override;
    /// Drops the actions.
    virtual void Dispose();

protected:
    virtual void SafeExecution();

    /// The work, and then the follow-ups.
    std::vector<Work> _actions;
    ErrorAction _taskOnError;
};

/// Works on a thread of its own, which nothing waits for: the actions must share nothing with the main thread.
/// An exception from the error action is logged.
class AsyncMicroTask : public MicroTask {
public:
    using MicroTask::MicroTask;

    void Run() override;
};

/// Works as a routine of a component, and ends with it. The routine reports a failure by calling the action it is
/// given. The task need not be kept while it runs.
class RoutineMicroTask : public MicroTask {
public:
    using RoutineWork = std::function<Routine(ErrorAction)>;

    explicit RoutineMicroTask(Component& host, RoutineWork taskToRun = {}, ErrorAction taskOnError = {});

    void Dispose() override;

protected:
    void SafeExecution() override;

private:
    static Routine RunToEnd(RoutineWork work, std::vector<Work> thenActions, ErrorAction onError);

    Ref<Component> _host;
    RoutineWork _taskToRun;
};

// A task that is made here without an error action gets `DefaultErrorAction`.
namespace MicroTaskFactory {

std::shared_ptr<MicroTask> CreateMicroTask(MicroTask::Work taskToRun, MicroTask::ErrorAction taskOnError = {});
std::shared_ptr<MicroTask> CreateAsyncMicroTask(MicroTask::Work taskToRun, MicroTask::ErrorAction taskOnError = {});
std::shared_ptr<MicroTask> CreateRoutineMicroTask(Component& host, RoutineMicroTask::RoutineWork taskToRun,
                                                  MicroTask::ErrorAction taskOnError = {});

/// Throws "task failed".
[[noreturn]] void DefaultErrorAction(const std::exception& error);

} // namespace MicroTaskFactory

} // namespace Velkaro::Core
