/*
 * Plays the whole game from its start against a local server, with fake screens and analytics, and
 * follows it into a level, back to the camp, through a restart and through a crash. The game class
 * prepares the server and the altered project files, starts the runtime and waits until the camp
 * stands. The tests then resolve systems from the running game, run their routines to the end and
 * check scenes, events and the level reached. Systems are replaced by a restart or a crash, so
 * they have to be resolved again afterwards.
 */
#include "devserver/server.h"
#include "devserver/types.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/scene/installer.h"
#include "engine/text/strings.h"
#include "kernel/restart/restart_manager.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/types.h"
#include "model/types.h"
#include "modules/types.h"
#include "platform/types.h"
#include "presentation/types.h"
#include "rules/types.h"
#include "server/save/save_service.h"
#include "server/types.h"
#include "services/types.h"
#include "survival/types.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/root/drovane_game_system.h"
#include "survival/world/state/game_state.h"
#include "systems/types.h"
#include "tests/engine/support/test_engine.h"
#include "tests/kernel/support/kernel_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using namespace Fakes;

const std::string CampScene = "Drovane - Camp";
const std::string LevelScene = "Drovane - Level Template";

/// Fake screens for the whole project, in place of the game's own, which stay out with their start-up task.
class TestScreens : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Velkaro::Testing::RecordingAnalytics>().As<Core::IAnalyticsProvider>();
        // Dereferences the journal, which therefore has to be set before the project starts.
        container.BindInstance(std::make_shared<FakeScreens>(*journal)).As<ISurvivalScreens>();
    }

    // Static because the engine creates the installer from the project file, which leaves no way
    // to pass the journal in.
    static inline Journal* journal = nullptr;
};

/// The survival game from its splash screen on, with a local server and its own content.
class SurvivalGame : public Velkaro::Testing::TestEngine {
public:
    SurvivalGame()
        : TestEngine({Platform::RegisterPlatformTypes, Core::RegisterKernelTypes, Core::RegisterRulesTypes,
                      Core::RegisterModelTypes, Core::RegisterServerTypes, Core::RegisterSystemsTypes,
                      Core::RegisterPresentationTypes, Core::RegisterServicesTypes, Prototype::RegisterModulesTypes,
                      RegisterSurvivalTypes, [](TypeRegistry& types) { types.Add<TestScreens>(); }},
                     {.contentFolders = {"survival", "shared"}}) {
        TestScreens::journal = &journal;
        Launch();
    }

    void Launch() {
        // The server goes first: it writes its address into the settings and mounts the changed
        // files that the start reads.
        StartServer();
        GetRuntime().Start("survival/project");
        RunToGame();
    }

    void StartServer() {
        const auto settings = Assets::Load<Core::CoreServerSettings>(Core::CoreServerSettings::AssetPath);
        // The server keeps its data under the data folder and shares the runtime's clock, so both
        // agree on the time.
        _server.emplace(
            DevServer::GameContent::Load(DefaultContentRoot() / "survival"), *settings,
            DevServer::ServerOptions{.storeFolder = DataFolder() / "server", .clock = GetRuntime().Options().clock});
        settings->UseServer(_server->Url());
        // Adds one more entry to the end of the project file. The text has to match its
        // indentation, and the file has to end in that list.
        Assets::Mount("survival/project.yaml",
                      Assets::ReadFile("survival/project.yaml") + "  - {name: Test, TestScreens: {}}\n");
        std::string game = Assets::ReadFile("survival/scenes/Game.yaml");
        // Takes the real screens and the task that opens the main menu out of the scene. The lines
        // have to match the file exactly, spaces included; one that is not found is passed over
        // silently.
        for (const std::string_view line : {"- template: screens/ui\n", "        - name: ShowMainMenu\n",
                                            "          TaskShowMainMenu: {dependencies: [../HideSplashScreen]}\n"})
            if (const size_t at = game.find(line); at != std::string::npos)
                game.erase(at, line.size());
        Assets::Mount("survival/scenes/Game.yaml", game);
    }

    /// Until the save is handed over and the camp stands.
    void RunToGame() {
        const auto started = [this] {
            const Ref<DrovaneGameSystem> root = DrovaneGameSystem::Instance();
            // The order matters: Resolve goes through the root, which may not exist yet, so it is
            // asked only after the root is there and initialised.
            return root && root->IsInitialized() && Resolve<IGameStateSystem>().GetGameState() == EGameState::RUNTIME &&
                   Scenes::FindLoaded(CampScene);
        };
        if (!RunUntil(started, 30))
            throw Error("The survival game did not start:\n{}", Strings::Join(log.Lines(LogLevel::Error), "\n"));
    }

