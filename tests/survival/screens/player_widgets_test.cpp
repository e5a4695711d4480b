/*
 * Tests the player's on-screen widgets: health and experience bars, the stick, the fade at low
 * health and the counters of carried resources. Each fixture or test loads a small scene from YAML
 * and feeds it from fakes. A test changes a fake value, calls Refresh() to hand it to the widget,
 * and then ticks by hand where a bar moves over time. Passed time is therefore exact and does not
 * depend on a real clock.
 */
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "survival/economy/products/products.h"
#include "survival/screens/widgets/joystick_position_behaviour.h"
#include "survival/screens/widgets/player_widgets.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/economy/support/economy_fakes.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

// Starts with full health, no experience and level 1. Tests write the fields directly and then
// call Refresh().
struct FakePlayer : IPlayerWidgetUIModel {
    float HealthProgress() const override { return health; }
    int PlayerLevel() const override { return level; }
    float XPProgress() const override { return xp; }

    float health = 1, xp = 0;
    int level = 1;
};

class PlayerWidgetTest : public testing::Test {
protected:
    PlayerWidgetTest() {
        // The PlayerWidget entry sets no delay or speed, so the timings expected below are the
        // widget's own defaults. Changing those defaults means changing the numbers in these
        // tests.
        engine.LoadScene(R"(
- name: Player
  RectTransform: {}
  Canvas: {}
  PlayerWidget: {healthBar: Health, healthSecondaryBar: Behind, playerLevelLabel: Level, xpBar: Experience}
  children:
    - {name: Health, template: ui/bar}
    - {name: Behind, template: ui/bar}
    - {name: Experience, template: ui/bar}
    - {name: Level, Label: {}}
- name: Stick
  RectTransform: {anchor: Fill}
  Canvas: {}
  CanvasGroup: {}
  OnScreenStick: {controlPath: stick/left, base: Base, handle: Base/Handle}
  JoystickPositionBehaviour: {stick: ., joystickGroup: .}
  children:
    - {name: Base, RectTransform: {size: 280}, children: [{name: Handle, RectTransform: {size: 120}}]}
)");
        widget = &engine.Find<PlayerWidget>("Player");
        widget->Initialize();
        widget->SetData(player);
        widget->Refresh();
        // A second of frames passes before each test, so the bars begin at rest and not in the
        // middle of their first movement.
        for (int frame = 0; frame < 10; ++frame)
            widget->Tick(0.1f);
    }

    // Advances in frames of 0.1 second and rounds a partial frame up: 0.25 gives three ticks. The
    // small margin absorbs the rounding error of repeated float additions, which could otherwise
    // add one frame too many.
    void TickFor(float seconds) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f)
            widget->Tick(0.1f);
    }

    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    Ref<PlayerWidget> widget;
};

// The first hit comes at 0 s and the second at 0.5 s. At 1.4 s the bar behind is still full,
// although more than a second has passed since the first hit, so the second hit must have
// restarted the wait.
TEST_F(PlayerWidgetTest, TheBarBehindWaitsAfterEachHitThenCatchesUpWhileARiseMovesBothAtOnce) {
    player->health = 0.6f;
    widget->Refresh();
    EXPECT_FLOAT_EQ(widget->HealthValue(), 0.6f);
    TickFor(0.5f);
    player->health = 0.5f;
    widget->Refresh();
    TickFor(0.9f);
    EXPECT_FLOAT_EQ(widget->SecondaryHealthValue(), 1);
    // The second hit waits its full second, then the bar falls by half a bar a second.
    TickFor(0.3f);
    // 1.2 s after the second hit the bar has been falling for 0.2 s, at 0.5 a second: 1 - 0.1 =
    // 0.9. One frame moves it by 0.05, so the tolerance allows for a wait that ends one frame
    // earlier or later.
    EXPECT_NEAR(widget->SecondaryHealthValue(), 0.9f, 0.051f);
    // The remaining way down takes at most 0.8 s. The extra time shows that the bar stops at the
    // health value and does not run past it.
    TickFor(2);
    EXPECT_FLOAT_EQ(widget->SecondaryHealthValue(), 0.5f);

    player->health = 0.8f;
    widget->Refresh();
    // No tick separates the refresh from these checks, so a rise has to set both bars inside
    // Refresh() itself.
    EXPECT_FLOAT_EQ(widget->HealthValue(), 0.8f);
    EXPECT_FLOAT_EQ(widget->SecondaryHealthValue(), 0.8f);
    EXPECT_EQ(engine.Find<Label>("Level").PlainText(), "LV1");
}

