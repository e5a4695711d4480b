/*
 * Checks rewards that are credited at once but counted on screen only as their fragments land.
 * Sending a reward raises the resource's amount and puts the same sum in the value cache; each
 * landing releases part of it, so amount less cached is what a counter would show. The tests send
 * rewards to a scene service, run the engine until the flights are over and compare amounts, cache
 * and callbacks.
 */
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "modules/types.h"
#include "survival/screens/widgets/drovane_flying_rewards_service.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::Each;
using testing::Ge;
using testing::IsEmpty;

/// Money and experience with a money counter; experience has nowhere to land.
class FlyingRewardsTest : public testing::Test {
protected:
    // Given to the engine as its bind step, so the economy is in the container before the
    // constructor body resolves the resources system.
    static void Install(Container& container) {
        Testing::TestEconomy::Install(container, R"([{"resource": "money", "initial": 100},
                                                     {"resource": "xp", "initial": 0}])");
    }

    FlyingRewardsTest() {
        engine.Resolve<Prototype::IResourcesSystem>().Initialize();
        engine.LoadScene(R"(
- name: Screen
  RectTransform: {}
  Canvas: {}
  ValueCacheSystem: {}
  DrovaneFlyingRewardsService:
    flyingRewardsParent: Flights
    moneyRewardTemplate: "@ui/game/flying_reward"
    moneyTarget: Pill/Icon
    xpRewardTemplate: "@ui/game/flying_reward"
  children: [{template: ui/game/reward_pill, RectTransform: {anchor: Top}}, {name: Flights}]
)");
        flights = DrovaneFlyingRewardsService::Instance();
    }

    double Cached(eResource resource) { return Prototype::ValueCacheSystem::Instance()->GetValue(EnumName(resource)); }
    double Amount(eResource resource) {
        // Ask for money or xp only: the result of Find is used unchecked, and this economy holds
        // no other resource.
        return engine.Resolve<Prototype::IResourcesSystem>().Find(EnumName(resource))->Amount();
    }

    Testing::ScriptedEngine engine{
        {.types = {Prototype::RegisterModulesTypes, RegisterSurvivalTypes}, .bind = Install}};
    Ref<DrovaneFlyingRewardsService> flights;
};

TEST_F(FlyingRewardsTest, FragmentsAreTheWholePartOfTheAmountUpToTwenty) {
    // Fractions are dropped, so 7.9 gives 7 and 0.5 gives none; 50 is capped at 20.
    for (const auto& [amount, fragments] :
         std::vector<std::pair<double, int>>{{0.5, 0}, {1, 1}, {7.9, 7}, {20, 20}, {50, 20}})
        EXPECT_EQ(DrovaneFlyingRewardsService::CalculateFragments(amount), fragments) << amount;
}

TEST_F(FlyingRewardsTest, TwoFlightsOfOneResourceEachReleaseOnlyTheirOwnAmount) {
    std::vector<double> shown;
    int landed = 0, completed = 0;
    // Records what a counter would show at the moment of each landing. The callbacks hold
    // references to these locals, so both flights must end within the Run below.
    const auto land = [&] {
        ++landed;
        shown.push_back(Amount(eResource::money) - Cached(eResource::money));
    };
    flights->SendRewardFlyingFromUI(eResource::money, 5, 0, 0, land, [&] {
        ++completed;
        // The other flight is still under way: its amount stays out of the counter.
        EXPECT_GT(Cached(eResource::money), 0);
    });
    // The credit precedes the flight: the amount is already 105 while 5 are cached, and a counter
    // still reads 100.
    EXPECT_EQ(Amount(eResource::money), 105);
    EXPECT_EQ(Cached(eResource::money), 5);
    flights->SendRewardFlyingFromUI(eResource::money, 50, 0, 0, land, [&] { ++completed; });
    engine.Run(4);

    // 5 fragments for the first flight and 20, the cap, for the 50 of the second.
    EXPECT_EQ(landed, 25);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Cached(eResource::money), 0);
    // 100 + 5 + 50 is the ceiling. A value above it would mean a flight released more than it had
    // cached; one below 100, that the cache held more than was credited.
    EXPECT_THAT(shown, Each(testing::Le(155)));
    EXPECT_THAT(shown, Each(Ge(100)));
    EXPECT_EQ(shown.back(), 155);
    EXPECT_THAT(engine.Find("Flights").Children(), IsEmpty());
}

TEST_F(FlyingRewardsTest, AFlightThatCannotFlyLeavesNothingCached) {
    int completed = 0;
    flights->SendRewardFlyingFromUI(eResource::xp, 30, 0, 0, nullptr, [&] { ++completed; });
    // The xp reward has a template but no target in the scene. The 30 are credited all the same
    // and nothing stays cached, but the completion callback is not called.
    EXPECT_TRUE(engine.log.Contains("No target found for resource: xp"));
    EXPECT_EQ(Amount(eResource::xp), 30);
    EXPECT_EQ(Cached(eResource::xp), 0);
    EXPECT_EQ(completed, 0);

    // Less than one whole unit has no fragment to fly: it is credited and done at once.
    flights->SendRewardFlyingFromUI(eResource::money, 0.5, 0, 0, nullptr, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Amount(eResource::money), 100.5);
    EXPECT_EQ(Cached(eResource::money), 0);
    EXPECT_THAT(engine.Find("Flights").Children(), IsEmpty());
}

TEST_F(FlyingRewardsTest, TheSenderHearsWhetherTheCreditWasMadeBeforeAnythingFlies) {
    std::vector<bool> credits;
    const auto note = [&](bool credited) { credits.push_back(credited); };
    flights->SendRewardFlyingFromUI(eResource::money, 5, 0, 0, nullptr, nullptr, note);
    flights->SendRewardFlyingFromUI(eResource::wood, 5, 0, 0, nullptr, nullptr, note);
    // The engine is never run in this test, so both answers must have come from within the send
    // calls themselves.
    EXPECT_THAT(credits, testing::ElementsAre(true, false)) << "the economy here has no wood";
}

} // namespace
} // namespace Velkaro::Drovane
