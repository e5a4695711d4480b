#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class UISystem;

/// Binds the scene's menu stack, and the customisers under the ids that game variables name them by.
class DIUIInstaller : public Installer {
public:
    static void Describe(Type<DIUIInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<UISystem> _uiSystem;
};

class TaskInitializeUi final : public Task {
public:
    static void Describe(Type<TaskInitializeUi>& type);

private:
    void DoStart() override;

    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Core
