/*
 * Loads a small scene with one eye and six objects around it, two of them walls, and checks which
 * enemies the vision reports as its settings and the scene change. The fixture turns enter and
 * leave events into strings such as "+Ahead" and "-Side", so a test can compare both the current
 * list and the history. Automatic refreshing starts switched off, so the list changes when a test
 * calls Refresh; the last test turns it on and lets time run instead.
 */
#include "engine/scene/transform.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/types.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using Testing::TestEngine;

struct VisionFixture : testing::Test {
    // Runs as the initializer of the vision member, so the scene exists before the constructor
    // body subscribes. Each enemy isolates one rule: Walled is about 3.2 away and 18 degrees off
    // the axis, inside range and cone, so the wall on its line is what hides it.
    CharacterVision& LoadedVision() {
        // The eye looks along +z; walls stand between it and "Walled", and behind it before "Behind".
        engine.LoadScene(R"(
- name: Eye
  CharacterVision: {Range: 5, Angle: 90, CloseRange: 1, AutoRefresh: false, layerMask: [Enemy], obstaclesLayerMask: [Wall]}
- {name: Ahead, layer: Enemy, Transform: {position: [0, 0, 4]}, SphereCollider: {radius: 0.2}, BoxCollider: {size: [0.3, 0.3, 0.3]}}
- {name: Behind, layer: Enemy, Transform: {position: [0, 0, -0.8]}, SphereCollider: {radius: 0.2}}
- {name: Edge, layer: Enemy, Transform: {position: [0, 2, 5]}, SphereCollider: {radius: 0.5}}
- {name: Side, layer: Enemy, Transform: {position: [4, 0, 0]}, SphereCollider: {radius: 0.2}}
- {name: Walled, layer: Enemy, Transform: {position: [-1, 0, 3]}, SphereCollider: {radius: 0.2}}
- {name: Wall, layer: Wall, Transform: {position: [-0.5, 0, 1.5]}, BoxCollider: {size: [0.4, 1, 0.4]}}
- {name: BackWall, layer: Wall, Transform: {position: [0, 0, -0.4]}, BoxCollider: {size: [2, 1, 0.1]}}
)");
        return engine.Find<CharacterVision>("Eye");
    }

    VisionFixture() {
        vision.OnObjectEntersVision().Add(
            {Unowned, [this](SceneObject& seen) { events.push_back("+" + seen.Name()); }});
        vision.OnObjectLeavesVision().Add(
            {Unowned, [this](SceneObject& lost) { events.push_back("-" + lost.Name()); }});
    }

    // The expected order matches nearest first: Behind at 0.8, Ahead at 4, Edge at 5.
    std::vector<std::string> Seen() const {
        std::vector<std::string> names;
        for (const auto& object : vision.ObjectsInVision())
            names.push_back(object->Name());
        return names;
    }

    // Declaration order matters: the engine must be built before LoadedVision uses it to load the
    // scene.
    TestEngine engine{RegisterSurvivalTypes};
    CharacterVision& vision = LoadedVision();
    std::vector<std::string> events;
};

TEST_F(VisionFixture, SeesWithinRangeAndAngleUnlessWalledAndAnythingClose) {
    engine.Step();
    EXPECT_TRUE(vision.ObjectsInVision().empty()) << "it refreshes only when asked";
    vision.Refresh();
    // Close behind a wall counts; height does not count towards the range; two colliders enter once.
    EXPECT_THAT(Seen(), ElementsAre("Behind", "Ahead", "Edge"));
    EXPECT_THAT(events, ElementsAre("+Ahead", "+Behind", "+Edge"));

    // The log is cleared here and not again, so the last check sees both Side's entry and its
    // leaving.
    events.clear();
    vision.Angle = 360;
    vision.Refresh();
    EXPECT_THAT(events, ElementsAre("+Side"));
    // Only straight ahead.
    vision.Angle = 0;
    vision.Refresh();
    EXPECT_THAT(Seen(), ElementsAre("Behind", "Ahead", "Edge"));
    EXPECT_THAT(events, ElementsAre("+Side", "-Side"));
}

TEST_F(VisionFixture, ADestroyedObjectLeavesSilentlyAndAMovedOneWithAnEvent) {
    vision.Refresh();
    events.clear();
    // Removes the object at once, so the next refresh already finds it gone.
    DestroyImmediate(Ref<SceneObject>(&engine.Find("Ahead")));
    vision.Refresh();
    EXPECT_THAT(Seen(), ElementsAre("Behind", "Edge"));
    EXPECT_TRUE(events.empty());

    // Nine units away is beyond the range of 5, while the object itself still exists and can be
    // named in the event.
    engine.Find("Edge").GetTransform().SetPosition(Vec3(0, 0, 9));
    engine.Step();
    vision.Refresh();
    EXPECT_THAT(events, ElementsAre("-Edge"));
}

TEST_F(VisionFixture, RefreshesByItselfWithinItsDelay) {
    vision.AutoRefresh = true;
    vision.MinRefreshDelay = vision.MaxRefreshDelay = 0.1f;
    // The component was loaded with AutoRefresh off; switching it off and on enables it anew under
    // the settings just made.
    vision.SetEnabled(false);
    vision.SetEnabled(true);
    // Equal bounds fix the delay at 0.1: after 0.05 nothing has been looked up, after 0.15 in
    // total it has.
    engine.Run(0.05);
    EXPECT_TRUE(vision.ObjectsInVision().empty());
    engine.Run(0.1);
    EXPECT_THAT(Seen(), ElementsAre("Behind", "Ahead", "Edge"));
}

} // namespace
} // namespace Velkaro::Drovane
