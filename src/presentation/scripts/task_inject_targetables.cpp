/*
 * Runs to its end inside `DoStart`: the targetables are injected one after another, and `Complete`
 * comes after the last one.
 */
#include "presentation/scripts/task_inject_targetables.h"

#include "engine/container/container.h"
#include "engine/scene/scene.h"
#include "presentation/scripts/targetable.h"

namespace Velkaro::Core {

void TaskInjectTargetables::DoStart() {
    for (Targetable* targetable : Scenes::FindComponents<Targetable>())
        Owner().GetScene().GetContainer().Inject(*targetable);
    Complete();
}

} // namespace Velkaro::Core
