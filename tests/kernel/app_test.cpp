/*
 * Boots a small project of four scenes and drives the kernel through scene switches, restarts,
 * idle periods and the daily analytics event. The task graphs in the scene files write the names
 * of their objects into a shared journal, so the order of the notes tells which graphs ran. The
 * fixture has already booted into Town when a test body starts, so tests that count later notes
 * clear the journal first. Time moves only by the test's hand: engine.Run plays it through, while
 * advancing the clock skips it.
 */
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/scene/installer.h"
#include "kernel/bus/message_bus.h"
#include "kernel/locale/culture.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/restart/restart_manager.h"
#include "kernel/scenes/kernel.h"
#include "kernel/singletons/singleton.h"
#include "kernel/tasks/task.h"
#include "tests/kernel/support/kernel_engine.h"

namespace Velkaro::Core {

namespace {

using namespace Testing;
using testing::ElementsAre;

/// What the app's scenes have done, and what stands in for the layers above the kernel.
struct Journal : Object, ITutorialState, ILoadingScreen {
    // The tests set this flag directly to hold back the inactivity graph.
    bool IsTutorialRunning() const override { return tutorial; }
    bool IsScreenVisible() const override { return screenVisible; }
    void ShowScreen() override { screenVisible = true; }
    void HideScreen() override { screenVisible = false; }
    // Values are kept in order of arrival, so that a test can check that progress never runs
    // backwards.
    void SetProgress(float value) override { progress.push_back(value); }

    std::vector<std::string> notes;
    std::vector<float> progress;
    bool tutorial = false;
    bool screenVisible = false;
};

struct JournalInstaller : Installer {
    // Only the tutorial side is bound here. As a loading screen the journal is handed to
    // EnterScene by pointer.
    void InstallBindings(Container& container) override { container.Bind<Journal>().As<ITutorialState>(); }
};

// Leaves the name of its object in the journal and completes within its start, so that tasks
// depending on it can follow. The name in the YAML is therefore the text the tests expect.
struct TaskNote : Task {
    static void Describe(Type<TaskNote>& type) {
        type.Base<Task>();
        type.Inject<&TaskNote::journal>();
    }
    void DoStart() override {
        journal->notes.push_back(Name());
        Complete();
    }
    Injected<Journal> journal;
};

// Holds state that a restart must throw away: a test raises the gold and expects to find 0 again
// in the next round.
struct Treasury : Singleton<Treasury> {
    int gold = 0;
};

// The project's objects and scene list. Scene ids are what EnterScene takes, and dependencies are
// paths relative to the task's own object. The restart graph is a chain, Stop, Enter, Start, so
// the kernel is stopped before the initial scene is entered and started only afterwards. Weather
// alone loads additively and has no controller, which makes it a secondary scene.
constexpr char ProjectFile[] = R"(
scenes: [Boot, Town, Mine, Weather]
objects:
  - name: Installers
    JournalInstaller: {}
    DIKernelInstaller:
      kernel: /Kernel
      restartManager: /Restarts
      gameSettings: {}
      settings:
        scenes:
          - {id: 0, sceneName: Boot, sceneControllerName: BootController}
          - {id: 1, sceneName: Town, sceneControllerName: TownController}
          - {id: 2, sceneName: Mine, sceneControllerName: MineController, loadType: SYNC}
          - {id: 3, sceneName: Weather, loadType: ADDITIVE_ASYNC}
  - name: Kernel
    Kernel: {tasks: .}
    TaskManager: {taskContainer: .}
    children:
      - {name: Locale, TaskInitLocale: {}}
      - {name: boot, TaskNote: {dependencies: [../Locale], isBoot: true}}
  - name: Restarts
    RestartManager: {restartTasks: Restart, inactivityTasks: idle}
    children:
      - name: Restart
        TaskManager: {taskContainer: .}
        children:
          - {name: Stop, TaskStopKernel: {}}
          - {name: Enter, TaskEnterInitialScene: {dependencies: [../Stop]}}
          - {name: Start, TaskStartKernel: {dependencies: [../Enter]}}
      - {name: idle, TaskManager: {taskContainer: .}, TaskNote: {}}
)";

constexpr char BootFile[] = R"(
- name: BootController
  SceneController: {enterTasks: .}
  TaskManager: {taskContainer: .}
  TaskEnterScene: {sceneName: Town, sceneId: 2}
)";

