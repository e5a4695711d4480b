#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class PooledByTypeController;

/// Binds the scene's `PooledByTypeController`.
class DIControllerInstaller : public Installer {
public:
    static void Describe(Type<DIControllerInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<PooledByTypeController> _pooledByTypeController;
};

// The log-in has a task of the same name.
namespace Mvc {

/// Fills the pools of the bound `PooledByTypeController`, once a run.
class TaskInitControllers : public Task {
public:
    static void Describe(Type<TaskInitControllers>& type);

private:
    void DoStart() override;

    Injected<PooledByTypeController> _pooledByTypeController;
};

} // namespace Mvc

} // namespace Velkaro::Core
