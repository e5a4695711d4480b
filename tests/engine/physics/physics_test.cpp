#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

std::string NameHit(const Ray& ray, float maxDistance = Physics::Unlimited, const PhysicsFilter& filter = {}) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, filter);
    return hit ? hit->collider->Name() : "";
}

TEST(Physics, RaysMeetEachShapeAtItsScaledSurface) {
    TestEngine engine;
    const std::pair<std::string, float> tops[] = {{"BoxCollider: {size: [1, 3, 1], center: [0, 1, 0]}", 5},
                                                  {"BoxCollider: {size: [500, 0, 500]}", 0},
                                                  {"SphereCollider: {radius: 2}", 4},
                                                  {"CapsuleCollider: {height: 3}", 3},
                                                  {"CylinderCollider: {}", 1}};
    for (const auto& [collider, top] : tops) {
        engine.LoadScene("- {name: Thing, Transform: {scale: 2}, " + collider + "}");
        const std::optional<RaycastHit> hit = Physics::Raycast({{0, 1000, 0}, {0, -3, 0}});
        ASSERT_TRUE(hit) << collider;
        EXPECT_NEAR(hit->point.y, top, 0.02) << collider;
        EXPECT_NEAR(hit->distance, 1000 - top, 0.02) << collider;
        EXPECT_GT(hit->normal.y, 0.99f) << collider;
    }
}

TEST(Physics, QueriesFilterAndSeeChangesAtOnce) {
    TestEngine engine;
    engine.LoadScene(R"(
- {name: Far, layer: Gameplay, Transform: {position: [0, 0, 9]}, BoxCollider: {}}
- {name: Near, Transform: {position: [0, 0, 5]}, SphereCollider: {isTrigger: true}}
)");
    const Ray ray;
    EXPECT_EQ(NameHit(ray), "Near");
    EXPECT_EQ(NameHit(ray, 4), "");
    EXPECT_EQ(NameHit(ray, 20, {.layers = {"Gameplay"}}), "Far");
    EXPECT_EQ(NameHit(ray, 20, {.includeTriggers = false}), "Far");
    EXPECT_EQ(NameHit({{0, 0, 5.1f}}), "Far");
    EXPECT_EQ(NameHit({{0, 0, 0}, {0, 0, 0}}), "");

    engine.Find("Near").SetActive(false);
    Transform& far = engine.Find("Far").GetTransform();
    far.SetPosition({0.6f, 0, 9});
    EXPECT_EQ(NameHit(ray), "");
    far.SetEulerAngles({0, 45, 0});
    EXPECT_EQ(NameHit(ray), "Far");
    DestroyImmediate(&far.Owner());
    EXPECT_EQ(NameHit(ray), "");
}

} // namespace
} // namespace Velkaro::Testing
