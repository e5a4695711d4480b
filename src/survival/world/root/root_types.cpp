/*
 * Registers the reflected types of the game root, its startup tasks, the levels and the camp with
 * the type registry. A new task or installer that is to be found through the registry has to be
 * added to one of these lists.
 */
#include "engine/reflect/type_registry.h"
#include "survival/types.h"
#include "survival/world/bi/bi_game_event_model_provider.h"
#include "survival/world/camp/camp_system.h"
#include "survival/world/levels/levels_system.h"
#include "survival/world/root/drovane_game_installer.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "survival/world/root/drovane_game_system.h"
#include "survival/world/root/startup_tasks.h"

namespace Velkaro::Drovane {

void RegisterRootTypes(TypeRegistry& types) {
    types.Add<DrovaneGameSystem, DrovaneGameInstaller, DrovaneEventsInstaller, GameDataInstaller>();
    types.Add<TaskInitializeGame, TaskLoadPersistence, TaskResumeGame, TaskPlayLoopedSong, TaskPlayMusicOneShot>();
    types.Add<TaskDisposeGame, TaskPauseGame, TaskSetDrovaneBiGameEventDataProvider>();
}

// The camp has no function of its own here; its visuals, task and installer are registered
// together with the levels.
void RegisterLevelsTypes(TypeRegistry& types) {
    types.Add<LevelCharactersReferences, LevelsHacks, LevelsModuleInstaller>();
    types.Add<CampVisual, CampVisuals, TaskLoadCamp, CampModuleInstaller>();
}

} // namespace Velkaro::Drovane
