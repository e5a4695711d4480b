/*
 * Fills containers with the services of the survival game. One installer binds the root system,
 * the routine executor and the gameplay modules of the game scene; the other binds the event bus
 * alone. The scene installer mostly delegates: it runs each module's own installer against the one
 * container it was given, so what a module binds is decided in that module. The order in which
 * systems are initialised, ticked and disposed is not set here but in `DrovaneGameSystem::Orders`.
 */
#include "survival/world/root/drovane_game_installer.h"

#include "engine/reflect/type.h"
#include "kernel/components/app_components.h"
#include "modules/globals/globals.h"
#include "presentation/tutorials/tutorial_installers.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/premium_calls.h"
#include "services/purchases/purchase_system.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/enemies/enemies.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/economy/deposits/deposits_system.h"
#include "survival/economy/effects/effects_module.h"
#include "survival/economy/money_cache/money_cache_system.h"
#include "survival/economy/price_areas/price_areas.h"
#include "survival/economy/products/products.h"
#include "survival/economy/requirements/requirements_system.h"
#include "survival/economy/resources/drovane_resources.h"
#include "survival/economy/sensors/sensor_module.h"
#include "survival/economy/traps/traps_system.h"
#include "survival/economy/triggers/triggers_system.h"
#include "survival/world/camp/camp_system.h"
#include "survival/world/components/components_module.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/levels/level_events_emitter.h"
#include "survival/world/levels/levels_system.h"
#include "survival/world/lives/lives_system.h"
#include "survival/world/root/drovane_game_system.h"
#include "survival/world/save/save_model.h"
#include "survival/world/state/game_state_system.h"
#include "survival/world/streak/streak_system.h"
#include "survival/world/tutorials/tutorial_system.h"

namespace Velkaro::Drovane {

// Both references are described fields, not injected ones, because this installer must already
// hold them when it starts to fill the container.
void DrovaneGameInstaller::Describe(Type<DrovaneGameInstaller>& type) {
    type.Field<&DrovaneGameInstaller::_gameSystem>("gameSystem");
    type.Field<&DrovaneGameInstaller::_routineExecutor>("routineExecutor");
}

// The modules of other folders join the list at their place in this order: resources and products before the
// components; sensors, characters, deposits, price areas, requirements, goals, effects, weapons, triggers,
// consumables and streak after the levels; enemies, lives, the money cache, purchases, globals and traps last.
void DrovaneGameInstaller::InstallBindings(Container& container) {
    // Binds the existing object, so the startup tasks that inject the root act on the same
    // initialised and paused flags that its frame callbacks read.
    container.BindInstance(_gameSystem);
    // Each module installer is a temporary that is gone at the end of its statement, so nothing
    // may count on state kept in it; only what it puts in the container lasts.
    DrovaneSaveInstaller().InstallBindings(container);
    // Bound under an id, so whoever wants this executor has to ask with `ROUTINE_EXECUTOR_ID` as
    // well as the type.
    container.BindInstance(_routineExecutor).WithId(ROUTINE_EXECUTOR_ID);
    Core::TutorialModuleInstaller().InstallBindings(container);
    DrovaneResourcesModuleInstaller().InstallBindings(container);
    ProductsModuleInstaller().InstallBindings(container);
    ComponentsSystemModuleInstaller().InstallBindings(container);
    GameStateSystemModuleInstaller().InstallBindings(container);
    CampModuleInstaller().InstallBindings(container);
    LevelsModuleInstaller().InstallBindings(container);
    DrovaneCharactersModuleInstaller().InstallBindings(container);
    SensorModuleInstaller().InstallBindings(container);
    DepositModuleInstaller().InstallBindings(container);
    PriceAreaModuleInstaller().InstallBindings(container);
    RequirementsModuleInstaller().InstallBindings(container);
    GoalsInstaller().InstallBindings(container);
    EffectsModuleInstaller().InstallBindings(container);
    WeaponsModuleInstaller().InstallBindings(container);
    TriggersModuleInstaller().InstallBindings(container);
    ConsumablesInstaller().InstallBindings(container);
    StreakModuleInstaller().InstallBindings(container);
    // Bound directly instead of through a module installer. The root system injects this interface
    // as a required one and asks it during gameplay ticks whether the game is blocked.
    container.Bind<DrovaneTutorialSystem>().As<IDrovaneTutorialSystem>();
    EnemiesInstaller().InstallBindings(container);
    LivesModuleInstaller().InstallBindings(container);
    MoneyCacheModuleInstaller().InstallBindings(container);
    Core::PurchasesModuleInstaller().InstallBindings(container);
    Prototype::GlobalsModuleInstaller().InstallBindings(container);
    TrapsModuleInstaller().InstallBindings(container);
    Core::BindCalls<Core::CallAddPremium, Core::CallUsePremium>(container);
}

// Kept apart from the scene's bindings so that the bus can live in a container that outlasts the
// scene; event and enemy regions inject it from there.
void DrovaneEventsInstaller::InstallBindings(Container& container) {
    container.Bind<EventsService>();
}

} // namespace Velkaro::Drovane
