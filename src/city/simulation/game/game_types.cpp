/*
 * Enters the city root, the time-scale hack, the installers, the settings and the startup tasks in
 * the caller's type registry, so a type added to this folder needs its place in these lists.
 */
#include "city/types.h"

#include "city/simulation/game/city_settings.h"
#include "city/simulation/game/game_installers.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/game/startup_tasks.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterGameTypes(TypeRegistry& types) {
    types.Add<GameSystem, GameHacks, KelmGameInstaller, DIGameDataInstaller, CitySettings, TaskInitializeGame>();
    types.Add<TaskSetSaveEnabled, TaskLoadPersistence, TaskSetKelmBiGameEventDataProvider, TaskScanPathfinding>();
    types.Add<TaskSimulateAway, TaskCheckShowProsperityRewardMenu, TaskResumeGame>();
}

} // namespace Velkaro::Kelm
