#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/installer.h"

#include <vector>

namespace Velkaro::Core {

class IMessageBus;
class Task;

/// Posted on the local bus when a graph starts. Times are real seconds since start-up.
struct LoadingStartEvent {
    float startTime = 0;
};

/// Posted on the local bus when the boot tasks of a graph have completed.
struct LoadingEndEvent {
    float endTime = 0;
    float delta = 0;
    /// The scene that is active by then.
    std::string scene;
};

/// What all task graphs share.
class TaskManagerSettings : public Asset {
public:
    static void Describe(Type<TaskManagerSettings>& type);

    /// Scaled seconds between two polls.
    float checkCompletedTaskInterval = 0.016f;
    bool enableTaskLogs = false;
};

/// A task graph as its owner sees it.
class ITaskManager {
public:
    virtual ~ITaskManager() = default;

    /// Cleared by the next start, not by a stop.
    virtual bool BootCompleted() const = 0;
    /// Does not stop a run that is under way.
    virtual void StartTasks() = 0;
    virtual void StopTasks() = 0;
    virtual float GetBootProgress() const = 0;
};

/// Runs the active tasks under `taskContainer`, or else those listed in `tasks`. There is no time-out: a task that
/// never completes stalls whatever waits for it.
class TaskManager : public Component, public ITaskManager {
public:
    static void Describe(Type<TaskManager>& type);

    bool BootCompleted() const override { return _bootCompleted; }
    void StartTasks() override;
    void StopTasks() override;
    float GetBootProgress() const override;

    /// Real seconds since start-up at the last start.
    float StartTime() const { return _startTime; }

protected:
    virtual void OnBootTasksCompleted() {}

private:
    Routine WaitForBootTasks();
    bool HasPendingBootTask() const;

    Injected<IMessageBus> _bus;
    Injected<TaskManagerSettings> _settings;
    Ref<SceneObject> _taskContainer;
    std::vector<Ref<Task>> _tasks;
    float _startTime = 0;
    bool _bootCompleted = false;
};

/// Binds `TaskManagerSettings`: the given ones, or else the defaults.
class DITaskManagerInstaller : public Installer {
public:
    static void Describe(Type<DITaskManagerInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<TaskManagerSettings> _settings = std::make_shared<TaskManagerSettings>();
};

} // namespace Velkaro::Core
