/*
 * Checks what the HUD shows against what the city holds: resource readouts, flying rewards, the
 * build button's alert, zone statistics, a zone card and the texts for locks and values. The tests
 * share a fixture that starts a full city engine and counts finished rewards. Amounts change at
 * once, while animations and flights move on when the test runs the city, so a check placed before
 * a run sees the state in between.
 */
#include "city/screens/hud/resource_ui_models.h"
#include "city/screens/kit/attribute_ui_model.h"
#include "city/screens/kit/localization_utils.h"
#include "city/screens/kit/stat_widget.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/kit/zone_progress_widget.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/attributes/attribute.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/ui/label.h"
#include "modules/statistics/statistics.h"
#include "tests/city/support/city_engine.h"
#include "tests/engine/support/test_finger.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

// A fresh fixture is made for each test, so the city and the count of completed rewards start
// anew.
class HudTest : public testing::Test {
protected:
    static FlyingRewardsService& Rewards() { return *FlyingRewardsService::Instance(); }

    // Starts the reward at a fixed screen point. The callback raises the fixture's counter, which
    // shows both that a reward finished and that it did so once.
    void Send(eResource resource, double amount) {
        Rewards().SendRewardFlyingFromUI(resource, amount, {200, 300}, {Unowned, [this] { ++completed; }});
    }
    std::string Readout(const std::string& name) { return city.Find<Label>(name + "/Value").PlainText(); }

    // The limits for FARM are 1, 1 and 3 by town hall tier, so after one farm the next rank that
    // allows more is 3. The lock text test relies on this.
    Testing::CityEngine city{{.gameData = R"({"zones": {"FARM": {"maxPerTownhallTier": [1, 1, 3]}}})"}};
    int completed = 0;
};

TEST_F(HudTest, ARewardIsOwnedAtOnceAndItsReadoutCatchesUp) {
    city.Build("MARKET", {0, 0});
    city.Resource(eResource::MONEY).Set(100);
    Send(eResource::MONEY, 300);
    // The whole 300 is owned before any time has passed, while the readout still shows the old
    // 100.
    EXPECT_EQ(city.Amount(eResource::MONEY), 400);
    EXPECT_EQ(Readout("Stores/Money"), "100 (+10)");

    // The 300 arrives in parts, so the readout must pass through 200. One that jumped straight to
    // 400 would never meet this condition.
    EXPECT_TRUE(city.RunUntil([&] { return Readout("Stores/Money") == "200 (+10)"; }));
    EXPECT_TRUE(city.RunUntil([&] { return completed == 1; }));
    EXPECT_EQ(Readout("Stores/Money"), "400 (+10)");
}

TEST_F(HudTest, FragmentsFollowTheShareOfTheCapacity) {
    // Pairs of amount and expected fragments. The count grows more slowly than the amount: 5 units
    // fly as 5 pieces, 50 units as 15.
    const std::pair<double, int> food[] = {{1, 1}, {4, 3}, {5, 5}, {10, 8}, {30, 10}, {50, 15}};
    for (const auto& [amount, fragments] : food)
        EXPECT_EQ(Rewards().CalculateFragments(eResource::FOOD, amount), fragments) << amount;
    // Population flies one piece per whole unit, so 7.9 gives 7. Half a unit would round down to
    // none and is raised to 1.
    EXPECT_EQ(Rewards().CalculateFragments(eResource::POPULATION, 7.9), 7);
    EXPECT_EQ(Rewards().CalculateFragments(eResource::POPULATION, 0.5), 1);
}

TEST_F(HudTest, WhatCannotFlyIsPaidShownAndCompletedAtOnce) {
    Send(eResource::INNOVATION, 2);
    EXPECT_EQ(city.Amount(eResource::INNOVATION), 2);
    EXPECT_EQ(completed, 1);

    // Starting from zero, the readout of 2 can come from this reward alone. The missing template
    // is logged as an error, yet the reward is still paid, shown and completed, which brings the
    // running count to 2.
    city.Resource(eResource::BUILDER).Set(0);
    Send(eResource::BUILDER, 2);
    EXPECT_THAT(city.log.Take(LogLevel::Error), Contains(HasSubstr("No reward template")));
    EXPECT_EQ(Readout("Standing/Builders"), "2");
    EXPECT_EQ(completed, 2);
}

TEST_F(HudTest, TheBuildButtonCallsWhileSomethingIsAffordableAndOpensItsMenu) {
    const SceneObject& alert = city.Find("BuildButton/Body/Alert");
    EXPECT_TRUE(alert.IsActiveSelf());
    city.Resource(eResource::MONEY).Set(0);
    EXPECT_FALSE(alert.IsActiveSelf());
    city.Resource(eResource::MONEY).Set(500);
    EXPECT_TRUE(alert.IsActiveSelf());

    Testing::TestFinger(city).Tap("BuildButton");
    city.Run(0.6);
    EXPECT_EQ(UISystem::Instance()->MenuStackList(), "BuildMenu");
    // While the build menu is open the alert keeps its last state, so it stays lit with no money
    // left. Closing the menu brings it up to date.
    city.Resource(eResource::MONEY).Set(0);
    EXPECT_TRUE(alert.IsActiveSelf());
    UISystem::Instance()->HideTopMostMenu();
    city.Run(0.8);
    EXPECT_FALSE(alert.IsActiveSelf());
}

