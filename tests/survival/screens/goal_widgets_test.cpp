/*
 * Checks the list of goals on screen: which lines exist, what they say, which effects they play,
 * and the timer beside them. Goals are added to a scene's group, which a fake goals service hands
 * to the widget's model; the tests change the goals and then call Refresh, RefreshGoal or Tick,
 * since the widget is driven by hand here. Reading the lines also stops their effects, so each
 * reading reports only what has started since the one before.
 */
#include "engine/animation/feedback_player.h"
#include "engine/ui/label.h"
#include "kernel/format/time_texts.h"
#include "survival/screens/widgets/goal_widgets.h"
#include "survival/types.h"
#include "survival/world/goals/goals.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;

// A goals service whose group and remaining time the test sets directly. The group belongs to the
// scene; this holds a plain pointer to it, and null means there is no current group.
struct GroupGoals : FakeGoals {
    using FakeGoals::FakeGoals;

    GoalsGroup* CurrentGoalsGroup() const override { return group; }
    float RemainingTime() const override { return remaining; }

    GoalsGroup* group = nullptr;
    float remaining = 0;
};

GoalParams Counting(std::uint32_t amount, std::vector<int> requirements = {}) {
    // The members of a braced list are initialized in order, so HasRequirements reads the list
    // before it is moved from at RequirementGoalIndexes. The description's placeholders are filled
    // from the goal: 1 of 3 reads "Hunt 1/3".
    return {.Type = static_cast<int>(eGoalType::KILL),
            .TargetId = "ZOMBIE_NORMAL",
            .TargetAmount = amount,
            .HasRequirements = !requirements.empty(),
            .RequirementGoalIndexes = std::move(requirements),
            .OverrideDescription = true,
            .CustomDescription = "Hunt {current}/{amount}"};
}

class GoalsWidgetTest : public testing::Test {
protected:
    GoalsWidgetTest() {
        engine.GetContainer().BindInstance(goals).As<IGoalsService>();
        engine.LoadScene(R"(
- {name: Level, GoalsGroup: {}}
- name: Goals
  RectTransform: {}
  GoalsWidget: {timerLabel: Timer, goalWidgetsPool: List, timerWarningColor: "#FF0000"}
  children:
    - {name: Timer, RectTransform: {}, Label: {}}
    - {name: List, RectTransform: {}, GoalWidgetsPool: {template: ../Template, initialSize: 1}}
    - name: Template
      active: false
      RectTransform: {}
      FeedbackPlayer: {}
      GoalWidget: {targetLabel: Text, icon: Icon, refreshFeedback: ., appearFeedback: Icon, completedFeedback: Text}
      children:
        - {name: Icon, RectTransform: {}, Image: {}, FeedbackPlayer: {}}
        - {name: Text, RectTransform: {}, Label: {}, FeedbackPlayer: {}}
)");
        group = &engine.Find<GoalsGroup>("Level");
        goals->group = group;
        widget = &engine.Find<GoalsWidget>("Goals");
        widget->Initialize();
        // The goals service was bound and given its group above, so the model finds both from the
        // start.
        widget->SetData(engine.GetContainer().Create<GoalsWidgetUIModel>());
    }

    /// The texts of the lines, and which of their effects play; every effect is stopped after.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (GoalWidget* line : widget->GoalWidgets()) {
            std::string text = line->Owner().Find("Text")->GetComponent<Label>()->Text();
            const auto played = [&](SceneObject& object, std::string_view mark) {
                auto* feedback = object.GetComponent<FeedbackPlayer>();
                // Each effect sits on its own object, as the template wires it: refresh on the
                // line itself, appear on the icon, complete on the text.
                if (feedback->IsPlaying())
                    text += mark;
                feedback->Stop();
            };
            played(line->Owner(), " refresh");
            played(*line->Owner().Find("Icon"), " appear");
            played(*line->Owner().Find("Text"), " complete");
            lines.push_back(text);
        }
        return lines;
    }

    // Declared ahead of goals, whose initializer takes it: members are initialized in the order of
    // declaration.
    Journal journal;
    std::shared_ptr<GroupGoals> goals = std::make_shared<GroupGoals>(journal);
    Testing::ModulesEngine engine{[](TypeRegistry& types) {
        RegisterScreensTypes(types);
        types.Add<GoalsGroup>();
    }};
    GoalsGroup* group = nullptr;
    GoalsWidget* widget = nullptr;
};

