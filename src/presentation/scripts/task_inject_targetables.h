#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Core {

/// Injects every active `Targetable` from this scene's container, which registers those that were not yet.
class TaskInjectTargetables final : public Task {
private:
    void DoStart() override;
};

} // namespace Velkaro::Core
