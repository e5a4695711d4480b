/*
 * Checks how money found in a level is saved up and paid out when the main menu is entered. The
 * test publishes that event, the cache sends one flight for its whole sum, and HeldFlights keeps
 * the callbacks so that the test picks when the credit, the fragments and the end arrive. The
 * money leaves the cache on a successful credit, not at take-off or landing, and a counting fake
 * shows when the header is refreshed.
 */
#include "survival/economy/money_cache/money_cache_system.h"
#include "survival/types.h"
#include "survival/world/events/events_service.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Fakes;

/// Flights that the test lands: the credit first, then the fragments and the end.
struct HeldFlights : Object, IFlyingRewards {
    struct Flight {
        double amount;
        std::function<void()> onFragment, onComplete;
        CreditListener onCredited;
    };

    // Only stores the callbacks and calls none, so a flight stays in the air until the test runs
    // them, in whatever order it likes or not at all.
    void SendRewardFlyingFromUI(eResource resource, double amount, float, float, std::function<void()> onFragment,
                                std::function<void()> onComplete, CreditListener onCredited) override {
        EXPECT_EQ(resource, eResource::money);
        flights.push_back({amount, std::move(onFragment), std::move(onComplete), std::move(onCredited)});
    }
    void SendRewardFlyingFromWorld(eResource, double, Vec3, std::function<void()>, std::function<void()>,
                                   CreditListener) override {
        ADD_FAILURE() << "money flies from the screen";
    }

    std::vector<double> Amounts() const {
        std::vector<double> amounts;
        for (const Flight& flight : flights)
            amounts.push_back(flight.amount);
        return amounts;
    }

    std::vector<Flight> flights;
};

struct CountingHeader : FakeScreens {
    using FakeScreens::FakeScreens;
    void RefreshHeader() override { ++refreshes; }
    int refreshes = 0;
};

struct MoneyCacheTest : testing::Test {
    MoneyCacheTest() {
        Container& container = engine.GetContainer();
        container.BindInstance(events);
        container.BindInstance(flights).As<IFlyingRewards>();
        container.BindInstance(screens).As<ISurvivalScreens>();
        MoneyCacheModuleInstaller().InstallBindings(container);
        cache = &container.Resolve<IMoneyCacheSystem>();
    }

    // The way the tests set off a payout; the cache has no direct call for it here.
    void EnterMainMenu() { events->Publish(GameplayEvents::MAIN_MENU_ENTERED); }

    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    std::shared_ptr<HeldFlights> flights = std::make_shared<HeldFlights>();
    Journal journal;
    std::shared_ptr<CountingHeader> screens = std::make_shared<CountingHeader>(journal);
    IMoneyCacheSystem* cache = nullptr;
};

TEST_F(MoneyCacheTest, TheLevelsMoneyFliesToTheHeaderAtTheMainMenuAndLeavesTheCacheOnceCredited) {
    cache->AddToCache(5);
    cache->AddToCache(20);
    EXPECT_EQ(cache->Cache(), 25);
    // 5 and 20 go out as one flight of 25, not as one for each addition.
    EnterMainMenu();
    ASSERT_THAT(flights->Amounts(), ElementsAre(25));
    EXPECT_EQ(screens->refreshes, 1);
    EXPECT_EQ(cache->Cache(), 25) << "the server has not answered yet";
    // The 25 is still in the cache, so a pending credit has to block a second flight, or the sum
    // would be sent twice.
    EnterMainMenu();
    EXPECT_THAT(flights->Amounts(), ElementsAre(25)) << "nothing is paid twice while the credit is pending";

    flights->flights[0].onCredited(true);
    EXPECT_EQ(cache->Cache(), 0);
    flights->flights[0].onFragment();
    flights->flights[0].onComplete();
    // One refresh came at take-off, and two more by the time the credit, the fragment and the end
    // were in.
    EXPECT_EQ(screens->refreshes, 3);
}

TEST_F(MoneyCacheTest, AFlightThatNeverEndsIsPaidOnceAndALateEndKeepsTheMoneyFoundSince) {
    cache->AddToCache(10);
    EnterMainMenu();
    flights->flights[0].onCredited(true);
    // The credit has already emptied the cache, so this finds nothing to send even though
    // onComplete never ran.
    EnterMainMenu();
    EXPECT_THAT(flights->Amounts(), ElementsAre(10)) << "the first flight never landed, yet it was paid";

    cache->AddToCache(7);
    // The end of the old flight must not clear the cache, or the 7 found since would be lost.
    flights->flights[0].onComplete();
    EXPECT_EQ(cache->Cache(), 7);
}

TEST_F(MoneyCacheTest, ARefusedCreditKeepsTheMoneyForTheNextMainMenu) {
    cache->AddToCache(12);
    EnterMainMenu();
    // A refusal keeps the 12 and also lifts the block on sending, so the next visit tries the same
    // sum again.
    flights->flights[0].onCredited(false);
    EXPECT_EQ(cache->Cache(), 12);
    EnterMainMenu();
    EXPECT_THAT(flights->Amounts(), ElementsAre(12, 12));
}

TEST_F(MoneyCacheTest, AnEmptyOrClearedCacheFliesNothingAndLeavesTheHeaderAlone) {
    EnterMainMenu();
    cache->AddToCache(9);
    cache->ClearCache();
    // Neither visit has anything to pay: the first comes before money is added, and this one after
    // the 9 was cleared.
    EnterMainMenu();
    EXPECT_THAT(flights->flights, IsEmpty());
    EXPECT_EQ(screens->refreshes, 0);
}

} // namespace
} // namespace Velkaro::Drovane
