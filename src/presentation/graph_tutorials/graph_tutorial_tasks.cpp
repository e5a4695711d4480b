/*
 * Ties tutorial controllers to the container and to task graphs: one installer binds them by
 * progress id, one task plays a tutorial and completes through its finishCallback, and another
 * stops the tutorial of each such task it finds.
 */
#include "presentation/graph_tutorials/graph_tutorial_tasks.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "presentation/graph_tutorials/graph_tutorial_controller.h"

namespace Velkaro::Core::Tutorial {

void DITutorialControllersInstaller::Describe(Type<DITutorialControllersInstaller>& type) {
    type.Field<&DITutorialControllersInstaller::_tutorials>("tutorials");
}

void DITutorialControllersInstaller::InstallBindings(Container& container) {
    for (const Ref<TutorialController>& tutorial : _tutorials)
        container.BindInstance(tutorial).WithId(tutorial->ProgressId());
}

void TaskInitTutorial::Describe(Type<TaskInitTutorial>& type) {
    type.Base<Task>();
    type.Field<&TaskInitTutorial::_tutorial>("tutorial");
}

void TaskInitTutorial::StopTutorial() {
    _tutorial->ResetTutorial();
    _tutorial->Disable();
}

void TaskInitTutorial::DoStart() {
    if (!_tutorial->CanBeEnabled()) {
        Complete();
        return;
    }
    // Set before Enable, which calls it at once when no step can be resumed.
    _tutorial->finishCallback = {this, &TaskInitTutorial::Complete};
    _tutorial->Enable();
}

// Tutorials that are not running are stopped too.
void TaskStopAllTutorials::DoStart() {
    for (TaskInitTutorial* task : Scenes::FindComponents<TaskInitTutorial>())
        task->StopTutorial();
    Complete();
}

} // namespace Velkaro::Core::Tutorial
