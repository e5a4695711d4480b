/*
 * Follows a reward from the moment it is granted until its last fragment lands, and checks premium
 * balances against scripted server replies. The full amount is booked first and the part still in
 * flight is held in ValueCacheSystem, so a counter shows the balance minus that part. The fixture
 * observes the resources and notes this figure in shown at every change. Replies are queued before
 * the call that uses them, and tests run the engine until the answer is in.
 */
#include "engine/assets/assets.h"
#include "engine/reflect/reader.h"
#include "model/game_dynamic_model.h"
#include "modules/resources/premium_resource_controller.h"
#include "modules/rewards/flying_reward.h"
#include "modules/rewards/value_cache_system.h"
#include "modules/types.h"
#include "server/analytics/bi_game_event_module.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/catalogue/premium_calls.h"
#include "tests/modules/support/module_services.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Prototype {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Money on the client and gems on a scripted server, with a counter that redraws at each change.
class RewardsTest : public testing::Test, public Object, public IResourceObserver {
protected:
    static void Install(Container& container) {
        Core::BindCalls<Core::CallAddPremium, Core::CallUsePremium>(container);
        Testing::TestEconomy::Install(container, R"([{"resource": "money", "initial": 100},
                                                     {"resource": "food", "initial": 100, "max_amount": 120},
                                                     {"resource": "gems", "premium": true}])");
    }

    RewardsTest() {
        Resources().Initialize();
        Resources().AddObserver(this);
        engine.LoadScene(R"(
- name: Screen
  RectTransform: {}
  Canvas: {}
  ValueCacheSystem: {}
  children: [{template: ui/game/reward_pill, RectTransform: {anchor: Top}}, {name: Flights}]
)");
    }

    void OnResourceChanged(IResourceController& resource, double) override {
        // Right after 40 money is granted on top of 100, the balance is 140 with 40 held back, so
        // the counter still shows 100. The value id used for a flight has to equal the resource
        // name, as Reward makes sure.
        shown.push_back(resource.Amount() - ValueCacheSystem::Instance()->GetValue(resource.Resource()));
    }

    void Reward(const std::string& resource, double amount, int fragments) {
        LaunchRewardFlight(
            *ValueCacheSystem::Instance(),
            {.resource = Resources().Find(resource),
             .valueId = resource,
             .amount = amount,
             .fragments = fragments,
             .rewardTemplate = Assets::LoadTemplate("ui/game/flying_reward").GetComponent<FlyingReward>(),
             .target = &engine.Find<FlyingRewardTarget>("Pill/Icon"),
             .parent = &engine.Find("Flights"),
             .onComplete = {this, [this] { ++completed; }}});
    }

    IResourcesSystem& Resources() { return engine.Resolve<IResourcesSystem>(); }
    std::vector<std::string>& Changes() { return engine.Resolve<Testing::TestEconomy>().changes; }
    bool Answered(std::size_t count) {
        return engine.RunUntil([&] { return answers.size() == count; });
    }

    Testing::ScriptedEngine engine{{.types = {RegisterModulesTypes}, .bind = Install}};
    std::vector<double> shown;
    int completed = 0;
    std::vector<bool> answers;
    const Action<bool> answer{this, [this](bool done) { answers.push_back(done); }};
};

TEST_F(RewardsTest, TheCounterClimbsAFragmentAtATime) {
    Reward("money", 40, 4);
    // The balance is complete before any fragment has landed; only the counter lags behind.
    EXPECT_EQ(Resources().Find("money")->Amount(), 140);
    engine.Run(3);
    // The first entry is the launch and the next four are fragments of 10. The last repeats the
    // total as the flight closes.
    EXPECT_THAT(shown, ElementsAre(100, 110, 120, 130, 140, 140));
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(engine.Find("Flights").Children(), IsEmpty());
}

TEST_F(RewardsTest, AFullStoreClimbsOnlyByWhatItHasRoomFor) {
    Reward("food", 40, 4);
    engine.Run(3);
    // Of the 40 offered only 20 fit under the maximum of 120, and those are split into four
    // fragments of 5.
    EXPECT_THAT(shown, ElementsAre(100, 105, 110, 115, 120, 120));
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardsTest, OverlappingFlightsNeverOvershootAndEndOnTheExactTotal) {
    // 10 over 3 and 100 over 15 give fragments that no double holds exactly, yet the end must be
    // exactly 210, so no rounding remainder may stay behind in the cache.
    Reward("money", 10, 3);
    engine.Run(0.1);
    Reward("money", 100, 15);
    engine.Run(3);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 210);
    EXPECT_EQ(completed, 2);
}

