#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Velkaro::Core {

class TaskManager;
class TaskManagerSettings;

/// One step of a task graph. It waits for its dependencies, works in `DoStart`, and calls `Complete` then or later.
/// A derived class that lists members of its own begins with `type.Base<Task>()`.
class Task : public Component {
public:
    static void Describe(Type<Task>& type);

    /// Resets the task, and starts it as soon as its dependencies are complete, which may be inside this call.
    void WaitDependencies();
    /// Resets the task and stops its routines.
    void StopTask();
    void TryStart();
    /// Notifies nobody: those who wait see it at their next poll.
    virtual void Complete();

    bool IsCompleted() const { return _isCompleted; }
    float Progress() const { return _isCompleted ? 1.0f : 0.0f; }
    /// The task's weight in the boot progress.
    float MaxProgress() const { return _maxProgress; }
    /// Whether the graph's boot completion waits for this task.
    bool IsBoot() const { return _isBoot; }
    /// Real seconds since start-up when the dependencies were last found complete.
    float StartTime() const { return _startTime; }

    /// The manager that started this task last.
    const Ref<TaskManager>& GetTaskManager() const { return _taskManager; }
    void SetTaskManager(Ref<TaskManager> manager) { _taskManager = std::move(manager); }

    /// A dependency that is gone counts as complete.
    bool HasAllDependenciesCompleted(const std::vector<Ref<Task>>& dependencies) const;
    bool HasDependency(const Task& task) const;
    bool AddDependency(Task& task);
    bool RemoveDependency(const Task& task);

    virtual std::string ToString() const { return Name(); }

protected:
    /// The work. The default completes at once.
    virtual void DoStart();
    /// Comes with every reset.
    virtual void DoStop() {}

    /// Later starts complete at once. Work that must happen once a run calls this first.
    void DontRunAgain() { _dontRunAgain = true; }

private:
    Routine StartWhenReady();
    bool LogsEnabled() const;

    Injected<TaskManagerSettings> _taskSettings;
    std::vector<Ref<Task>> _dependencies;
    bool _dontRunAgain = false;
    bool _isBoot = false;
    float _maxProgress = 1;
    // Where a graph editor draws the node.
    Vec2 _nodePosition{0};
    int _depth = 0;

    Ref<TaskManager> _taskManager;
    float _startTime = 0;
    bool _isCompleted = false;
};

/// A task whose work runs until it has completed once. After that it completes as soon as it may start.
class TaskCacheable : public Task {
public:
    void Complete() override;

protected:
    void DoStart() override;
    virtual void DoStartCache() {}

private:
    bool _alreadyCompleted = false;
};

} // namespace Velkaro::Core
