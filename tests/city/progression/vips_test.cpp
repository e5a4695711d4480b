/*
 * Follows a visitor through its cycle: it waits out a delay, shows a button while active, and goes
 * back to waiting after being paid for, sent away or left alone. The data defines a single visitor
 * with narrow time ranges, so arrivals can be awaited with a short limit. Most steps compare the
 * controller's state with the button on screen, which may follow a little later.
 */
#include "city/progression/vips/vips_system.h"
#include "city/screens/kit/ui_system.h"
#include "tests/city/support/city_engine.h"
#include "tests/engine/support/test_finger.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A visitor who comes after eight to nine seconds, stays for a minute and brings a minute of money.
std::string VisitorOf(std::string_view resource) {
    // Doubled braces come out as single ones in the JSON, and the lone pair takes the resource.
    // Equal reward bounds make the payout certain.
    return fmt::format(R"({{"vips": {{"VIP": {{"id": "VIP", "resource": "{}", "delay_min": 8, "delay_max": 9,
        "reward_min": 60, "reward_max": 60}}}}, "globals": {{"VIP_LIFE_TIME": {{"id": "VIP_LIFE_TIME", "value": "60"}}}}}})",
                       resource);
}

class VipsTest : public testing::Test {
protected:
    // The filter accepts every visitor, and at(0) is the single one in the data.
    IVipController& Visitor() {
        return *city.Resolve<IVipsSystem>().GetVips([](const auto&) { return true; }).at(0);
    }
    // Twelve seconds leave room beyond the longest delay of nine. The button is watched rather
    // than the state, so this also proves that the screen has caught up.
    bool Arrived() {
        return city.RunUntil([this] { return city.Find("VipButton").IsActiveInHierarchy(); }, 12);
    }
    void TapAndSettle(std::string_view name) {
        finger.Tap(name);
        city.Run(0.6);
    }

    Testing::CityEngine city{{.gameData = VisitorOf("MONEY")}};
    Testing::TestFinger finger{city};
};

TEST_F(VipsTest, AVisitorArrivesAndIsPaidForWithGems) {
    city.Build("MARKET", {0, 0});
    city.PassTurns();
    ASSERT_TRUE(Arrived());
    EXPECT_EQ(Visitor().State(), eVipState::ACTIVE);
    const double gems = city.Amount(eResource::GEMS);
    const double money = city.Amount(eResource::MONEY);

    TapAndSettle("VipButton");
    ASSERT_EQ(UISystem::Instance()->MenuStackList(), "VipMenu");
    // A minute is twelve turns of the market's ten.
    EXPECT_EQ(Visitor().Amount(), 120);
    TapAndSettle("VipGemsButton");
    // The gems are spent on the server.
    ASSERT_TRUE(city.RunUntil([&] { return city.Amount(eResource::GEMS) == gems - 10; }));
    EXPECT_EQ(city.Amount(eResource::MONEY), money + 120);
    EXPECT_EQ(Visitor().State(), eVipState::DELAYED);
    EXPECT_TRUE(city.RunUntil([&] { return !city.Find("VipButton").IsActiveInHierarchy(); }, 2));
}

TEST_F(VipsTest, AVisitorSentAwayBringsNothingAndComesBackLater) {
    ASSERT_TRUE(Arrived());
    // Still there after another menu has hidden the heads-up display.
    TapAndSettle("BuildButton");
    TapAndSettle("BuildMenu/Panel/CloseButton");
    EXPECT_TRUE(Arrived());
    const double money = city.Amount(eResource::MONEY);
    TapAndSettle("VipButton");
    // Closing the menu without paying counts as sending the visitor away, and a new delay begins.
    TapAndSettle("VipMenu/Panel/CloseButton");
    EXPECT_EQ(city.Amount(eResource::MONEY), money);
    EXPECT_EQ(Visitor().State(), eVipState::DELAYED);
    EXPECT_TRUE(Arrived());
}

TEST_F(VipsTest, AVisitorLeftAloneLeavesWhenItsTimeIsUp) {
    ASSERT_TRUE(Arrived());
    city.Run(30);
    // Thirty of sixty seconds leave half. The tolerance of 0.05 is three seconds, for the time
    // between the arrival and the moment the button was seen.
    EXPECT_NEAR(Visitor().ActiveTimeRemainingPercentage(), 0.5, 0.05);
    EXPECT_EQ(Visitor().State(), eVipState::ACTIVE);

    // Together with the first 30 this makes 61 seconds, just past the stay of 60.
    city.Run(31);
    EXPECT_TRUE(city.log.Contains("#VIPS# vip with id = MONEY timed out"));
    EXPECT_EQ(Visitor().State(), eVipState::DELAYED);
    EXPECT_TRUE(city.RunUntil([&] { return !city.Find("VipButton").IsActiveInHierarchy(); }, 2));
}

// A visitor with the resource NONE makes the claim throw. The exception must end up in the log,
// and the state must still move on, or the visitor would stay active after a failed claim.
TEST(Vips, AClaimThatFailsIsLoggedAndStillSeesTheVisitorOff) {
    Testing::CityEngine city({.gameData = VisitorOf("NONE")});
    IVipController& visitor = *city.Resolve<IVipsSystem>().GetVips([](const auto&) { return true; }).at(0);
    ASSERT_TRUE(city.RunUntil([&] { return visitor.State() == eVipState::ACTIVE; }, 12));
    city.log.Take(LogLevel::Error);
    visitor.Claim();
    EXPECT_FALSE(city.log.Take(LogLevel::Exception).empty());
    EXPECT_EQ(visitor.State(), eVipState::DELAYED);
}

} // namespace
} // namespace Velkaro::Kelm
