/*
 * Checks what the frame plan makes of a scene: which meshes it draws in the solid, see-through and
 * shadow passes, in how many calls and with how many instances, and what a picture then shows. The
 * fixture loads one small scene seen from straight above. A typical test changes its renderers and
 * calls View(), which builds the plan again from the scene as it then stands. The last test
 * captures an offscreen surface and reads its pixels instead.
 */
#include "engine/render/frame_plan.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"
#include "engine/window/surface.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro {
namespace {

/// Ground seen from above, 20 units across, with a block in its middle and the sun low in the west.
struct Frames : testing::Test {
    Frames() {
        // 200 pixels show 20 units, so a unit is 10 pixels and the world's origin lies at pixel
        // (100, 100). The ground covers x from -8 to 8, pixels 20 to 180, which leaves a blue
        // border.
        Screen::SetSize({200, 200});
        engine.LoadScene(R"(
- name: Camera
  Transform: {position: [0, 20, 0], rotation: [90, 0, 0]}
  Camera: {orthographic: true, orthographicSize: 10, background: "#0000FF"}
- {name: Sun, Transform: {rotation: [45, 90, 0]}, Light: {}}
- {name: Ground, MeshRenderer: {mesh: {shapes: [{box: [16, 1, 16], at: [0, -1, 0], color: "#808080"}]}, castsShadows: false}}
- {name: Block, MeshRenderer: {mesh: {shapes: [{box: [2, 4, 2]}]}, tint: "#FF0000"}}
)");
    }

    MeshRenderer& CopyBlock(Vec3 position) {
        MeshRenderer& copy = Instantiate(engine.Find<MeshRenderer>("Block"));
        copy.GetTransform().SetPosition(position);
        return copy;
    }

    const ViewPlan& View() {
        plan.Build();
        return plan.Views().front();
    }

    // Gives one number a draw call: {1, 2500} reads as the ground alone and then 2500 blocks in
    // one call.
    static std::vector<int> Counts(const std::vector<MeshDraw>& pass) {
        std::vector<int> counts;
        for (const MeshDraw& draw : pass)
            counts.push_back(static_cast<int>(draw.instanceCount));
        return counts;
    }

    static Vec3Int PixelAt(const Texture& picture, Vec2Int point) {
        // Rows are stored against the direction of point.y and a pixel takes 4 bytes: in a picture
        // of 200 by 200, (5, 5) is in row 194 and starts at byte (194 * 200 + 5) * 4 = 155220.
        const auto pixel =
            picture.Pixels().subspan(((picture.Size().y - 1 - point.y) * picture.Size().x + point.x) * 4);
        return {pixel[0], pixel[1], pixel[2]};
    }

    Testing::TestEngine engine;
    FramePlan plan;
};

TEST_F(Frames, CameraQueriesAgreeWithEachOtherAndWithTheProjection) {
    Camera& camera = *Camera::Main();
    Screen::SetSize({540, 960});
    camera.GetTransform().SetEulerAngles({60, 30, 0});
    const Vec3 point(4, 1, 9);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);

        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
        // Measured from the ray's own origin, not from the camera: without perspective the rays
        // run side by side and cannot all start at one point.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);
        // Clip space divided by w runs from -1 to 1 across the view, so adding 1 and multiplying
        // by half the screen, 270 by 480, gives pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Vec2(270, 480), Vec2(onScreen)), 0.1f);
        EXPECT_TRUE(camera.GetFrustum().Intersects(Bounds{point, Vec3(1)}));
        EXPECT_FALSE(camera.GetFrustum().Intersects(Bounds{camera.ViewportToWorldPoint({1.2f, 0.5f, 20}), Vec3(1)}));
    }
}

TEST_F(Frames, CopiesOfAMeshTakeOneCallAPassWhateverTheirTint) {
    for (int i = 1; i < 2500; ++i)
        CopyBlock({i % 10, 0, i % 7}).SetTint({static_cast<float>(i) / 2500, 1, 1});

    EXPECT_EQ(Counts(View().solid), (std::vector{1, 2500}));
    EXPECT_EQ(Counts(View().shadows), std::vector{2500});
    EXPECT_EQ(plan.DrawCalls(), 3);
}