constexpr char TownFile[] = R"(
- name: TownController
  SceneController: {enterTasks: enter town, exitTasks: exit town}
  GlobalPoolSystem: {}
  children:
    - {name: enter town, TaskManager: {taskContainer: .}, TaskNote: {isBoot: true}}
    - {name: exit town, TaskManager: {taskContainer: .}, TaskNote: {}, TaskWait: {secondsToWait: 0.2, isBoot: true}}
)";

/// Its enter graph leaves again at once.
constexpr char MineFile[] = R"(
- name: MineController
  SceneController: {enterTasks: .}
  TaskManager: {taskContainer: .}
  TaskEnterScene: {sceneId: 1}
)";

struct App : testing::Test {
    App() {
        // The types, the files and the locale have to be in place before Start, which loads the
        // project that uses them. The second of running then lets the boot graphs finish.
        TypeRegistry::Global().Add<JournalInstaller, TaskNote>();
        Assets::Mount("app.yaml", ProjectFile);
        Assets::Mount("Boot.yaml", BootFile);
        Assets::Mount("Town.yaml", TownFile);
        Assets::Mount("Mine.yaml", MineFile);
        Assets::Mount("Weather.yaml", "- {name: Clear, TaskManager: {taskContainer: .}}");
        engine.GetContainer().BindInstance(std::make_shared<FixedLocale>("tr-TR")).As<Platform::ILocale>();
        engine.GetRuntime().Start("app");
        engine.Run(1);
    }

    Kernel& kernel() { return engine.Resolve<Kernel>(); }
    Journal& journal() { return engine.Resolve<Journal>(); }
    // Takes the notes out as it returns them, so each call gives only what was added since the
    // last one.
    std::vector<std::string> NotesAfter(double seconds) {
        engine.Run(seconds);
        return std::exchange(journal().notes, {});
    }
    // The clock advances while the runtime is paused and no frame runs, as when the player leaves
    // the app and comes back.
    void StayAway(double seconds) {
        engine.GetRuntime().SetPaused(true);
        engine.GetClock().Advance(seconds);
        engine.GetRuntime().SetPaused(false);
    }

    KernelEngine engine;
};

TEST_F(App, BootsThroughItsGraphsIntoTheGameScene) {
    // Running for 0 seconds just collects what the constructor's boot has left.
    EXPECT_THAT(NotesAfter(0), ElementsAre("boot", "enter town"));
    EXPECT_EQ(Scenes::Active().Name(), "Town");
    EXPECT_FALSE(kernel().ChangingMainScene());
    EXPECT_EQ(kernel().CurrentScene()->loadProgress, 0);
    // The device reports tr-TR, yet the culture in force is en-US.
    EXPECT_EQ(Culture::Current().name, "en-US");
}

TEST_F(App, RestartsAgainAndAgainAndKeepsNothingOfTheOldScene) {
    journal().notes.clear();
    Assets::Mount("spark.yaml", "name: Spark");
    const std::size_t projectRoots = Scenes::Project().Roots().size();

    // Rounds alternate between the two causes of a restart: 60 seconds away, and a sync error.
    // Repeating them shows that a restart leaves the app able to restart again.
    for (int round = 0; round < 6; ++round) {
        const Ref<Treasury> treasury = Treasury::Instance();
        // The gold is read as 0 and left at 1, so an instance that outlived the restart would fail
        // the next round.
        EXPECT_EQ(treasury->gold++, 0);
        const Ref<SceneObject> spark = GlobalPoolSystem::Instance()->Spawn(&Assets::LoadTemplate("spark"), "spark");

        if (round % 2 == 0)
            StayAway(60);
        else
            engine.Resolve<IMessageBusGlobalSubscriber>().Notify(SyncErrorEvent{7});

        EXPECT_THAT(NotesAfter(2), ElementsAre("exit town", "boot", "enter town"));
        // A Ref turns false once its object is destroyed, so both checks prove that the old
        // objects are gone and not merely replaced.
        EXPECT_FALSE(treasury);
        EXPECT_FALSE(spark);
    }
    // Objects at project level outlive scenes, so leftovers of six restarts would pile up here.
    EXPECT_EQ(Scenes::Project().Roots().size(), projectRoots);
}

TEST_F(App, DoesNotRestartAfterAShortOrAnExcusedPause) {
    journal().notes.clear();
    // One second short of the 60 that cause a restart.
    StayAway(59);
    engine.Resolve<RestartManager>().DisableRestart();
    StayAway(600);
    EXPECT_THAT(NotesAfter(2), ElementsAre());
}

