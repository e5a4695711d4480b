/*
 * Covers two kinds of tutorial: text-script tutorials run in turn by a central system, and
 * tutorials described as state graphs that hold up a startup task. The first test follows the
 * system from saved progress through to the new save, with a listener writing down each
 * notification. The graph tests build a scene around the states they're given, wait on the task's
 * dependencies and then look at the task, the user model, analytics and server commands together.
 * Server replies are queued before the scene starts, because its commands use them up in order.
 */
#include "engine/assets/assets.h"
#include "engine/reflect/codec.h"
#include "kernel/analytics/analytics_events.h"
#include "kernel/tasks/task.h"
#include "model/game_dynamic_model.h"
#include "model/records/progress_records.h"
#include "model/user_model.h"
#include "presentation/graph_tutorials/graph_tutorial_controller.h"
#include "presentation/graph_tutorials/tutorial_actions.h"
#include "presentation/scripts/txt_event_service.h"
#include "presentation/tutorials/tutorial_controller.h"
#include "presentation/tutorials/tutorial_progress.h"
#include "presentation/tutorials/tutorials_system.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

// Says yes to both questions, which shows that completion is looked at first: such a tutorial is
// marked as done and never played.
struct ReachedCondition : TutorialConditions {
    bool ShouldBeCompleted() override { return true; }
    bool ShouldStart() override { return true; }
};

// Each notification adds a sign and the tutorial's id to one string, so a single comparison checks
// both the events and their order.
struct RecordingListener : ITutorialEventsListener {
    void OnTutorialStarted(TutorialController& tutorial) override { heard += "+" + tutorial.Id(); }
    void OnTutorialAutocompleted(TutorialController& tutorial) override { heard += "=" + tutorial.Id(); }
    void OnTutorialFinished(TutorialController& tutorial) override { heard += "-" + tutorial.Id(); }
    void OnReturnToGameplay() override { heard += "!"; }

    std::string heard;
};

TEST(TutorialsSystem, PlaysWhatIsDueInHierarchyOrderAndSavesIt) {
    Testing::PresentationEngine engine;
    // The scene text refers to this type by name, so it has to be registered before loading. The
    // listener is bound this early as well, to be there when the tutorials system is built.
    TypeRegistry::Global().Add<ReachedCondition>();
    const auto listener = std::make_shared<RecordingListener>();
    engine.GetContainer().BindInstance(listener).As<ITutorialEventsListener>();
    Assets::Mount("shared/lesson.txt", "WAIT_EVENT go");
    engine.LoadScene(R"(
- template: project/input
  DIBundleInstaller: {atlasSettings: settings/atlases}
- template: project/scripts
  overrides:
    Tutorials:
      children:
        - {name: Saved, TxtTutorialController: {textAsset: lesson}, DefaultTutorialCondition: {}}
        - {name: Walk (2), TxtTutorialController: {textAsset: lesson}, DefaultTutorialCondition: {}}
        - {name: Bare, TxtTutorialController: {textAsset: lesson}}
        - {name: Known, TxtTutorialController: {textAsset: lesson}, ReachedCondition: {}}
        - {name: Build, TxtTutorialController: {textAsset: lesson}, DefaultTutorialCondition: {}}
)");
    auto& tutorials = engine.InScene<ITutorialsSystem>();
    auto& progress = engine.InScene<ITutorialProgressService>();
    // Saved is skipped because it's already on the list. Retired matches no tutorial in the scene
    // and must still be kept for the next save.
    progress.LoadPersistentData({{}, {"Retired", "Saved"}});
    tutorials.Initialize();
    EXPECT_TRUE(engine.log.Contains("No tutorial conditions were found in tutorial: Bare"));
    // Nothing starts before Enable, even though tutorials are due.
    EXPECT_FALSE(tutorials.TryStartAnyTutorial());

    tutorials.Enable();
    EXPECT_FALSE(tutorials.TryStartTutorial("Nowhere"));
    // Known is completed on the way without being played, and Walk is the first to start. While it
    // runs, a request for Build is turned down.
    EXPECT_TRUE(tutorials.TryStartAnyTutorial());
    EXPECT_FALSE(tutorials.TryStartTutorial("Build"));
    // The event ends the script that is active. The system moves on to the next tutorial by
    // itself, and the loop ends when none is left.
    while (tutorials.IsAnyTutorialRunning()) {
        tutorials.ActiveTutorial()->Event("go");
        engine.Step();
    }
    // The id drops the space and brackets, so "Walk (2)" becomes Walk2. Bare, without conditions,
    // never appears, and the return to gameplay is told once, after the last tutorial.
    EXPECT_EQ(listener->heard, "=Known+Walk2-Walk2+Build-Build!");
    // Completed tutorials are saved in the order they were finished, after the ones loaded
    // earlier.
    EXPECT_EQ(ToJson(progress.GeneratePersistentData()).Dump(),
              R"({"tutorialsSteps":{},"completedTutorials":["Retired","Saved","Known","Walk2","Build"]})");
}