TEST_F(Frames, ThePlanFollowsEveryChangeOfARenderer) {
    MeshRenderer& first = CopyBlock({3, 0, 0});
    MeshRenderer& second = CopyBlock({100, 0, 0});
    EXPECT_EQ(Counts(View().solid), (std::vector{1, 2}));

    second.GetTransform().SetPosition({-3, 0, 0});
    DestroyImmediate(&engine.Find("/Block"));
    EXPECT_EQ(Counts(View().solid), (std::vector{1, 2}));

    second.TakeOwnMaterial().color.a = 0.5f;
    EXPECT_EQ(Counts(View().seeThrough), std::vector{1});
    // Turning see-through also takes second out of the shadow pass, which leaves first.
    EXPECT_EQ(Counts(View().shadows), std::vector{1});

    second.SetEnabled(false);
    first.Owner().SetLayer("Hidden");
    Camera::Main()->cullingMask = {"Default"};
    EXPECT_EQ(Counts(View().solid), std::vector{1});
    EXPECT_EQ(plan.DrawCalls(), 1);
}

TEST_F(Frames, ACopyDeepInATreeIsDrawnWhereItsTransformStandsAfterEveryKindOfMove) {
    engine.LoadScene(R"(
- name: Rig
  children:
  - name: Arm
    Transform: {position: [1, 0, 0]}
    children:
    - {name: Hand, Transform: {position: [0, 0, 1]}, MeshRenderer: {mesh: {shapes: [{sphere: 1}]}}}
)",
                     LoadMode::Additive, "Rig");
    Transform& rig = engine.Find<Transform>("/Rig");
    Transform& arm = engine.Find<Transform>("/Rig/Arm");
    MeshRenderer& hand = engine.Find<MeshRenderer>("/Rig/Arm/Hand");
    const auto drawnAt = [&]() -> std::optional<Vec3> {
        const ViewPlan& view = View();
        // Found by its mesh, which no other renderer here uses, so the first instance of that draw
        // is the hand.
        const auto draw = std::ranges::find(view.solid, hand.GetMesh().get(), &MeshDraw::mesh);
        if (draw == view.solid.end())
            return std::nullopt;
        return plan.Instances()[draw->firstInstance].Position();
    };
    EXPECT_EQ(drawnAt(), Vec3(1, 0, 1));

    // Each of these moves the hand, through one of the transforms above it or its own, also where its pose or one
    // above it was read between the move and the picture.
    const auto isDrawnWhereItStands = [&](std::string_view after) {
        EXPECT_EQ(drawnAt(), std::optional(hand.GetTransform().Position())) << after;
    };
    rig.SetPosition({2, 0, 0});
    isDrawnWhereItStands("a move of the root");
    rig.SetPosition({3, 0, 0});
    rig.WorldMatrix();
    isDrawnWhereItStands("a move of the root, whose pose was read");
    hand.GetTransform().Position();
    // Swings the hand around the arm at (4, 0, 0), from (4, 0, 1) to (5, 0, 0), without touching
    // the hand's own local pose.
    arm.SetLocalEulerAngles({0, 90, 0});
    isDrawnWhereItStands("a turn of the arm after the hand was read");
    rig.SetPosition({0, 0, 2});
    arm.Position();
    rig.SetPosition({-2, 0, 2});
    isDrawnWhereItStands("two moves of the root, the arm read between them");
    hand.GetTransform().SetLocalPosition({0, 0, 2});
    rig.SetPosition({0, 0, 0});
    isDrawnWhereItStands("a move of the hand and then of the root");
    // The local position (0, 0, 2) is kept under a parent at the origin, so the hand jumps from
    // (3, 0, 0) to (0, 0, 2).
    hand.Owner().SetParent(&engine.Find("Block"), Keep::LocalPose);
    isDrawnWhereItStands("a move to another parent");
    engine.Find<Transform>("Block").SetPosition({-4, 0, -4});
    isDrawnWhereItStands("a move of the new parent");
    hand.SetEnabled(false);
    hand.GetTransform().SetLocalPosition({1, 0, 1});
    hand.SetEnabled(true);
    isDrawnWhereItStands("a move while it was off");

    // Gone while its move waits for the picture.
    hand.GetTransform().SetLocalPosition({0, 0, 0});
    DestroyImmediate(&hand.Owner());
    EXPECT_EQ(Counts(View().solid), (std::vector{1, 1}));
}

