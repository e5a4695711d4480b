/*
 * Checks that a widget shows the one child that matches its selected state and changes only when
 * the selection does. The test sets the selection by hand, calls Refresh and compares the recorded
 * hooks with the active children. Initialize has to run first, as it makes the first choice.
 */
#include "survival/screens/widgets/widget_with_states.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;

VELKARO_ENUM(eLook, Normal, Warning, Critical);

class Look : public WidgetState<eLook> {
public:
    // Look declares no field itself; the `state` set in the scene belongs to the base named here.
    static void Describe(Type<Look>& type) { type.Base<WidgetState<eLook>>(); }
};

class Looks : public WidgetWithStates<eLook> {
public:
    eLook selected = eLook::Normal;
    std::vector<std::string> hooks;

private:
    // Stands in for a real rule: Refresh sees whatever the test last put in `selected`.
    eLook SelectState() override { return selected; }
    void OnExitState(eLook state) override { hooks.push_back(fmt::format("exit {}", EnumName(state))); }
    void OnEnterState(eLook state) override { hooks.push_back(fmt::format("enter {}", EnumName(state))); }
    void OnStateChanged(eLook from, eLook to) override {
        hooks.push_back(fmt::format("change {} {}", EnumName(from), EnumName(to)));
    }
};

TEST(WidgetWithStatesTest, ShowsOneChildAndSwitchesOnlyWhenTheSelectionChanges) {
    Testing::ModulesEngine engine{[](TypeRegistry& types) { types.Add<Look, Looks>(); }};
    // Warning has two children and Critical none, for the two edge cases below.
    engine.LoadScene(R"(
- name: Bar
  Looks: {}
  children:
    - {name: Normal, Look: {state: Normal}}
    - {name: Warning, Look: {state: Warning}}
    - {name: AlsoWarning, Look: {state: Warning}}
)");
    auto& looks = engine.Find<Looks>("Bar");
    looks.Initialize();
    EXPECT_TRUE(engine.Find("Normal").IsActiveSelf());
    EXPECT_FALSE(engine.Find("Warning").IsActiveSelf());
    // Drops what Initialize recorded, so the lists below hold only the work of Refresh.
    looks.hooks.clear();

    looks.Refresh();
    EXPECT_TRUE(looks.hooks.empty());
    looks.selected = eLook::Warning;
    looks.Refresh();
    EXPECT_THAT(looks.hooks, ElementsAre("exit Normal", "enter Warning", "change Normal Warning"));
    EXPECT_TRUE(engine.Find("Warning").IsActiveSelf());
    // Of two children for the same state only the first in the scene is shown.
    EXPECT_FALSE(engine.Find("AlsoWarning").IsActiveSelf());
    EXPECT_FALSE(engine.Find("Normal").IsActiveSelf());
    EXPECT_EQ(looks.GetCurrentWidgetState<Look>(), &engine.Find<Look>("Warning"));

    // No child for it: logged, and the old one stays.
    looks.selected = eLook::Critical;
    looks.Refresh();
    EXPECT_TRUE(engine.log.Contains("#Debug# Unable to change to state Critical. No widget found for that state."));
    EXPECT_EQ(looks.CurrentState, eLook::Warning);
    EXPECT_TRUE(engine.Find("Warning").IsActiveSelf());
}

} // namespace
} // namespace Velkaro::Drovane
