/*
 * Puts ready-made objects into the container: those set in the installer's fields, the container
 * itself, and the project's scene.
 */
#include "kernel/scenes/kernel_installers.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "kernel/restart/restart_manager.h"
#include "kernel/scenes/kernel.h"
#include "kernel/settings/game_settings.h"

namespace Velkaro::Core {

void DIKernelInstaller::Describe(Type<DIKernelInstaller>& type) {
    type.Field<&DIKernelInstaller::_settings>("settings");
    type.Field<&DIKernelInstaller::_restartManager>("restartManager");
    type.Field<&DIKernelInstaller::_kernel>("kernel");
    type.Field<&DIKernelInstaller::_gameSettings>("gameSettings");
}

void DIKernelInstaller::InstallBindings(Container& container) {
    // The id sets this binding apart from other `Container` bindings.
    container.BindInstance(Ref(&container)).WithId(MainContainerId);
    // `Kernel` and `RestartManager` both inject this, so the scene list and the time limits come
    // from one shared object.
    container.BindInstance(_settings);
    container.BindInstance(_kernel);
    container.BindInstance(_restartManager);
    container.BindInstance(_gameSettings);
}

void DIContainerInstaller::InstallBindings(Container& container) {
    container.BindInstance(Ref(&Scenes::Project()));
}

} // namespace Velkaro::Core
