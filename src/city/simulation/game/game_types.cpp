#include "city/simulation/game/game_types.h"

#include "city/simulation/analytics/building_notifications.h"
#include "city/simulation/effects/sound_helpers.h"
#include "city/simulation/effects/world_resource_delta_widget.h"
#include "city/simulation/game/city_settings.h"
#include "city/simulation/game/game_installers.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/game/startup_tasks.h"
#include "city/simulation/improvements/improvements_system.h"
#include "city/simulation/regions/region_view.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterGameTypes(TypeRegistry& types) {
    types.Add<GameSystem, GameHacks, KelmGameInstaller, DIGameDataInstaller, CitySettings>();
    types.Add<TaskInitializeGame, TaskSetSaveEnabled, TaskLoadPersistence, TaskSetKelmBiGameEventDataProvider>();
    types.Add<TaskScanPathfinding, TaskSimulateAway, TaskCheckShowProsperityRewardMenu, TaskResumeGame>();
    types.Add<RegionView, RegionsHacks, ImprovementsHack, KelmLocalPushNotificationGenerator>();
    types.Add<WorldResourceDeltaWidget, AnimationStateInformer, RandomizeAnimationStart, RandomizeAnimationSpeed>();
    types.Add<SoundOnToggle, RandomizeSoundStart, AudioListenerController, MusicSystem>();
}

} // namespace Velkaro::Kelm
