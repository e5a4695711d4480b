#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "survival/screens/widgets/joystick_position_behaviour.h"
#include "survival/screens/widgets/player_widgets.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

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
        for (int frame = 0; frame < 10; ++frame)
            widget->Tick(0.1f);
    }

    void TickFor(float seconds) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f)
            widget->Tick(0.1f);
    }

    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    Ref<PlayerWidget> widget;
};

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
    EXPECT_NEAR(widget->SecondaryHealthValue(), 0.9f, 0.051f);
    TickFor(2);
    EXPECT_FLOAT_EQ(widget->SecondaryHealthValue(), 0.5f);

    player->health = 0.8f;
    widget->Refresh();
    EXPECT_FLOAT_EQ(widget->HealthValue(), 0.8f);
    EXPECT_FLOAT_EQ(widget->SecondaryHealthValue(), 0.8f);
    EXPECT_EQ(engine.Find<Label>("Level").PlainText(), "LV1");
}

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
    widget->Tick(0.01f);
    EXPECT_FLOAT_EQ(widget->XPValue(), 0.1f);
}

TEST_F(PlayerWidgetTest, TheStickShowsFaintAtRestAndNotAtAllWhileOff) {
    auto& stick = engine.Find<JoystickPositionBehaviour>("Stick");
    auto& group = engine.Find<CanvasGroup>("Stick");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
    stick.SetEnableJoystick(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    stick.SetEnableJoystick(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    stick.SetEnableJoystick(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
    EXPECT_FALSE(stick.HasBeenMovedAtLeastOnce());
}

} // namespace
} // namespace Velkaro::Drovane
