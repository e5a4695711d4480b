#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class Kernel;

/// A task that drives the kernel.
class KernelTask : public Task {
public:
    static void Describe(Type<KernelTask>& type);

protected:
    Kernel& GetKernel() const;

private:
    Injected<Kernel> _kernel;
};

/// Runs the boot graph again.
class TaskStartKernel : public KernelTask {
    void DoStart() override;
};

/// Stops the boot graph and the current scene's graphs.
class TaskStopKernel : public KernelTask {
    void DoStart() override;
};

/// Waits for any switch to end, then enters the initial scene, and completes when that switch has ended.
class TaskEnterInitialScene : public KernelTask {
    void DoStart() override { StartRoutine(EnterWhenIdle()); }
    Routine EnterWhenIdle();
};

/// Begins the switch to a scene, named or else by id, and does not wait for it.
class TaskEnterScene : public KernelTask {
public:
    static void Describe(Type<TaskEnterScene>& type);

private:
    void DoStart() override;

    int _sceneId = 0;
    std::string _sceneName;
};

/// Unloads a scene if it is loaded, and then the assets that only it used.
class TaskUnloadScene : public Task {
public:
    static void Describe(Type<TaskUnloadScene>& type);

private:
    void DoStart() override;
    Routine UnloadNextFrame();
    static Routine CleanMemory();

    std::string _sceneName;
};

/// Points `InjectionSystem` at this task's scene, and makes the scene with the given index the active one.
class TaskSetSceneContext : public Task {
public:
    static void Describe(Type<TaskSetSceneContext>& type);

private:
    void DoStart() override;

    int _sceneBuildIndex = 0;
};

} // namespace Velkaro::Core