TEST_F(Frames, TwoRenderersOfOneObjectAreBothDrawnWhereItStandsAsEitherComesAndGoes) {
    MeshRenderer& block = engine.Find<MeshRenderer>("Block");
    engine.LoadScene("- {name: Ball, MeshRenderer: {mesh: {shapes: [{sphere: 1}]}}}", LoadMode::Additive, "Ball");
    MeshRenderer& ball = block.Owner().AddComponent<MeshRenderer>();
    ball.SetMesh(engine.Find<MeshRenderer>("/Ball").GetMesh());
    DestroyImmediate(&engine.Find("/Ball"));
    const auto drawnAt = [&](const MeshRenderer& renderer) -> std::optional<Vec3> {
        const ViewPlan& view = View();
        const auto draw = std::ranges::find(view.solid, renderer.GetMesh().get(), &MeshDraw::mesh);
        if (draw == view.solid.end())
            return std::nullopt;
        return plan.Instances()[draw->firstInstance].Position();
    };
    const std::optional<Vec3> nowhere;
    // A new position at each step exposes a renderer left at the previous one. Block goes off and
    // comes back, then ball goes off, while the other stays drawn.
    const struct {
        Vec3 position;
        bool blockOn;
        bool ballOn;
    } steps[] = {{{1, 0, 0}, true, true}, {{2, 0, 0}, false, true}, {{3, 0, 0}, true, true}, {{4, 0, 0}, true, false}};
    for (const auto& step : steps) {
        block.SetEnabled(step.blockOn);
        ball.SetEnabled(step.ballOn);
        block.GetTransform().SetPosition(step.position);
        EXPECT_EQ(drawnAt(block), step.blockOn ? std::optional(step.position) : nowhere) << step.position.x;
        EXPECT_EQ(drawnAt(ball), step.ballOn ? std::optional(step.position) : nowhere) << step.position.x;
    }
}

TEST_F(Frames, AMaterialWhoseLastCopyLeftTakesNoCallAndTheNextNewOneIsDrawnWhereItStands) {
    MeshRenderer& far = CopyBlock({100, 0, 0});
    far.TakeOwnMaterial();
    EXPECT_EQ(Counts(View().solid), (std::vector{1, 1}));
    far.SetEnabled(false);
    EXPECT_EQ(Counts(View().solid), (std::vector{1, 1}));

    MeshRenderer& near = CopyBlock({3, 0, 0});
    near.TakeOwnMaterial();
    // near's material starts a third group, while far's added no call even when it was on, being
    // out of view. Were near judged by the place far had, x = 100, it would be missing here.
    EXPECT_EQ(Counts(View().solid), (std::vector{1, 1, 1}));
    EXPECT_EQ(Counts(View().shadows), (std::vector{1, 1}));
}

TEST_F(Frames, ACopyIsDrawnWhereItsOwnTestWouldHaveIt) {
    // A row of copies carried across the view and its edges, and out of sight: the group's box decides what it can,
    // and each copy is still drawn in each pass exactly where a test of its own sphere sees it.
    std::vector<MeshRenderer*> row{&engine.Find<MeshRenderer>("Block")};
    for (int i = 1; i < 10; ++i)
        row.push_back(&CopyBlock({0, 0, 0}));
    // The plain test that the plan is held to: a sphere round the copy's box with half the
    // diagonal as its radius, about 2.45 for a block of 2 by 4 by 2, against one frustum.
    const auto seenBy = [&](const Mat4& worldToClip) {
        const Frustum frustum = Frustum::Of(worldToClip);
        return static_cast<int>(std::ranges::count_if(row, [&](const MeshRenderer* copy) {
            const Bounds bounds = copy->WorldBounds();
            return frustum.Intersects(bounds.center, glm::length(bounds.size) / 2);
        }));
    };
    // The row is 4.5 units long and the view ends at 10 on both sides, so it starts out of sight,
    // is cut by either edge on its way and leaves again.
    for (float offset = -40; offset < 40; offset += 0.37f) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i]->GetTransform().SetPosition({offset + static_cast<float>(i) * 0.5f, 0, offset / 4});
        const ViewPlan& view = View();
        const auto counted = [&](const std::vector<MeshDraw>& pass) {
            const auto block = std::ranges::find(pass, row.front()->GetMesh().get(), &MeshDraw::mesh);
            return block == pass.end() ? 0 : static_cast<int>(block->instanceCount);
        };
        EXPECT_EQ(counted(view.solid), seenBy(view.worldToClip)) << offset;
        // The shadow pass has its own matrix, so a copy may count in one pass and not in the
        // other.
        EXPECT_EQ(counted(view.shadows), seenBy(view.worldToShadow)) << offset;
    }
}

