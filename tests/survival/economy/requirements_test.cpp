/*
 * Checks how requirements are notified through named channels, and how a RequirementsBehaviour
 * opens a gate once its conditions hold. The channel tests use a RequirementsSystem directly,
 * while the behaviour test builds a small scene. Both share one Condition whose flags decide
 * whether it holds, leaves or throws, and which writes its object's name to a journal whenever it
 * is checked.
 */
#include "survival/economy/requirements/requirements_system.h"
#include "survival/types.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TestEngine;

/// A requirement that holds once `holds` is set, and notes its checks.
struct Condition : Component, IRequirement {
    bool ShouldBeRemoved() const override { return leave; }
    void SetRequirementSatisfied(IRequirementSatisfied* l) override { listener = l; }
    bool Satisfied() const override { return holds; }
    void Check() override {
        // The entry is written before the flags act, so a check that leaves or throws is still
        // counted. Throwing comes before the listener is told, so a broken condition reports
        // nothing.
        journal->push_back(Owner().Name());
        if (leaveWhenChecked)
            leave = true;
        if (throws)
            throw std::runtime_error("broken");
        if (holds && listener)
            listener->OnRequirementSatisfied(*this);
    }

    // Has to be set before the first check, as Check writes to it unconditionally. Make does so,
    // and conditions added by hand set it themselves.
    std::vector<std::string>* journal = nullptr;
    IRequirementSatisfied* listener = nullptr;
    bool holds = false;
    bool leave = false;
    bool leaveWhenChecked = false;
    bool throws = false;
};

struct Gate : Component, IAllRequirementsSatisfied {
    void OnAllRequirementsSatisfied() override { ++opened; }
    int opened = 0;
};

struct RequirementsFixture : testing::Test {
    Condition& Make(const std::string& name) {
        Condition& condition = SceneObject::Create(name).AddComponent<Condition>();
        condition.journal = &checks;
        return condition;
    }
    RequirementCheckerConfig Config(Condition& condition) { return {nullptr, &condition}; }

    TestEngine engine{RegisterSurvivalTypes};
    Testing::LogCapture logs;
    RequirementsSystem system;
    std::vector<std::string> checks;
};

TEST_F(RequirementsFixture, AChannelChecksEachSubscriberOnceAndDropsThoseThatLeaveOrThrow) {
    system.Initialize();
    // Notifying a channel without subscribers must be harmless.
    system.Notify(RequirementsCommonChannels::PriceAreas);
    Condition& a = Make("a");
    Condition& leaving = Make("leaving");
    Condition& broken = Make("broken");
    Condition& gone = Make("gone");
    leaving.leaveWhenChecked = true;
    broken.throws = true;
    gone.leave = true;
    // Subscribing a twice leaves one entry. gone already wants to leave, so it is dropped
    // unchecked; leaving is dropped after its check and broken after its exception. That leaves a
    // as the single receiver.
    for (Condition* condition : {&a, &a, &leaving, &broken, &gone})
        system.Subscribe(RequirementsCommonChannels::PriceAreas, Config(*condition));

    system.Notify(RequirementsCommonChannels::PriceAreas);
    EXPECT_THAT(checks, ElementsAre("a", "leaving", "broken")) << "one entry for a; gone is not checked";
    EXPECT_THAT(
        logs.Take(LogLevel::Error),
        ElementsAre(HasSubstr("RequirementsSystem: The receiver has caused an exception and has been removed.")));
    ASSERT_EQ(system.Receivers(RequirementsCommonChannels::PriceAreas).size(), 1u);

    checks.clear();
    system.UnSubscribe(RequirementsCommonChannels::PriceAreas, Config(a));
    // Leaving a channel that was never joined is allowed and does nothing.
    system.UnSubscribe(RequirementsCommonChannels::Zones, Config(a));
    system.Notify(RequirementsCommonChannels::PriceAreas);
    EXPECT_THAT(checks, IsEmpty());
}

TEST_F(RequirementsFixture, ABehaviourOpensItsGateOnceAllOfItsOwnAndItsChildrensRequirementsHold) {
    engine.LoadScene(R"(
- name: Area
  RequirementsBehaviour: {}
  children: [{name: Child}]
)");
    SceneObject& area = engine.Find("Area");
    Gate& gate = area.AddComponent<Gate>();
    Condition& own = area.AddComponent<Condition>();
    own.journal = &checks;
    Condition& child = engine.Find("Child").AddComponent<Condition>();
    child.journal = &checks;
    RequirementsBehaviour& behaviour = engine.Find<RequirementsBehaviour>("Area");
    // An empty list counts as satisfied, so the answer means something only after
    // InitializeComponent.
    EXPECT_TRUE(behaviour.AllRequirementsAreSatisfied()) << "nothing gathered yet";

    behaviour.InitializeComponent();
    // The area's own condition is gathered twice, which is why its name appears twice among the
    // checks below.
    EXPECT_EQ(behaviour.Requirements().size(), 3u) << "its own twice, then the child's";
    EXPECT_FALSE(behaviour.AllRequirementsAreSatisfied());

    own.holds = child.holds = true;
    // Passing false runs the checks without opening the gate, even though both conditions now
    // hold.
    behaviour.CheckAllRequirements(false);
    EXPECT_EQ(gate.opened, 0) << "checked quietly";
    EXPECT_THAT(checks, ElementsAre("Area", "Area", "Child"));
    own.listener->OnRequirementSatisfied(own);
    EXPECT_EQ(gate.opened, 1);

    child.holds = false;
    // One condition's report is not enough: the behaviour looks at the whole list again, and the
    // child no longer holds, so the count stays at 1.
    own.listener->OnRequirementSatisfied(own);
    EXPECT_EQ(gate.opened, 1);
}

} // namespace
} // namespace Velkaro::Drovane