TEST_F(RewardsTest, ARewardWithoutFragmentsArrivesAtOnce) {
    // With 0 fragments there is nothing to fly, so the amount and the completion arrive without a
    // single frame.
    Reward("money", 0.5, 0);
    EXPECT_EQ(shown.back(), 100.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardsTest, ARefusedRewardLeavesNothingInFlight) {
    engine.ReplyOk(R"({"player": {"resources": {"gems": 6}}})");
    engine.ReplyError(1);
    Reward("gems", 6, 2);
    ASSERT_TRUE(engine.RunUntil([&] { return completed == 1; }));
    EXPECT_THAT(shown, ElementsAre(0, 3, 6, 6));

    shown.clear();
    Reward("gems", 50, 5);
    // Waits for the refusal to come back, then runs longer than a flight takes. A held amount left
    // behind would show as 6 - 50, and the completion count staying at 1 shows that a refused
    // reward does not complete.
    ASSERT_TRUE(engine.RunUntil([&] { return !shown.empty(); }));
    engine.Run(3);
    EXPECT_THAT(shown, ElementsAre(6));
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardsTest, ThePremiumBalanceIsWhateverTheServerSays) {
    const Ref<IResourceController> gems = Resources().Find("GEMS");
    // Setting a premium amount has no effect: the balance is still 0 below, and no command is sent
    // for it.
    gems->Set(500);
    engine.ReplyOk(R"({"player": {"resources": {"gems": 77}}})");
    gems->Add(12.9, answer);
    EXPECT_EQ(gems->Amount(), 0);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(gems->Amount(), 77);
    // The fraction is cut off for the server, 12.9 to 12, while the recorded change keeps 12.9.
    // The balance is neither, but the 77 in the reply.
    EXPECT_EQ(engine.LastParameters()["amount"], Json(12));

    engine.ReplyError(1);
    // Overspending is not stopped on the client; the server decides. The amount is capped at the
    // largest int and, unlike for Add, sent as text.
    gems->Spend(1e12, answer);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(gems->Amount(), 77);
    EXPECT_EQ(engine.LastParameters()["amount"], Json("2147483647"));

    engine.ReplyOk(R"({"player": {"resources": {"gems": 70}}})");
    gems->Spend(7, answer);
    // Adding 0 succeeds without asking the server, which is why four answers go with only three
    // commands.
    gems->Add(0, answer);
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(gems->Amount(), 70);
    EXPECT_THAT(answers, ElementsAre(true, false, true, true));
    EXPECT_THAT(Changes(), ElementsAre("gems +12.9", "gems +0", "gems -7"));
    EXPECT_THAT(engine.Commands(), ElementsAre("User/AddPremium", "User/UsePremiumName", "User/UsePremiumName"));
    EXPECT_FALSE(Resources().GenerateMapResourcesPersistentModel().resources.count("gems"));
}

TEST(PremiumMoney, IsReportedPerLevelInAGameThatHasLevels) {
    struct Levels : ILevelTracker {
        int CurrentLevel() const override { return 7; }
    };
    const auto install = [](Container& container) {
        Core::BindCalls<Core::CallAddPremium, Core::CallUsePremium>(container);
        Core::BiGameEventModuleInstaller().InstallBindings(container);
        container.Bind<Levels>().As<ILevelTracker>();
        Testing::TestEconomy::Install(container, R"([{"resource": "money", "premium": true},
                                                     {"resource": "gems", "premium": true}])");
    };
    Testing::ScriptedEngine engine({.bind = install});
    Reader().Read(Reflect(engine.Resolve<Core::IGameDynamicModel>()), Json::Parse(R"({"gameVariables": {
        "BI_GAME_EVENT_SYSTEM_ACTIVE": {"type": "string", "value": "true"}}})"));
    auto& events = engine.Resolve<Core::IBiGameEventSystem>();
    events.SetDataProvider(&engine.Resolve<Core::CoreBiGameEventProvider>());
    auto& resources = engine.Resolve<IResourcesSystem>();
    resources.Initialize();

    const auto eventsAfter = [&](const char* resource, auto operation) {
        bool done = false;
        engine.ReplyOk();
        (resources.Find(resource).Get()->*operation)(5, {Unowned, [&](bool) { done = true; }});
        engine.RunUntil([&] { return done; });
        return events.SerializedEvents();
    };
    const auto reports = [](const char* name) {
        // Level 7 is padded to four digits.
        return testing::AllOf(HasSubstr(name), HasSubstr(R"(["money","complete_level","LEVEL_0007"])"));
    };
    // Gems go first, so that no earlier money event can bring the word earn into the text.
    EXPECT_THAT(eventsAfter("gems", &IResourceController::Add), testing::Not(HasSubstr("earn")));
    EXPECT_THAT(eventsAfter("money", &IResourceController::Add), reports("earn"));
    EXPECT_THAT(eventsAfter("money", &IResourceController::Spend), reports("sink"));
}

} // namespace
} // namespace Velkaro::Prototype
