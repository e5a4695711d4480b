/*
 * Registers the trigger components, the settings and the module installer by type; the three
 * smaller installers are created directly by that one.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/economy/triggers/triggers_system.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterTriggersTypes(TypeRegistry& types) {
    types.Add<TriggerBehaviour, CorpseTriggerable, PlayerToTriggerSensorAdapter, TriggersSettings,
              TriggersModuleInstaller>();
}

} // namespace Velkaro::Drovane
