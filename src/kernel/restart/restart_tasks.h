#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class RestartManager;

/// Begins the restart graph.
class TaskRestart : public Task {
public:
    static void Describe(Type<TaskRestart>& type);

private:
    void DoStart() override;

    Injected<RestartManager> _restartManager;
};

/// Starts counting the time without a touch.
class TaskEnableInactivityCheck : public Task {
public:
    static void Describe(Type<TaskEnableInactivityCheck>& type);

private:
    void DoStart() override;

    Injected<RestartManager> _restartManager;
};

} // namespace Velkaro::Core