TEST_F(HudTest, FinishedZonesAreCounted) {
    city.Build("MARKET", {0, 0});
    city.Build("MARKET", {1, 0});
    // This market is still under construction, so the counters must stay at 2.
    city.Place("MARKET", {2, 0});
    for (const char* id : {"MARKET_BUILT", "MARKET_LVL_1_BUILT", "MARKET_TIER_1_BUILT"})
        EXPECT_EQ(city.Resolve<Prototype::IStatisticsSystem>().GetInt(id, Prototype::eStatisticScope::MAP), 2) << id;
}

TEST_F(HudTest, AZoneCardLevelsItsZoneWhileThatIsAffordable) {
    // Labels the test does not read all point at one object, Other. The level button gets a sound
    // of its own so that accepted taps can be counted, and the additive load keeps the city
    // running beside the card.
    city.LoadScene(R"(
- template: ui/screen
  Canvas: {sortingLayer: Overlay}
  name: Card
  ZoneProgressWidget: {title: Other, levelLabel: Other, levelUpPriceLabel: Other, progressLabel: Progress/Caption,
    progressBar: Progress, levelUpButton: Up, unbuiltTab: Unbuilt, builtTab: Built, maxTab: Max}
  children:
    - {name: Other, Label: {}}
    - {name: Progress, template: ui/bar}
    - {name: Up, template: ui/button, SoundOnClick: {soundName: building_moved}}
    - {name: Unbuilt}
    - {name: Built}
    - {name: Max})",
                   LoadMode::Additive);
    auto& card = city.Find<ZoneProgressWidget>("/Card");
    card.Initialize();
    card.SetData(&city.Build("MARKET", {0, 0}));

    // The first pass can pay and brings the caption to 2/9. The second has no money, so its tap
    // must change nothing.
    for (const double money : {1000, 0}) {
        city.Resource(eResource::MONEY).Set(money);
        // Tick lets the card see the new amount before the tap, and Refresh updates the caption
        // before it is read.
        card.Tick(0);
        Testing::TestFinger(city).Tap("Card/Up");
        card.Refresh();
        EXPECT_EQ(city.Find<Label>("Card/Progress/Caption").Text(), "2/9");
    }
    EXPECT_EQ(std::ranges::count(city.Sounds().played, "building_moved"), 1);
}

TEST_F(HudTest, LockTextsNameWhatIsMissing) {
    const auto farm = city.Resolve<IKelmZonesSystem>().FindKelmStaticModel("FARM");
    city.Build("FARM", {0, 0});
    EXPECT_THAT(LocalizationUtils::Instance()->GetZoneCountLockedByTownhallLabel(*farm), EndsWith(" 3"));
    // The city has none of the two deer asked for, hence x0/2. A requirement of 0 must add nothing
    // after them.
    EXPECT_THAT(LocalizationUtils::Instance()->GetFeatureRequirementsLabel({{"DEER", 2}, {"FOREST", 0}}),
                EndsWith("<sprite name=\"feature_deer\">x0/2 "));
}

TEST_F(HudTest, ValuesAreWrittenByTheirKind) {
    const auto attribute = std::make_shared<Attribute>("MONEY_GENERATION", 0);
    const auto modifier = [&](eAttributeModifierType type, double value) {
        return AttributeModifierUIModel(attribute, std::make_shared<AttributeModifier>("id", type, value)).Value();
    };
    // Zero still gets a plus sign, and a colour of its own.
    EXPECT_EQ(AttributeUIModel(attribute).Value(), "<color=#D9D0BF>+0</color>");
    // Modifiers write a fraction as a percentage with two decimals, while the DODGE stat below is
    // written without any.
    EXPECT_EQ(modifier(eAttributeModifierType::ADD_PERCENTAGE, 0.25), "+25.00%");
    EXPECT_EQ(modifier(eAttributeModifierType::SUBSTRACT_FLAT, 3), "-3");
    EXPECT_EQ(modifier(eAttributeModifierType::MULTIPLIER, 2), "x2");
    EXPECT_EQ(StatUIModel(eStat::ATTACK, 1500).Value(), "+1,500");
    EXPECT_EQ(StatUIModel(eStat::DODGE, 0.15f).Value(), "+15%");
}

/// A store without room, which the game data has no way to say.
class ZeroCapacity : public Prototype::ResourceController {
public:
    using ResourceController::ResourceController;
    // Takes away the capacity that the slider's share is measured against.
    double MaxAmount() const override { return 0; }
};

TEST_F(HudTest, ABarWithNothingToMeasureAgainstIsEmpty) {
    // The aliasing constructor with an empty owner makes a pointer that deletes nothing. The model
    // belongs to the city's own store, so the city must outlive this one.
    const auto definition = std::shared_ptr<const Prototype::IResourceStaticModel>(
        std::shared_ptr<void>(), &city.Resource(eResource::MONEY).StaticModel());
    ZeroCapacity store(definition);
    EXPECT_EQ(city.Resolve<Container>().Create<ResourceWidgetUIModel>(&store, false)->SliderValue(), 0);
}

} // namespace
} // namespace Velkaro::Kelm
