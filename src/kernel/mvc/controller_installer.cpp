/*
 * Binds the scene's pooled controller in the container, and has a task fill that controller's
 * pools when it starts.
 */
#include "kernel/mvc/controller_installer.h"

#include "engine/reflect/type.h"
#include "kernel/mvc/pooled_controllers.h"

namespace Velkaro::Core {

void DIControllerInstaller::Describe(Type<DIControllerInstaller>& type) {
    type.Field<&DIControllerInstaller::_pooledByTypeController>("pooledByTypeController");
}

void DIControllerInstaller::InstallBindings(Container& container) {
    container.BindInstance(_pooledByTypeController);
}

void Mvc::TaskInitControllers::Describe(Type<TaskInitControllers>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitControllers::_pooledByTypeController>();
}

void Mvc::TaskInitControllers::DoStart() {
    DontRunAgain();
    _pooledByTypeController->Initialize();
    // Comes last, so that the pools are filled by the time the task counts as complete.
    Complete();
}

} // namespace Velkaro::Core
