#include "kernel/types.h"

#include "engine/reflect/type_registry.h"
#include "kernel/bus/message_bus_installer.h"
#include "kernel/json/json_installer.h"
#include "kernel/scenes/kernel.h"
#include "kernel/scenes/kernel_installers.h"
#include "kernel/scenes/scene_controller.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "kernel/tasks/task.h"
#include "kernel/tasks/task_manager.h"

namespace Velkaro::Core {

void RegisterKernelTypes(TypeRegistry& types) {
    types.Add<DIMessageBusInstaller>();
    types.Add<Task, TaskCacheable, TaskManager, DITaskManagerInstaller>();
    types.Add<Kernel, SceneController, DIKernelInstaller, DIContainerInstaller>();
    types.Add<DIContainerFinder>();
    types.Add<DIJsonInstaller>();
}

} // namespace Velkaro::Core