TEST_F(App, RefusesASecondMainSwitchButLoadsSecondaryScenes) {
    journal().notes.clear();
    // Entering Town from Town is a full switch with exit and enter graphs. While it runs, scene 0
    // is refused and id 9 is unknown, but scene 3 loads because it is additive and does not
    // compete for the main scene.
    kernel().EnterScene(1);
    kernel().EnterScene(0);
    kernel().EnterScene(9);
    kernel().EnterScene(3);

    EXPECT_THAT(NotesAfter(1), ElementsAre("exit town", "enter town"));
    EXPECT_THAT(engine.log.Take(LogLevel::Error),
                ElementsAre("EnterScene ignored, already changing scene", "The scene doesn't exist, id: 9"));
    ASSERT_TRUE(Scenes::FindLoaded("Weather"));

    Scene& cleanUp = engine.LoadScene("- {name: Unload, TaskUnloadScene: {sceneName: Weather}}", LoadMode::Additive);
    Task& unload = *cleanUp.Find("Unload")->GetComponent<Task>();
    // No TaskManager stands in this scene to run the task, so the test sets it going itself.
    unload.WaitDependencies();
    EXPECT_TRUE(engine.RunUntil([&] { return unload.IsCompleted(); }));
    EXPECT_FALSE(Scenes::FindLoaded("Weather"));
}

TEST_F(App, RestartSceneTakesOverASwitchThatHoldsTheLock) {
    kernel().EnterScene(0);
    ASSERT_TRUE(kernel().EnterMainSceneLocked());
    // The restart wins over the pending switch to Boot: the app ends in Town, the lock is free
    // again and no error is logged.
    kernel().RestartScene();
    engine.Run(1);
    EXPECT_EQ(kernel().CurrentScene()->sceneName, "Town");
    EXPECT_FALSE(kernel().EnterMainSceneLocked());
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre());
}

TEST_F(App, AnEnterGraphCanSwitchOnAtOnce) {
    kernel().EnterScene(0);
    engine.Run(1);
    ASSERT_EQ(Scenes::Active().Name(), "Boot") << "a switch does not run the initial scene's enter graph";

    // Mine's enter graph asks for scene 1 while its own switch is barely over. The first moment at
    // which no switch is running must already find Town.
    kernel().EnterScene(2);
    EXPECT_TRUE(engine.RunUntil([&] { return !kernel().ChangingMainScene(); }));
    EXPECT_EQ(Scenes::Active().Name(), "Town");
}

TEST_F(App, WaitsForTheLoadingScreenAndFeedsIt) {
    journal().notes.clear();
    kernel().EnterScene(0, &journal());
    // With a loading screen the switch halts after showing it. Even the exit graph waits until the
    // screen is marked as shown.
    EXPECT_THAT(NotesAfter(1), ElementsAre());
    EXPECT_TRUE(journal().screenVisible);

    kernel().MarksLoadingScreenAsShown();
    EXPECT_THAT(NotesAfter(1), ElementsAre("exit town"));
    EXPECT_FALSE(journal().screenVisible);
    ASSERT_GT(journal().progress.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(journal().progress));
    EXPECT_EQ(journal().progress.back(), 1);
}

TEST_F(App, RunsTheInactivityGraphOncePerIdlePeriod) {
    journal().notes.clear();
    engine.Resolve<RestartManager>().EnableRestart();
    Runtime::Get<InputFeed>().Press(0, {5, 5});
    // A finger held down counts as activity, however long it rests, so 70 seconds pass without the
    // graph.
    EXPECT_THAT(NotesAfter(70), ElementsAre());
    Runtime::Get<InputFeed>().Release(0, {5, 5});
    EXPECT_THAT(NotesAfter(59), ElementsAre());
    journal().tutorial = true;
    // By now 64 seconds have passed since the release, and only the running tutorial holds the
    // graph back.
    EXPECT_THAT(NotesAfter(5), ElementsAre());
    journal().tutorial = false;
    // 130 seconds would hold two periods of 60, but without new input the graph runs just once.
    EXPECT_THAT(NotesAfter(130), ElementsAre("idle"));
}

TEST_F(App, ReportsAwakeOnceADay) {
    engine.Run(200);
    EXPECT_EQ(engine.Analytics().Sent<DesignEvent>().size(), 1u);
    // Moves the clock to exactly one day after the start. The second event then has to come within
    // 90 seconds of running.
    engine.GetClock().SetUtcSeconds(TestEngine::StartUtc + 86400);
    engine.Run(90);
    const std::vector<DesignEvent> sent = engine.Analytics().Sent<DesignEvent>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].name, "AWAKE");
    EXPECT_EQ(sent[1].value, 0);
}

} // namespace

} // namespace Velkaro::Core
