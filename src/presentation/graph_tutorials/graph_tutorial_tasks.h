#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"

namespace Velkaro::Core::Tutorial {

class TutorialController;

/// Binds each controller under its progress id.
class DITutorialControllersInstaller final : public Installer {
public:
    static void Describe(Type<DITutorialControllersInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<TutorialController>> _tutorials;
};

/// Plays a tutorial, if that is due, and holds its task graph until the tutorial ends.
class TaskInitTutorial final : public Task {
public:
    static void Describe(Type<TaskInitTutorial>& type);

    /// Leaves the task incomplete.
    void StopTutorial();

private:
    void DoStart() override;

    Ref<TutorialController> _tutorial;
};

class TaskStopAllTutorials final : public Task {
private:
    void DoStart() override;
};

} // namespace Velkaro::Core::Tutorial
