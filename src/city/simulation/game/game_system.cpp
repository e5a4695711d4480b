/*
 * Drives the systems of the city scene through fixed lists: one to start them, one for each frame
 * and one to take them down. Initialize leaves the game paused, and Tick does nothing until that
 * is lifted. Once the systems have had their share of a frame, Tick may start a tutorial and may
 * tell the player that local saves are failing. That message passes through two flags: the event
 * of the save service raises a request, and a later frame with a free screen shows it. Pausing and
 * quitting the application save directly, without going through Tick. A helper at the end sets the
 * time scale from the keyboard.
 */
#include "city/simulation/game/game_system.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/navigation/navigation_use_cases.h"
#include "city/progression/quests/local_quests_system.h"
#include "city/progression/vips/vips_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/away/game_away_service.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/improvements/improvements_system.h"
#include "city/simulation/maps/maps_system.h"
#include "city/simulation/paths/pathfinding_service.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/restrictions/build_restrictions_service.h"
#include "city/simulation/selection/select_system.h"
#include "city/simulation/turns/turn_system.h"
#include "city/simulation/video/video_system.h"
#include "city/simulation/villagers/villagers_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/camera/camera_service.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "modules/statistics/statistics.h"
#include "presentation/dialog/dialog_service.h"
#include "presentation/tutorials/tutorials_system.h"
#include "server/save/save_service.h"

