#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class ITutorialsSystem;

/// Enables the tutorials and makes the first attempt to start one. It does not wait for that one.
class TaskTryStartTutorial final : public Task {
public:
    static void Describe(Type<TaskTryStartTutorial>& type);

private:
    void DoStart() override;

    Injected<ITutorialsSystem> _tutorialsSystem;
};

} // namespace Velkaro::Core