    /// As a crash does: nothing is saved on the way out.
    void Kill() {
        // Saving is switched off before the relaunch, so that closing down cannot write what a
        // crash would lose. The old server goes before Launch puts a new one in its place.
        Resolve<Core::ISaveService>().DisableSave();
        Relaunch();
        _server.reset();
        Launch();
    }

    template <class T>
    T& Resolve() {
        // Looks the root up at each call, so it follows a restart. A reference kept from before
        // would belong to the old systems.
        return DrovaneGameSystem::Instance()->Owner().GetScene().GetContainer().Resolve<T>();
    }

    void Run(Routine routine) {
        RoutineHandle running = StartRoutine(_owner, std::move(routine));
        if (!RunUntil([&] { return !running.IsRunning(); }))
            throw Error("The routine did not end");
    }

    Journal journal;

private:
    Object _owner;
    std::optional<DevServer::Server> _server;
};

TEST(SurvivalGameFlow, ALevelTakesThePlaceOfTheCampAndGivesItBackWhenItIsLeft) {
    SurvivalGame game;
    auto& levels = game.Resolve<ILevelsSystem>();
    EXPECT_EQ(levels.CurrentLevel(), 1);
    std::vector<std::string> heard;
    Object ear;
    // The name is copied into each listener because the list looped over is gone afterwards, while
    // heard is shared by all four.
    for (const std::string& name : {GameplayEvents::LEVEL_LOADED, GameplayEvents::LEVEL_READY,
                                    GameplayEvents::LEVEL_START, GameplayEvents::MAIN_MENU_ENTERED})
        game.Resolve<EventsService>().Subscribe(name,
                                                {&ear, [&heard, name](const std::any&) { heard.push_back(name); }});

    game.Run(levels.LoadLevel());
    game.Step(2);
    EXPECT_TRUE(Scenes::FindLoaded(LevelScene));
    EXPECT_FALSE(Scenes::FindLoaded(CampScene));
    EXPECT_EQ(&Scenes::Active(), Scenes::FindLoaded(LevelScene));
    EXPECT_TRUE(levels.IsInGameplay());
    // The menu event is absent: the camp was entered before the test subscribed, and again only
    // when the level is left.
    EXPECT_THAT(heard, ElementsAre("LEVEL_LOADED", "LEVEL_READY", "LEVEL_START"));

    game.Run(levels.UnloadLevel());
    game.Step(2);
    EXPECT_FALSE(Scenes::FindLoaded(LevelScene));
    EXPECT_TRUE(Scenes::FindLoaded(CampScene));
    EXPECT_EQ(heard.back(), "MAIN_MENU_ENTERED");
    // The start-up task is cut from the scene, so the single call comes from the return to the
    // camp.
    EXPECT_EQ(std::ranges::count(game.journal, "screens.ShowMainMenu"), 1);
}

TEST(SurvivalGameFlow, TheRestartGraphBringsTheSavedLevelBackIntoFreshSystems) {
    SurvivalGame game;
    game.Run(game.Resolve<ILevelsSystem>().LoadLevel());
    // The level is won while it is still loaded, which moves the current level from 1 to 2 before
    // it is left.
    game.Resolve<ILevelEventsEmitter>().OnLevelCompleted();
    game.Run(game.Resolve<ILevelsSystem>().UnloadLevel());

    Scenes::FindComponent<Core::RestartManager>(Search::IncludeInactive)->Restart();
    // Waits for the old Game scene to go first. Otherwise RunToGame could find its conditions met
    // by the old systems and return at once.
    ASSERT_TRUE(game.RunUntil([] { return !Scenes::FindLoaded("Game"); }));
    game.RunToGame();
    EXPECT_EQ(game.Resolve<ILevelsSystem>().CurrentLevel(), 2);
    EXPECT_FALSE(game.Resolve<ILevelsSystem>().IsInGameplay());
    game.Run(game.Resolve<ILevelsSystem>().LoadLevel());
    EXPECT_TRUE(Scenes::FindLoaded(LevelScene));
}

TEST(SurvivalGameFlow, AWonLevelIsSavedAndComesBackAfterACrash) {
    SurvivalGame game;
    game.Run(game.Resolve<ILevelsSystem>().LoadLevel());
    game.Resolve<ILevelEventsEmitter>().OnLevelCompleted();
    // Leaves two frames for the won level to be saved, as Kill allows no saving after this.
    game.Step(2);

    game.Kill();
    // A game that had lost the save would start at level 1 again.
    EXPECT_EQ(game.Resolve<ILevelsSystem>().CurrentLevel(), 2);
}

} // namespace
} // namespace Velkaro::Drovane
