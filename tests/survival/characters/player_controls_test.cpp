/*
 * Drives four player-facing components directly and checks what each reports: camera zoom,
 * navigator speed, stamina bar and health bar. Every test builds its own engine, so no state
 * passes from one to the next. The navigator and the two bars come from small scenes written as
 * text and are found again by object name or path, so a name in the scene and its lookup must
 * change together. The two local fakes stand in for the effects service and the character that the
 * navigator works with.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera_rig.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/camera/player_camera_controller.h"
#include "survival/characters/effects/character_effects_service.h"
#include "survival/characters/player/player_controls.h"
#include "survival/characters/player/player_progress.h"
#include "survival/types.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using Testing::TestEngine;

TEST(PlayerCamera, PullsBackAlongItsAxisByTheZoomAndClampsIt) {
    TestEngine engine{RegisterSurvivalTypes};
    SceneObject& rig = SceneObject::Create("camera");
    rig.GetTransform().SetPosition(Vec3(0, 10, -10));
    rig.GetTransform().SetRotation(LookRotation(Vec3(0, -0.6f, 0.8f)));
    auto& follow = rig.AddComponent<FollowCamera>();
    auto& camera = rig.AddComponent<PlayerCameraController>();

    // The offsets at zoom 0 and 1 differ by (0, -3, 4), which is five times the forward vector (0,
    // -0.6, 0.8): full zoom moves the camera 5 units along its view. The entry 1.7 expects the
    // same offset as 1.
    const std::vector<std::pair<float, Vec3>> zooms{
        {0, Vec3(0, 11, -18)}, {1, Vec3(0, 8, -14)}, {1.7f, Vec3(0, 8, -14)}};
    for (const auto& [zoom, offset] : zooms) {
        camera.SetZoom(zoom);
        EXPECT_NEAR(glm::distance(follow.offset, offset), 0, 1e-4) << zoom;
    }
    EXPECT_FLOAT_EQ(camera.ZoomFactor(), 1);
    // Starting from the middle shows the lower limit too: a change of -3 from 0.5 has to stop at
    // 0.
    camera.SetZoom(0.5f);
    camera.ApplyZoom(-3);
    EXPECT_FLOAT_EQ(camera.ZoomFactor(), 0);

    // Without the input lead the stick never moves it.
    camera.ApplyInputOffset(Vec3(1, 0, 0));
    // The zoom was left at 0 above, so the expected offset is the one listed for zoom 0.
    EXPECT_NEAR(glm::distance(follow.offset, Vec3(0, 11, -18)), 0, 1e-4);
}

// The test keeps a pointer to the bound instance, so writing to multiplier changes what the
// navigator reads on its next move.
struct NoEffects : Object, ICharacterEffectsService {
    float GetTimescaleFactor() const override { return 1; }
    float GetSpeedMultiplier(int) const override { return multiplier; }
    float multiplier = 1;
};

// The parts are null and the trigger calls are empty. The action flag starts true and only
// CancelAction clears it, so a false flag proves that the navigator cancelled the action.
struct Player : Fakes::MockCharacter, IDrovanePlayerCharacterController {
    const IDrovanePlayerStaticModel* PlayerStaticModel() const override { return nullptr; }
    IDrovanePlayerCharacterNavigator* PlayerNavigator() const override { return nullptr; }
    IDrovanePlayerCharacterLeveling* Leveling() const override { return nullptr; }
    IDrovanePlayerCharacterStamina* Stamina() const override { return nullptr; }
    bool IsInAction() const override { return inAction; }
    void BindTrigger(TriggerBehaviour&) override {}
    void UnbindTrigger(TriggerBehaviour&) override {}
    void CancelAction() override { inAction = false; }
    bool inAction = true;
};

TEST(DrovanePlayerNavigator, AnyStickMovesAtTheFullSpeedOfItsStateTimesTheEffects) {
    TestEngine engine{RegisterSurvivalTypes};
    auto effects = std::make_shared<NoEffects>();
    engine.GetContainer().BindInstance(effects).As<ICharacterEffectsService>();
    engine.LoadScene(R"(
- name: Player
  Rigidbody: {useGravity: false}
  DrovanePlayerCharacterNavigator:
    stateSetups: [{State: Idle, MaxSpeed: 0}, {State: Walking, MaxSpeed: 2}, {State: Running, MaxSpeed: 5}]
  children: [{name: Model}]
)");
    auto& navigator = engine.Find<DrovanePlayerCharacterNavigator>("Player");
    // NiceMock silences the warnings for mocked calls that the test sets no expectation on.
    testing::NiceMock<Player> player;
    // The qualified name selects the base class's Initialize, here without an events listener. The
    // second call then hands over the player.
    navigator.PlayerCharacterNavigator::Initialize(nullptr);
    navigator.Initialize(player);

    // A stick length of 0.1 still gives the full walking speed of 2, so the length of the input
    // does not scale the speed.
    navigator.MoveTo(Vec3(0.1f, 0, 0));
    EXPECT_EQ(navigator.CurrentState(), DrovanePlayerCharacterNavigator::eState::Walking);
    EXPECT_FLOAT_EQ(navigator.CurrentSpeed(), 2);
    EXPECT_FALSE(player.inAction) << "moving leaves the action";
    navigator.SetIsRunning(true);
    effects->multiplier = 0.5f;
    // Running at 5 with the multiplier 0.5 gives 2.5. The body has that velocity straight after
    // MoveTo, with no engine step between.
    navigator.MoveTo(Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(navigator.CurrentSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(navigator.Rigidbody()->Velocity().z, 2.5f);
    navigator.SetIsRunning(false);
    navigator.MoveTo(Vec3(0));
    EXPECT_EQ(navigator.CurrentState(), DrovanePlayerCharacterNavigator::eState::Idle);
    EXPECT_FLOAT_EQ(navigator.CurrentSpeed(), 0);
}

TEST(StaminaBar, HidesWhenFullAndItsTrailWaitsASecondThenFollowsAtFiveASecond) {
    TestEngine engine{RegisterSurvivalTypes};
    engine.LoadScene(R"(
- name: Bar
  RectTransform: {size: [200, 20]}
  Canvas: {}
  StaminaDisplay: {primarySlider: Primary, delayedSlider: Trail}
  children:
  - {name: Primary, RectTransform: {size: [200, 20]}, Slider: {}}
  - {name: Trail, RectTransform: {size: [200, 20]}, Slider: {}}
)");
    auto& bar = engine.Find<StaminaDisplay>("Bar");
    auto& trail = engine.Find<Slider>("Bar/Trail");
    bar.Initialize(100);
    EXPECT_FALSE(bar.IsVisible());
    bar.ConsumeStamina(20);
    EXPECT_TRUE(bar.IsVisible());
    // After 0.9 seconds the one-second wait is still on, so the trail stays at 100 while the
    // stamina is at 80.
    engine.Run(0.9);
    EXPECT_FLOAT_EQ(trail.Value(), 100);
    engine.Run(1.1);
    // Two seconds have passed in all: one of waiting and one of falling at 5 a second, so 100
    // becomes 95. The tolerance covers the frame in which the fall begins.
    EXPECT_NEAR(trail.Value(), 95, 0.2f);
    bar.RecoverStamina(20);
    EXPECT_FALSE(bar.IsVisible());
    // The trail stood near 95 and needs one step to reach 100, with no wait on the way up.
    engine.Step();
    EXPECT_FLOAT_EQ(trail.Value(), 100) << "a rise takes the trail along at once";
}

TEST(HealthBar, ShowsTheLookOfItsThresholdAndReadsCurrentOverMax) {
    TestEngine engine{RegisterSurvivalTypes};
    engine.LoadScene(R"(
- name: Bar
  RectTransform: {size: [200, 20]}
  Canvas: {}
  CharacterProgressBar: {useThresholds: true, warningThreshold: 0.25, criticalThreshold: 0.1}
  children:
  - {name: Normal, RectTransform: {}, CharacterProgressBar_DefaultState: {State: Normal, label: Text}, children: [{name: Text, RectTransform: {}, Label: {}}]}
  - {name: Warning, RectTransform: {}, CharacterProgressBar_DefaultState: {State: Warning}}
  - {name: Critical, RectTransform: {}, CharacterProgressBar_DefaultState: {State: Critical}}
)");
    auto& bar = engine.Find<CharacterProgressBar>("Bar");
    bar.SetProgress(70, 100);
    EXPECT_FLOAT_EQ(bar.Progress(), 0.7f);
    EXPECT_EQ(engine.Find<Label>("Bar/Normal/Text").Text(), "70/100");
    // Both thresholds include their own value: 25 of 100 is already Warning and 10 is already
    // Critical, while 26 is Normal. Ending on 26 also checks the way back from Critical.
    const std::vector<std::pair<float, std::string>> looks{{25, "Warning"}, {10, "Critical"}, {26, "Normal"}};
    for (const auto& [current, shown] : looks) {
        bar.SetProgress(current, 100);
        // Checking all three children each time shows that the earlier look was switched off, not
        // just that the new one came on.
        for (const std::string name : {"Normal", "Warning", "Critical"})
            EXPECT_EQ(engine.Find("Bar/" + name).IsActiveSelf(), name == shown) << current << " " << name;
    }
    bar.SetProgress(0, 100);
    EXPECT_EQ(bar.CurrentState(), CharacterProgressBar::States::Critical);
}

} // namespace
} // namespace Velkaro::Drovane