TEST_F(GoalsWidgetTest, LinesKeepTheirGoalAndPlayOnlyWhatChanged) {
    group->AddGoal(Counting(3));
    // The 1 means the first goal, so requirement indexes count from one, unlike the positions in
    // Goals. Until that goal is done this one has no line.
    group->AddGoal(Counting(1, {1}));
    widget->Refresh();
    ASSERT_THAT(Lines(), testing::ElementsAre("Hunt 0/3 refresh appear"));
    // Kept to prove later that a refresh reuses the line of a goal instead of making a new one.
    GoalWidget* first = widget->GoalWidgets()[0];
    EXPECT_EQ(first->Owner().Name(), "GoalWidget (KILL x 3)");

    // Nothing has changed since the last refresh, so the text stays and no effect starts.
    widget->Refresh();
    EXPECT_THAT(Lines(), testing::ElementsAre("Hunt 0/3"));

    group->Goals[0]->Add(1);
    widget->RefreshGoal(group->Goals[0]->UniqueID);
    EXPECT_THAT(Lines(), testing::ElementsAre("Hunt 1/3 refresh"));
    // An id that no line has is ignored, without effects on the other lines.
    widget->RefreshGoal("no such goal");
    EXPECT_THAT(Lines(), testing::ElementsAre("Hunt 1/3"));

    // The second goal waits for the first; once that is done it gets a line of its own, and the first its completion
    // once.
    group->Goals[0]->Add(2);
    widget->Refresh();
    // The first line went from 1/3 to 3/3, yet plays its completion alone, not the refresh as
    // well.
    EXPECT_THAT(Lines(), testing::ElementsAre("Hunt 3/3 complete", "Hunt 0/1 refresh appear"));
    EXPECT_EQ(widget->GoalWidgets()[0], first);
    EXPECT_EQ(first->Owner().Name(), "GoalWidget (KILL x 3)");
    // The completion must not play again, and the line of the finished goal stays in the list.
    widget->Refresh();
    EXPECT_THAT(Lines(), testing::ElementsAre("Hunt 3/3", "Hunt 0/1"));
    EXPECT_TRUE(first->IsCompleted());
}

TEST_F(GoalsWidgetTest, ANewGroupReplacesEveryLineAndTheTimerShowsWhatIsLeftInRedAtTheEnd) {
    group->AddGoal(Counting(2));
    widget->Refresh();
    // A copy of the id, because the line and its model are replaced by the next refresh.
    const std::string old = widget->GoalWidgets()[0]->Model()->UniqueID();
    // The group object stays the same; its goals are new, and the widget has to tell them apart by
    // their ids.
    group->Goals.clear();
    group->AddGoal(Counting(5));
    widget->Refresh();
    ASSERT_EQ(widget->GoalWidgets().size(), 1u);
    EXPECT_NE(widget->GoalWidgets()[0]->Model()->UniqueID(), old);
    EXPECT_THAT(Lines(), testing::ElementsAre("Hunt 0/5 refresh appear"));

    // 125 seconds are 2 minutes and 5 seconds.
    goals->remaining = 125;
    widget->Tick(0.1f);
    EXPECT_EQ(engine.Find<Label>("Timer").Text(), "2m 5s");
    // Taken while plenty of time is left, to check below that the label gets this very colour back
    // when the time rises from 9.5 to 60 seconds.
    const Color calm = engine.Find<Label>("Timer").GetColor();
    goals->remaining = 9.5f;
    widget->Tick(0.1f);
    EXPECT_EQ(engine.Find<Label>("Timer").GetColor().ToHex(), "FF0000");
    goals->remaining = 60;
    widget->Tick(0.1f);
    EXPECT_EQ(engine.Find<Label>("Timer").GetColor().ToHex(), calm.ToHex());
    goals->group = nullptr;
    // A time below zero is shown as zero, and the tick has to work without a group.
    goals->remaining = -3;
    widget->Tick(0.1f);
    EXPECT_EQ(engine.Find<Label>("Timer").Text(), Core::ToShortReadableTime(0));
    // With no group the refresh removes the remaining line.
    widget->Refresh();
    EXPECT_TRUE(widget->GoalWidgets().empty());
}

} // namespace
} // namespace Velkaro::Drovane
