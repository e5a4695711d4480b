/*
 * Drives the survival game's systems from the engine's callbacks. Static lists of member pointers
 * fix the order of each kind of call, and the methods here decide when a list may run. Two flags
 * gate everything: one is set once initialisation has finished, the other while the game is
 * paused. A frame passes through the systems that always tick, then the tutorials, then gameplay,
 * and may stop at each stage. Saving also depends on the game state, which becomes `RUNTIME` only
 * after the save has been handed to the systems.
 */
#include "survival/world/root/drovane_game_system.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "server/save/save_service.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/economy/price_areas/price_area_ports.h"
#include "survival/economy/requirements/requirements_ports.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/economy/traps/traps_ports.h"
#include "survival/economy/triggers/triggers_ports.h"
#include "survival/world/camp/camp_ports.h"
#include "survival/world/goals/goals_ports.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/lives/lives_ports.h"
#include "survival/world/ports/survival_screens.h"
#include "survival/world/state/game_state.h"
#include "survival/world/streak/streak_ports.h"
#include "survival/world/tutorials/tutorial_ports.h"

namespace Velkaro::Drovane {

using Core::System;
using Core::SystemIfAny;
using Root = DrovaneGameSystem;

// The screens and the value cache are optional here and appear as `SystemIfAny` in the orders. The
// two must agree: a system made optional here needs that form in each list that names it.
void DrovaneGameSystem::Describe(Type<DrovaneGameSystem>& type) {
    type.Inject<&Root::_saveService>();
    type.InjectOptional<&Root::_uiSystem>();
    type.Inject<&Root::_gameStateSystem>();
    type.Inject<&Root::_campSystem>();
    type.Inject<&Root::_levelsSystem>();
    type.Inject<&Root::_sensorsSystem>();
    type.Inject<&Root::_charactersSystem>();
    type.Inject<&Root::_resourcesSystem>();
    type.Inject<&Root::_requirementsSystem>();
    type.Inject<&Root::_priceAreasSystem>();
    type.Inject<&Root::_goalsService>();
    type.Inject<&Root::_effectsSystem>();
    type.Inject<&Root::_triggersSystem>();
    type.Inject<&Root::_streakSystem>();
    type.Inject<&Root::_livesSystem>();
    type.Inject<&Root::_globalsSystem>();
    type.Inject<&Root::_trapsSystem>();
    type.Inject<&Root::_tutorialSystem>();
    type.InjectOptional<&Root::_valueCacheSystem>();
}

// The systems rely on these orders: the save service and the globals come first, and every saved system resets its
// state here, before the save is handed over. The goals are started by each level and the camp by its task, so
// neither is disposed here. Systems that a build of the game lacks are passed over.
const Core::SystemOrders<DrovaneGameSystem> DrovaneGameSystem::Orders{
    .initialize{
        System<&Root::_saveService>,
        System<&Root::_globalsSystem>,
        System<&Root::_gameStateSystem>,
        System<&Root::_resourcesSystem>,
        SystemIfAny<&Root::_uiSystem>,
        System<&Root::_sensorsSystem>,
        System<&Root::_campSystem>,
        System<&Root::_levelsSystem>,
        System<&Root::_charactersSystem>,
        System<&Root::_requirementsSystem>,
        System<&Root::_priceAreasSystem>,
        System<&Root::_effectsSystem>,
        System<&Root::_triggersSystem>,
        System<&Root::_streakSystem>,
        System<&Root::_livesSystem>,
        System<&Root::_trapsSystem>,
        System<&Root::_tutorialSystem>,
        SystemIfAny<&Root::_valueCacheSystem>,
    },
    .tick{
        SystemIfAny<&Root::_uiSystem>,
        System<&Root::_levelsSystem>,
        System<&Root::_livesSystem>,
    },
    .fixedTick{
        System<&Root::_charactersSystem>,
    },
    .dispose{
        SystemIfAny<&Root::_valueCacheSystem>,
        System<&Root::_trapsSystem>,
        System<&Root::_livesSystem>,
        System<&Root::_streakSystem>,
        System<&Root::_effectsSystem>,
        System<&Root::_triggersSystem>,
        System<&Root::_requirementsSystem>,
        System<&Root::_priceAreasSystem>,
        System<&Root::_charactersSystem>,
        System<&Root::_gameStateSystem>,
        System<&Root::_sensorsSystem>,
        System<&Root::_levelsSystem>,
        System<&Root::_resourcesSystem>,
        SystemIfAny<&Root::_uiSystem>,
        System<&Root::_globalsSystem>,
        System<&Root::_tutorialSystem>,
        System<&Root::_saveService>,
    },
};

// Kept out of `Orders.tick` because it runs behind further gates. The characters are also in
// `Orders.fixedTick`, which lacks those gates, so their fixed tick goes on while a tutorial blocks
// or the player is dead.
const Core::SystemOrder<DrovaneGameSystem, Core::SystemCall::Tick> DrovaneGameSystem::GameplayTick{
    System<&Root::_charactersSystem>, System<&Root::_triggersSystem>, System<&Root::_sensorsSystem>,
    System<&Root::_goalsService>,     System<&Root::_effectsSystem>,  System<&Root::_trapsSystem>,
};

void DrovaneGameSystem::Initialize() {
    SingletonBehaviour::Initialize();
    // The engine keeps running behind other windows and the desktop never dims it, so only the frame rate is set.
    Runtime::Current().SetTargetFrameRate(60);
    Orders.initialize.Run(*this);
    // Set only after the whole list has run. If a system throws on the way, the flag stays false,
    // and ticks, saving and `Dispose` all remain without effect.
    _isInitialized = true;
    _isPaused = false;
}

void DrovaneGameSystem::Tick(float deltaTime) {
    if (!_isInitialized || _isPaused)
        return;
    SingletonBehaviour::Tick(deltaTime);
    Orders.tick.Run(*this, deltaTime);
    // Asked after the list above, so it sees what the levels system changed in this same tick.
    if (!_levelsSystem->IsInGameplay())
        return;
    // The tutorials tick before they are asked, and go on ticking while they block; otherwise a
    // blocking tutorial could never advance to the point of releasing the game.
    _tutorialSystem->Tick(deltaTime);
    if (_tutorialSystem->ShouldBlockGame())
        return;
    // Only a player whose brain reports death stops gameplay. With no player, or one without a
    // brain, the gameplay systems still tick.
    if (const auto player = _charactersSystem->GetPlayerCharacter();
        player && player->Brain() && player->Brain()->IsDead())
        return;
    GameplayTick.Run(*this, deltaTime);
}

void DrovaneGameSystem::FixedTick(float deltaTime) {
    if (_isInitialized && !_isPaused)
        Orders.fixedTick.Run(*this, deltaTime);
}

// Clearing the flag makes a second call harmless: when `TaskDisposeGame` has run and the app then
// quits, `OnQuit` neither saves nor disposes again.
void DrovaneGameSystem::Dispose() {
    if (!_isInitialized)
        return;
    Orders.dispose.Run(*this);
    SingletonBehaviour::Dispose();
    _isInitialized = false;
}

// The flag stops the root's own ticks, the zero scale stops whatever else runs on game time.
// Pauses are not counted, so one `Resume` ends several.
void DrovaneGameSystem::Pause() {
    _isPaused = true;
    Time::SetScale(0);
}

void DrovaneGameSystem::Resume() {
    _isPaused = false;
    Time::SetScale(1);
}

void DrovaneGameSystem::OnUpdate() {
    Tick(Time::Delta());
}

void DrovaneGameSystem::OnFixedUpdate() {
    FixedTick(Time::Delta());
}

// Saves on the way out, as a platform may end a background app without a quit call. The earlier
// pause is recorded only on the first notice: if a running game gets two in a row, the first
// stores false and pauses, and the second must not store that pause as true, or the game would
// stay paused on return.
void DrovaneGameSystem::OnPause(bool paused) {
    if (paused) {
        SaveIfRunning();
        if (!_isInBackground)
            _wasPausedBeforeBackground = _isPaused;
        _isInBackground = true;
        Pause();
    } else if (_isInBackground) {
        _isInBackground = false;
        if (_wasPausedBeforeBackground)
            Pause();
        else
            Resume();
    }
}

// The save has to come first, because `Dispose` clears the flag that `SaveIfRunning` checks.
void DrovaneGameSystem::OnQuit() {
    SaveIfRunning();
    Dispose();
}

void DrovaneGameSystem::OnDestroy() {
    if (_isPaused)
        Time::SetScale(1);
}

// The initialised flag is tested first, so the game state system is not asked before it is
// initialised or after it is disposed.
void DrovaneGameSystem::SaveIfRunning() {
    if (_isInitialized && _gameStateSystem->GetGameState() == EGameState::RUNTIME)
        _saveService->Save();
}

} // namespace Velkaro::Drovane
