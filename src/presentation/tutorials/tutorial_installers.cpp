/*
 * Binds the tutorial services, and lets a scene object supply the tutorials found beneath it.
 */
#include "presentation/tutorials/tutorial_installers.h"

#include "presentation/tutorials/tutorial_controller.h"
#include "presentation/tutorials/tutorial_progress.h"

namespace Velkaro::Core {

void TutorialModuleInstaller::InstallBindings(Container& container) {
    container.Bind<TutorialsSystem>().As<ITutorialsSystem>();
    container.Bind<TutorialProgressService>().As<ITutorialProgressService>();
    container.Bind<DefaultTutorialSettingsRepository>().As<ITutorialSettingsRepository>();
}

void DefaultTutorialControllerRepository::InstallBindings(Container& container) {
    // The component in the scene is itself the repository, so the container gets this instance
    // instead of creating one.
    container.BindInstance(Ref(this)).As<ITutorialControllerRepository>();
}

std::vector<TutorialController*> DefaultTutorialControllerRepository::GetTutorialControllers() const {
    // Searched anew on each call.
    return Owner().GetComponentsInChildren<TutorialController>();
}

} // namespace Velkaro::Core
