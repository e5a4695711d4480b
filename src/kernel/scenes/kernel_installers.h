#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

class GameSettings;
class Kernel;
class KernelSettings;
class RestartManager;

/// Binds the kernel, the restart manager, their settings, `GameSettings`, and the container as `MainContainerId`.
class DIKernelInstaller : public Installer {
public:
    static constexpr std::string_view MainContainerId = "MainContainer";

    static void Describe(Type<DIKernelInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<KernelSettings> _settings;
    Ref<RestartManager> _restartManager;
    Ref<Kernel> _kernel;
    std::shared_ptr<GameSettings> _gameSettings;
};

/// Binds the project's own `Scene`, which holds the project-wide container.
class DIContainerInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