TEST_F(Frames, ABurstStartsWhereItsObjectWasPutAndCleansUpAfterItself) {
    const Ref<ParticleSystem> dust = &engine.Add<ParticleSystem>();
    dust->burst = 12;
    dust->destroyWhenDone = true;
    dust->GetTransform().SetPosition({5, 0, 0});
    // The burst starts in this first step, so the settings and the position have to be in place
    // before it.
    engine.Step();

    ASSERT_EQ(dust->Particles().size(), 12u);
    EXPECT_EQ(dust->Particles().front().position, Vec3(5, 0, 0));
    EXPECT_EQ(Counts(View().solid).back(), 12);
    engine.Run(1.3);
    EXPECT_FALSE(dust);
}

TEST_F(Frames, ThePictureHasLightShadowListsAndTheCamerasEffect) {
    Texture atlas({2, 2}, TextureFormat::Rgba);
    DrawList list;
    list.SetImage(atlas);
    // Smaller than the quad of 20 by 20: (5, 5) is inside the clip and (15, 15) in the part cut
    // off.
    list.SetClip(Rect{0, 0, 10, 10});
    // All four corners take the same uv, the middle of pixel (1, 0) of the atlas, so the quad has
    // one flat colour.
    std::vector<DrawVertex> corners;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 20), Vec2(20, 20), Vec2(20, 0)})
        corners.push_back({.position = {corner, 0}, .uv = {1.5f, 0.5f}, .paint = Paint::Image});
    list.AddQuads(corners);
    // The callback holds list by reference, so list has to outlive the captures.
    DrawListsWanted().Add({&list, [&](DrawQueue& queue) { queue.AddToScreen(list); }});
    Surface surface = Surface::Offscreen();
    EXPECT_EQ(PixelAt(surface.Capture(), {5, 5}), Vec3Int(0, 0, 255));

    const std::uint8_t green[] = {0, 255, 0, 255};
    atlas.Write({1, 0}, {1, 1}, green, 4);
    Texture picture = surface.Capture();
    EXPECT_EQ(PixelAt(picture, {5, 5}), Vec3Int(0, 255, 0));
    EXPECT_EQ(PixelAt(picture, {15, 15}), Vec3Int(0, 0, 255));
    EXPECT_GT(PixelAt(picture, {100, 100}).r, 220);
    EXPECT_EQ(PixelAt(picture, {100, 100}).g, 0);
    const Vec3Int sunny = PixelAt(picture, {70, 100});
    // The block is 4 high and the sun stands at 45 degrees, so the shadow reaches from x = 1 to x
    // = 5. Pixel 130 is x = 3, inside it, and pixel 70 is x = -3, on the sunny side.
    const Vec3Int shaded = PixelAt(picture, {130, 100});
    EXPECT_LT(shaded.r, sunny.r - 20);
    EXPECT_GT(shaded.b, shaded.r);

    Camera& camera = *Camera::Main();
    camera.effect = std::make_shared<Material>();
    camera.effect->SetFloat("_FlashAmount", 1);
    picture = surface.Capture();
    EXPECT_EQ(PixelAt(picture, {100, 100}), Vec3Int(255));
    // The effect changes the camera's picture but not the lists, which are drawn on top.
    EXPECT_EQ(PixelAt(picture, {5, 5}), Vec3Int(0, 255, 0));

    camera.effect.reset();
    camera.targetTexture = std::make_shared<Texture>(Vec2Int(50), TextureFormat::Rgba);
    EXPECT_EQ(PixelAt(surface.Capture(), {100, 100}), Vec3Int(0));
    EXPECT_GT(PixelAt(*camera.targetTexture, {25, 25}).r, 220);
}

} // namespace
} // namespace Velkaro