// A step that always asks to be resumed, so the graph has work to do, and that logs its number
// when skipped, so a test can see that the skip reached it.
struct DueStep : Tutorial::ResumableTutorialStep {
    bool ShouldResume() const override { return true; }
    void SkipTutorialStep() override { Log::Message("skipped step {}", TutorialStep()); }
};

class GraphTutorialTest : public testing::Test {
protected:
    void Start(const std::string& states) {
        // The skipping test calls Start twice on one engine, so this registration is repeated and
        // the scene is loaded again.
        TypeRegistry::Global().Add<DueStep>();
        engine.LoadScene(R"(
- template: project/input
- {template: ui/screen, children: [{name: Play, template: ui/button}]}
- name: Intro
  TutorialController: {fsm: ., tutorialId: intro}
  TaskInitTutorial: {tutorial: .}
  StateGraph: {variables: {button: Play}, states: {)" +
                         states + "}}");
        engine.Find<Task>("Intro").WaitDependencies();
    }

    Tutorial::TutorialController& Controller() { return engine.Find<Tutorial::TutorialController>("Intro"); }
    // Both halves matter: the startup task has to be released and the user model must no longer
    // report a running tutorial.
    bool IsOver() { return engine.Find<Task>("Intro").IsCompleted() && !engine.Resolve<UserModel>().isTutorialRunning; }

    Testing::PresentationEngine engine;
};

TEST_F(GraphTutorialTest, HoldsItsTaskUntilThePlayerHasTapped) {
    // One reply for each of the two commands expected by the end of the test.
    engine.ReplyOk();
    engine.ReplyOk();
    Start(R"(
      Begin: {actions: [{$type: DueStep, tutorialStep: 1}], transitions: {FINISHED: Tap}},
      Tap: {actions: [{$type: FilterInput, clickableObject: $button}, {$type: TrackTutorialStep, tutorialStep: 2}],
            transitions: {OnTouchHandled: Record}},
      Record: {actions: [{$type: SetTutorialProgress, progressLevel: 100000}], transitions: {FINISHED: End}},
      End: {actions: [{$type: FinishTutorial}]})");
    engine.Run(0.5);
    // The graph has passed Begin and stands at Tap, where only a handled touch leads on, so the
    // task is still held.
    EXPECT_FALSE(IsOver());
    EXPECT_EQ(engine.Filter().clickableObject, "Play");
    std::string steps;
    for (const DesignEvent& event : engine.Analytics().Sent<DesignEvent>())
        if (event.categories == std::vector<std::string>{"Tutorial", "intro"})
            steps += event.name;
    // Steps 1 and 2 come from the two states entered so far; step 0 is sent in addition, before
    // either of them.
    EXPECT_EQ(steps, "012");

    engine.finger.Tap("Play");
    // The tap takes the graph through Record, which sends the progress, to End, which finishes the
    // tutorial. The last command must carry the chapter and level set in Record.
    ASSERT_TRUE(engine.RunUntil([&] { return IsOver() && engine.Commands().size() == 2; }));
    EXPECT_EQ(engine.LastParameters()["chapter"], "tutorial_intro");
    EXPECT_EQ(engine.LastParameters()["current_level"], 100000);
    EXPECT_FALSE(engine.Filter().clickableObject);
    EXPECT_EQ(engine.Analytics().Sent<TutorialCompletionEvent>().size(), 1u);
}

TEST_F(GraphTutorialTest, WithNothingToResumeItCountsAsDone) {
    // The server reports this tutorial at level 100000, the level the test above records when it
    // finishes.
    engine.ReplyOk(R"({"dynamicData": {"progress": {"tutorial_intro": {"currentLevel": 100000}}}})");
    Start("Begin: {actions: [{$type: ResumableTutorialStep}]}");
    // The plain step doesn't ask to be resumed, so the task is released at once. Completion is
    // checked only after the reply has been handled, which takes some engine time.
    EXPECT_TRUE(IsOver());
    ASSERT_TRUE(engine.RunUntil([&] { return Controller().IsTutorialCompleted(); }));
    EXPECT_FALSE(Controller().CanBeEnabled());
    // Writing the level that is already stored is refused.
    EXPECT_FALSE(Controller().SetProgress(100000));
}

TEST_F(GraphTutorialTest, SkippingNeedsNeitherAValidStepNorAFinishAction) {
    // The first graph has neither a step nor a finish action. The second has both, but no
    // transition joins them, so it would never finish by itself.
    for (const char* states : {"Idle: {}", "Late: {actions: [{$type: DueStep, tutorialStep: 2}]}, "
                                           "End: {actions: [{$type: FinishTutorial}]}"}) {
        Start(states);
        EXPECT_FALSE(IsOver());
        Controller().SkipTutorial();
        EXPECT_TRUE(IsOver());
        EXPECT_FALSE(Controller().IsRunning());
    }
    // Skipping must still call the current step's own skip handler.
    EXPECT_TRUE(engine.log.Contains("skipped step 2"));
}

} // namespace
} // namespace Velkaro::Core