// Half a second fills 0.25, which is half a bar a second. One more second would reach 0.75, but
// the bar stops at its target of 0.5.
TEST_F(PlayerWidgetTest, ExperienceFillsAtItsSpeedAndDropsAtOnceAfterALevelUp) {
    player->xp = 0.5f;
    widget->Refresh();
    TickFor(0.5f);
    EXPECT_NEAR(widget->XPValue(), 0.25f, 1e-4f);
    TickFor(1);
    EXPECT_FLOAT_EQ(widget->XPValue(), 0.5f);
    player->xp = 0.1f;
    player->level = 2;
    widget->Refresh();
    // At the filling speed this short frame could move the bar by 0.005 at most. Reaching 0.1 from
    // 0.5 shows that a drop is not animated.
    widget->Tick(0.01f);
    EXPECT_FLOAT_EQ(widget->XPValue(), 0.1f);
}

TEST_F(PlayerWidgetTest, TheStickShowsFaintAtRestAndNotAtAllWhileOff) {
    auto& stick = engine.Find<JoystickPositionBehaviour>("Stick");
    auto& group = engine.Find<CanvasGroup>("Stick");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
    stick.SetEnableJoystick(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // Switching off twice must not make the widget take the alpha of 0 for its resting value. If
    // it did, switching on again would leave the stick invisible instead of at 0.4.
    stick.SetEnableJoystick(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    stick.SetEnableJoystick(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
    // Switching the stick on and off does not count as moving it.
    EXPECT_FALSE(stick.HasBeenMovedAtLeastOnce());
}

// Health is 0, so in "Shadowed" the threshold 0.5 is too high and the first entry with 0 gives
// 0.2. The later entry with the same threshold is not reached, so the order of the list matters.
TEST(HealthFeedbackWidgetTest, TheFirstThresholdAtOrBelowTheHealthChoosesTheFadeAndNoneLeavesIt) {
    Fakes::Journal journal;
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    engine.GetContainer().BindInstance(std::make_shared<Fakes::FakeCharacters>(journal)).As<ICharactersSystem>();
    // Without a player the health is taken as 0 of 100.
    engine.LoadScene(R"(
- name: Shadowed
  RectTransform: {}
  CanvasGroup: {}
  HealthFeedbackWidget: {fadeContainer: ., thresholds: [{Threshold: 0.5, Alpha: 0}, {Threshold: 0, Alpha: 0.2}, {Threshold: 0, Alpha: 0.7}]}
- name: Unmatched
  RectTransform: {}
  CanvasGroup: {}
  HealthFeedbackWidget: {fadeContainer: ., thresholds: [{Threshold: 0.25, Alpha: 0.35}]}
)");
    // Refreshes before reading, so the alpha returned is the one the widget settled on for the
    // current health.
    const auto fade = [&](std::string_view name) {
        engine.Find<HealthFeedbackWidget>(name).Refresh();
        return engine.Find<CanvasGroup>(name).Alpha();
    };
    EXPECT_FLOAT_EQ(fade("Shadowed"), 0.2f);
    // The only threshold, 0.25, lies above the health of 0, so nothing matches. Setting the fade
    // beforehand tells "left alone" apart from the entry's 0.35. The 1.5 is limited to 1, and the
    // log shows the limited value.
    engine.Find<HealthFeedbackWidget>("Unmatched").SetFade(1.5f);
    EXPECT_FLOAT_EQ(fade("Unmatched"), 1);
    EXPECT_TRUE(engine.log.Contains("#Debug# Applying 1 to health feedback"));
}

class PlayerResourcesWidgetTest : public testing::Test {
protected:
    PlayerResourcesWidgetTest() {
        // Berries and meat both become food; the axe turns into nothing.
        Assets::Mount("settings/ProductSettings.yaml", R"(
Products:
  - {Id: wood, _hasCurrencyAssociated: true, _currencyAssociated: wood}
  - {Id: axe}
  - {Id: scraps, _hasCurrencyAssociated: true, _currencyAssociated: scraps}
  - {Id: berries, _hasCurrencyAssociated: true, _currencyAssociated: food}
  - {Id: meat, _hasCurrencyAssociated: true, _currencyAssociated: food}
)");
        // Berries and meat stay without a picture, so the tests also cover counters that have none
        // to show. The axe gets one, yet it has no currency and so must not get a counter.
        for (const auto& product : ProductSettings::GetSettings()->Products)
            if (product->Id != "berries" && product->Id != "meat")
                product->ProductSprite = std::make_shared<Engine::Sprite>();
        ProductsModuleInstaller().InstallBindings(engine.GetContainer());
        // Has to be bound before the widget's model is created below, since the model is built
        // from this container.
        engine.GetContainer().BindInstance(resources).As<Prototype::IResourcesSystem>();
        engine.LoadScene(R"(
- name: Carried
  RectTransform: {}
  PlayerResourcesWidget: {resourceWidgetsPool: Counters}
  children:
    - {name: Counters, RectTransform: {}, ResourceWidgetsPool: {template: ../Template, initialSize: 1}}
    - name: Template
      active: false
      RectTransform: {}
      Drovane.ResourceWidget: {resourceIcon: Icon, amountLabel: Amount}
      children:
        - {name: Icon, RectTransform: {}, Image: {}}
        - {name: Amount, RectTransform: {}, Label: {}}
)");
        widget = &engine.Find<PlayerResourcesWidget>("Carried");
        widget->Initialize();
        widget->SetData(engine.GetContainer().Create<PlayerResourcesWidgetUIModel>());
    }

    /// Each counter as its count, with "*" when it shows a picture.
    std::vector<std::string> Counters() const {
        std::vector<std::string> counters;
        // Reads the labels and icons as a player would see them, not the model. The star needs
        // both an active icon and a sprite in it.
        for (ResourceWidget* counter : widget->Pool()->Widgets()) {
            const SceneObject& icon = *counter->Owner().Find("Icon");
            counters.push_back(counter->Owner().Find("Amount")->GetComponent<Label>()->Text() +
                               (icon.IsActiveSelf() && icon.GetComponent<Image>()->GetSprite() ? "*" : ""));
        }
        return counters;
    }
    bool Shown() const { return widget->Pool()->Owner().IsActiveSelf(); }

    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterSurvivalTypes(types); }};
    std::shared_ptr<Fakes::FakeResources> resources = std::make_shared<Fakes::FakeResources>();
    // These references point to resources owned by the fake system, so that member has to be
    // declared first. Tests set amounts through them, and all begin at 0.
    Fakes::FakeResource& wood = resources->Add("wood", 0);
    Fakes::FakeResource& scraps = resources->Add("scraps", 0);
    Fakes::FakeResource& food = resources->Add("food", 0);
    Ref<PlayerResourcesWidget> widget;
};

// Order follows the product list: wood, then berries and meat. The axe is left out for want of a
// currency, and scraps because none are held.
TEST_F(PlayerResourcesWidgetTest, ACounterForEachProductWhoseResourceIsHeldInTheCataloguesOrder) {
    widget->Refresh();
    EXPECT_TRUE(Counters().empty());
    EXPECT_FALSE(Shown());

    wood.amount = 3.9;
    food.amount = 2;
    widget->Refresh();
    // Whole units only; the two goods that become food count it twice; food has no product of its own to show.
    EXPECT_THAT(Counters(), testing::ElementsAre("3*", "2", "2"));
    EXPECT_TRUE(Shown());

    // A rebuild reuses the counters and drops what is no longer held.
    wood.amount = 0;
    scraps.amount = 12;
    food.amount = 0;
    widget->Refresh();
    // Three counters shrink to one here. The one that remains must show the count and picture of
    // scraps, with nothing left over from its earlier use.
    EXPECT_THAT(Counters(), testing::ElementsAre("12*"));
    scraps.amount = 0;
    widget->Refresh();
    EXPECT_TRUE(Counters().empty());
    EXPECT_FALSE(Shown());
}

} // namespace
} // namespace Velkaro::Drovane