namespace Velkaro::Kelm {

using Core::GlobalPoolSystem;
using Core::System;
using Core::SystemIfAny;
using Prototype::CameraService;
using Prototype::ValueCacheSystem;

// The order lists below reach the systems through these members, so a system that joins a list
// needs its injection here as well. The sequence of these lines does not set the sequence of the
// start; `Orders` does. `_navigationUseCases` is in none of the lists, as Tick merely asks it a
// question.
void GameSystem::Describe(Type<GameSystem>& type) {
    type.Inject<&GameSystem::zonesSystem>();
    type.Inject<&GameSystem::_saveService>();
    type.Inject<&GameSystem::_localQuestsSystem>();
    type.Inject<&GameSystem::_awayService>();
    type.Inject<&GameSystem::_videoSystem>();
    type.Inject<&GameSystem::_tutorialsSystem>();
    type.Inject<&GameSystem::_dialogService>();
    type.Inject<&GameSystem::_villagersSystem>();
    type.Inject<&GameSystem::_vipsSystem>();
    type.Inject<&GameSystem::_resourcesSystem>();
    type.Inject<&GameSystem::_statisticsSystem>();
    type.Inject<&GameSystem::_globalsSystem>();
    type.Inject<&GameSystem::_uiSystem>();
    type.Inject<&GameSystem::_navigationUseCases>();
    type.Inject<&GameSystem::_buildRestrictionsService>();
    type.Inject<&GameSystem::_buildersSystem>();
    type.Inject<&GameSystem::_buildingsEventsEmitter>();
    type.Inject<&GameSystem::_cameraService>();
    type.Inject<&GameSystem::_featuresUseCases>();
    type.Inject<&GameSystem::_flyingRewardsService>();
    type.Inject<&GameSystem::_globalPoolSystem>();
    type.Inject<&GameSystem::_gridSystem>();
    type.Inject<&GameSystem::_improvementsSystem>();
    type.Inject<&GameSystem::_innovationsSystem>();
    type.Inject<&GameSystem::_mapsSystem>();
    type.Inject<&GameSystem::_pathfindingService>();
    type.Inject<&GameSystem::_placeholderSystem>();
    type.Inject<&GameSystem::_populationSystem>();
    type.Inject<&GameSystem::_prosperitySystem>();
    type.Inject<&GameSystem::_regionsSystem>();
    type.Inject<&GameSystem::_resourcesGenerationSystem>();
    type.Inject<&GameSystem::_selectSystem>();
    type.Inject<&GameSystem::_turnSystem>();
    type.Inject<&GameSystem::_valueCacheSystem>();
}

// The systems rely on these orders: the turn drops its listeners when it starts, so whatever hears turns starts after
// it, and the globals are ready before the turn reads its duration. The grid is not initialised here: it starts when
// its map has loaded. Each order keeps one system to a line, to be read from top to bottom.
// clang-format off
const Core::SystemOrders<GameSystem> GameSystem::Orders{
    .initialize{
        System<&GameSystem::_saveService>,
        System<&GameSystem::_cameraService>,
        System<&GameSystem::_globalPoolSystem>,
        System<&GameSystem::_globalsSystem>,
        System<&GameSystem::_mapsSystem>,
        System<&GameSystem::_resourcesSystem>,
        System<&GameSystem::_turnSystem>,
        System<&GameSystem::_improvementsSystem>,
        System<&GameSystem::zonesSystem>,
        System<&GameSystem::_buildingsEventsEmitter>,
        System<&GameSystem::_flyingRewardsService>,
        System<&GameSystem::_regionsSystem>,
        System<&GameSystem::_localQuestsSystem>,
        System<&GameSystem::_uiSystem>,
        System<&GameSystem::_selectSystem>,
        System<&GameSystem::_prosperitySystem>,
        System<&GameSystem::_placeholderSystem>,
        System<&GameSystem::_resourcesGenerationSystem>,
        System<&GameSystem::_populationSystem>,
        System<&GameSystem::_buildRestrictionsService>,
        System<&GameSystem::_featuresUseCases>,
        System<&GameSystem::_statisticsSystem>,
        System<&GameSystem::_innovationsSystem>,
        System<&GameSystem::_buildersSystem>,
        System<&GameSystem::_valueCacheSystem>,
        System<&GameSystem::_vipsSystem>,
        System<&GameSystem::_awayService>,
        System<&GameSystem::_videoSystem>,
        System<&GameSystem::_tutorialsSystem>,
        System<&GameSystem::_dialogService>,
        System<&GameSystem::_pathfindingService>,
        System<&GameSystem::_villagersSystem>,
    },
    .tick{
        System<&GameSystem::_turnSystem>,
        System<&GameSystem::zonesSystem>,
        System<&GameSystem::_pathfindingService>,
        System<&GameSystem::_uiSystem>,
        System<&GameSystem::_selectSystem>,
        System<&GameSystem::_placeholderSystem>,
        System<&GameSystem::_populationSystem>,
        System<&GameSystem::_regionsSystem>,
        System<&GameSystem::_innovationsSystem>,
        System<&GameSystem::_cameraService>,
        System<&GameSystem::_valueCacheSystem>,
        System<&GameSystem::_villagersSystem>,
        System<&GameSystem::_videoSystem>,
        System<&GameSystem::_dialogService>,
        System<&GameSystem::_vipsSystem>,
    },
    .fixedTick{},
    .dispose{
        System<&GameSystem::_villagersSystem>,
        System<&GameSystem::_pathfindingService>,
        System<&GameSystem::_buildersSystem>,
        System<&GameSystem::_globalPoolSystem>,
        System<&GameSystem::_uiSystem>,
        System<&GameSystem::_globalsSystem>,
        System<&GameSystem::_resourcesSystem>,
        System<&GameSystem::_turnSystem>,
        System<&GameSystem::_improvementsSystem>,
        System<&GameSystem::zonesSystem>,
        System<&GameSystem::_buildingsEventsEmitter>,
        System<&GameSystem::_flyingRewardsService>,
        System<&GameSystem::_regionsSystem>,
        SystemIfAny<&GameSystem::_gridSystem>,
        System<&GameSystem::_selectSystem>,
        System<&GameSystem::_prosperitySystem>,
        System<&GameSystem::_placeholderSystem>,
        System<&GameSystem::_resourcesGenerationSystem>,
        System<&GameSystem::_populationSystem>,
        System<&GameSystem::_buildRestrictionsService>,
        System<&GameSystem::_featuresUseCases>,
        System<&GameSystem::_mapsSystem>,
        System<&GameSystem::_statisticsSystem>,
        System<&GameSystem::_innovationsSystem>,
        System<&GameSystem::_cameraService>,
        System<&GameSystem::_localQuestsSystem>,
        System<&GameSystem::_awayService>,
        System<&GameSystem::_saveService>,
        System<&GameSystem::_tutorialsSystem>,
        System<&GameSystem::_videoSystem>,
        System<&GameSystem::_dialogService>,
        System<&GameSystem::_vipsSystem>,
    },
};
// clang-format on

void GameSystem::Initialize() {
    // The save service comes first in this list and the villagers last. A new system belongs
    // behind those whose state it reads while starting.
    Orders.initialize.Run(*this);
    // Dispose removes the same pair of object and method, so the two lines have to change
    // together.
    _saveService->onLocalSavesFailing.Add({this, &GameSystem::OnLocalSavesFailing});
    _initialized = true;
    // The start ends in a paused state, so the first frames do not advance turns or zones before
    // the rest of the game is ready for them.
    _isPaused = true;
}

void GameSystem::Tick(float deltaTime) {
    // Both tests are needed: the first covers the time before Initialize and after Dispose, the
    // second a game that is up but held. The message about failing saves waits as well, since it
    // is shown further down.
    if (!_initialized || _isPaused)
        return;
    // The turn leads this list, so the systems behind it work with the turn state of the current
    // frame.
    Orders.tick.Run(*this, deltaTime);
    // The tutorials are not in the tick list, and this is where a frame gives them their chance.
    // An attempt held back by navigation is not lost, because it is repeated in each frame that
    // gets this far.
    if (!_navigationUseCases->IsNavigating())
        _tutorialsSystem->TryStartAnyTutorial();
    // Not during a lesson or under the guide's speech, which would cover it.
    if (_mustTellOfFailingSaves && !_tutorialsSystem->IsAnyTutorialRunning() && !_dialogService->IsVisible())
        TellOfFailingSaves();
}

void GameSystem::Dispose() {
    SingletonBehaviour::Dispose();
    // Cleared before the systems go down, so a Tick that arrives during or after the teardown
    // returns at once instead of running disposed systems.
    _initialized = false;
    // Must come before the list below, in which the save service is disposed late: a save that
    // fails during the teardown should no longer reach this object.
    _saveService->onLocalSavesFailing.Remove({this, &GameSystem::OnLocalSavesFailing});
    // This list is not the reverse of the start. It also holds the grid, which the start leaves
    // out, and takes it as optional because a scene may close before its map has loaded.
    Orders.dispose.Run(*this);
}

void GameSystem::OnLocalSavesFailing(const std::string&) {
    // The event may come in the middle of a save, so this just leaves a request for Tick. The
    // first failure finds `_toldOfFailingSaves` false and sets the request; after the message has
    // been shown, a second failure sets it to false, and the player is not told again.
    _mustTellOfFailingSaves = !_toldOfFailingSaves;
}

void GameSystem::TellOfFailingSaves() {
    const auto ui = _uiSystem.Get();
    // Without a UI both flags stay as they are, so the next frame that allows it tries again.
    if (!ui)
        return;
    // The request is withdrawn before the menu opens. If it stayed, the following frames would
    // open the menu over and over.
    _mustTellOfFailingSaves = false;
    _toldOfFailingSaves = true;
    ui->ShowGenericMenu(Localization::Get("UI_SAVES_FAILING_DESCRIPTION", "UI"),
                        Localization::Get("UI_SAVES_FAILING_TITLE", "UI"));
}

void GameSystem::OnUpdate() {
    Tick(Time::Delta());
}

void GameSystem::OnPause(bool paused) {
    // Saves on the way into the pause and not on the way out, as an application in the background
    // may be ended without a further call. This is the pause of the application; it leaves
    // `_isPaused` alone.
    if (paused)
        _saveService->Save();
}

void GameSystem::OnQuit() {
    // Does not ask whether the game is paused or initialised, so progress is also written when the
    // player quits from a paused game.
    _saveService->Save();
}

void GameHacks::Describe(Type<GameHacks>& type) {
    // Makes the time scale reachable by name too, next to the keys handled in OnUpdate.
    type.Operation<&GameHacks::SetTimeScale>("SetTimeScale");
}

void GameHacks::SetTimeScale(int timeScale) {
    // The parameter is an int, so time can be set to whole multiples and not to a fraction such as
    // one half.
    Time::SetScale(float(timeScale));
}

void GameHacks::OnUpdate() {
    if (!Input::IsKeyHeld(Key::Shift))
        return;
    // The position in this array decides the speed, so the keys have to stay in ascending order
    // without gaps.
    constexpr std::array Keys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    // Shift is tested as held and the digit as newly pressed, so one press sets the scale once.
    // Shift with 3 finds index 2, and adding 1 gives a scale of 3. When two digits go down in the
    // same frame, the lower one wins, as the search stops at the first hit.
    if (const auto pressed = std::ranges::find_if(Keys, Input::WasKeyPressed); pressed != Keys.end())
        SetTimeScale(int(pressed - Keys.begin()) + 1);
}

} // namespace Velkaro::Kelm
