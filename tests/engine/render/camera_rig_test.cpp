/*
 * Loads small YAML scenes into a test engine and checks in what order cameras draw and how a
 * camera trails a target. The drawing test edits one camera stack in steps, so an expected order
 * builds on the edits before it. The following test moves the target, steps the engine and reads
 * the eye's transform, since the follower catches up during a step.
 */
#include "engine/core/error.h"
#include "engine/render/camera_rig.h"
#include "engine/render/frame_plan.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

struct CameraRigTest : testing::Test {
    CameraRigTest() { Screen::SetSize({200, 200}); }

    Names DrawOrder() {
        plan.Build();
        Names names;
        for (const ViewPlan& view : plan.Views())
            names.push_back(view.camera->Owner().Name());
        return names;
    }

    Testing::TestEngine engine;
    FramePlan plan;
};

TEST_F(CameraRigTest, OverlaysDrawRightAfterTheirBaseInStackOrder) {
    engine.LoadScene(R"(
- {name: World, Camera: {depth: 0}, CameraStack: {}}
- {name: Camp, Camera: {depth: -5}}
- {name: Hud, Camera: {depth: 10}}
- {name: Map, Camera: {depth: 5}}
- {name: Far, Camera: {depth: 3}}
)");
    CameraStack& stack = engine.Find<CameraStack>("World");
    Camera& camp = engine.Find<Camera>("Camp");
    Camera& hud = engine.Find<Camera>("Hud");
    EXPECT_THAT(DrawOrder(), ElementsAre("Camp", "World", "Far", "Map", "Hud"));

    // Nothing to go after: the first place in an empty stack is 0.
    EXPECT_THROW(stack.Insert(1, camp), Error);
    stack.Add(hud);
    stack.Insert(1, camp);
    // The stack is now Far, Hud, Camp. Overlays follow World in that order and their own depths no
    // longer count: Camp draws last of the three despite its -5.
    stack.Insert(0, engine.Find<Camera>("Far"));
    EXPECT_THAT(DrawOrder(), ElementsAre("World", "Far", "Hud", "Camp", "Map"));
    // Hud is already in the stack and World is its base, so neither may be inserted.
    for (Camera* wrong : {&hud, &engine.Find<Camera>("World")})
        EXPECT_THROW(stack.Insert(1, *wrong), Error);
    EXPECT_THROW(stack.Insert(4, engine.Find<Camera>("Map")), Error);
    EXPECT_EQ(stack.Overlays().size(), 3u);

    stack.Remove(camp);
    // Taking out a camera that has already left changes nothing; Camp is back at its own depth.
    stack.Remove(camp);
    hud.SetEnabled(false);
    EXPECT_THAT(DrawOrder(), ElementsAre("Camp", "World", "Far", "Map"));
    hud.SetEnabled(true);
    Destroy(&engine.Find("Far"));
    // Destroy() needs this step to take effect, which also drops Far from the overlays.
    engine.Step();
    EXPECT_THAT(DrawOrder(), ElementsAre("Camp", "World", "Hud", "Map"));
    EXPECT_EQ(stack.Overlays().size(), 1u);

    // Overlays go with their base.
    engine.Find<Camera>("World").SetEnabled(false);
    EXPECT_THAT(DrawOrder(), ElementsAre("Camp", "Map"));
}

TEST_F(CameraRigTest, AFollowCameraKeepsItsOffsetAndStaysWhenTheTargetIsGone) {
    engine.LoadScene(R"(
- {name: Player, Transform: {position: [1, 0, 2]}}
- {name: Eye, Transform: {position: [0, 50, 0], rotation: [40, 0, 0]}, Camera: {},
   FollowCamera: {target: /Player, offset: [0, 5, -10]}}
)");
    Transform& player = engine.Find("Player").GetTransform();
    Transform& eye = engine.Find("Eye").GetTransform();
    engine.Step();
    EXPECT_EQ(eye.Position(), Vec3(1, 5, -8));
    EXPECT_NEAR(eye.EulerAngles().x, 40, 1e-3);

    player.SetPosition({4, 1, 4});
    engine.Step();
    EXPECT_EQ(eye.Position(), Vec3(4, 6, -6));

    FollowCamera& follow = engine.Find<FollowCamera>("Eye");
    follow.damping = 1;
    player.SetPosition({14, 1, 4});
    engine.Run(1);
    // x had 10 units to go, from 4 to 14: the damped camera covers more than nine of them without
    // arriving.
    EXPECT_GT(eye.Position().x, 13.0f);
    EXPECT_LT(eye.Position().x, 14.0f);

    const Vec3 before = eye.Position();
    // player must not be used after this. The eye stays put with a destroyed target as well as
    // with none.
    DestroyImmediate(&player.Owner());
    engine.Step(3);
    EXPECT_EQ(eye.Position(), before);
    follow.target = nullptr;
    engine.Step();
    EXPECT_EQ(eye.Position(), before);
}

} // namespace
} // namespace Velkaro
