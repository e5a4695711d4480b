/*
 * Fills the containers with what the city needs, split by lifetime: the game data on one side, the
 * modules of the city scene on the other. Most of the scene's bindings come from the installers of
 * the single modules, which run in turn on the same container. Between them the city binds its own
 * classes to interfaces that the shared modules declare, which is how those modules reach city
 * code without knowing it.
 */
#include "city/simulation/game/game_installers.h"

#include "city/progression/quests/local_quests_system.h"
#include "city/progression/tutorials/default_tutorial_events_listener.h"
#include "city/progression/vips/vips_system.h"
#include "city/screens/hud/resource_ui_models.h"
#include "city/simulation/away/game_away_service.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/resources/resources_services.h"
#include "city/simulation/save/save_services.h"
#include "city/simulation/selection/txt_commands_select_service.h"
#include "city/simulation/statistics/statistics_events_emitter.h"
#include "city/simulation/video/video_system.h"
#include "city/simulation/villagers/villagers_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "model/game_dynamic_model.h"
#include "modules/statistics/statistics.h"
#include "presentation/dialog/dialog_installers.h"
#include "presentation/pointers/screen_pointer_service.h"
#include "presentation/tutorials/tutorial_installers.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/premium_calls.h"

namespace Velkaro::Kelm {

void DIGameDataInstaller::InstallBindings(Container& container) {
    // City code asks for the concrete class, as FeaturesUseCases does, while the shared modules
    // ask for one of the interfaces. All of them have to get the same object, or the modules would
    // look into tables that the login did not fill.
    container.Bind<GameStaticModel>().As<Core::IGameStaticModel, Prototype::IGlobalsTable>().Eager();
    container.Bind<Core::GameDynamicModel>().As<Core::IGameDynamicModel>().Eager();
}

void KelmGameInstaller::InstallBindings(Container& container) {
    // Each module installer is a temporary that is gone after its line, so a binding must not keep
    // a reference to it.
    Prototype::StatisticsModuleInstaller().InstallBindings(container);
    container.Bind<StatisticsEventsEmitter>().As<Prototype::IStatisticsEventsEmitter>();
    Prototype::GlobalsModuleInstaller().InstallBindings(container);
    KelmResourcesModuleInstaller().InstallBindings(container);
    GameAwayInstaller().InstallBindings(container);
    UISystemInstaller().InstallBindings(container);
    VideoModuleInstaller().InstallBindings(container);
    KelmSaveInstaller().InstallBindings(container);
    LocalQuestsModuleInstaller().InstallBindings(container);
    Core::PointersModuleInstaller().InstallBindings(container);
    Core::TutorialModuleInstaller().InstallBindings(container);
    // The tutorial module works against the interface, and this supplies the city's listener for
    // it.
    container.Bind<DefaultTutorialEventsListener>().As<Core::ITutorialEventsListener>();
    container.Bind<TxtCommandsSelectService>().As<Core::ITxtCommandsSelectService>();
    Core::DialogTxtCommandsInstaller().InstallBindings(container);
    Core::DialogModuleInstaller().InstallBindings(container);
    VillagersModuleInstaller().InstallBindings(container);
    VipsModuleInstaller().InstallBindings(container);
    KelmZonesModuleInstaller().InstallBindings(container);
    // Binds the two premium calls directly, as no module installer in this list is named for them.
    Core::BindCalls<Core::CallAddPremium, Core::CallUsePremium>(container);
}

} // namespace Velkaro::Kelm
