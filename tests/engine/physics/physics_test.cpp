#include "engine/physics/collider.h"
#include "engine/physics/collision_body.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/transform.h"
#include "tests/engine/physics/physics_test_support.h"
#include "tests/engine/support/test_engine.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

std::string NameHit(const Ray& ray, float maxDistance = Physics::Unlimited, LayerMask mask = LayerMask::Everything(),
                    QueryTriggers triggers = QueryTriggers::Include) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, mask, triggers);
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

// A ray that passes a hair inside a shape's side, end, face or corner hits it, and one that passes a little outside
// finds nothing.
TEST(Physics, RaysThatGrazeAShapeHitItAndThoseThatPassItMiss) {
    struct Case {
        std::string_view collider;
        /// A point of the surface, the way out of it there, and a way along it.
        Vec3 surface;
        Vec3 out;
        Vec3 along;
    };
    const Vec3 slant = glm::normalize(Vec3(1, 1, 0));
    const Quat turn = glm::angleAxis(glm::radians(30.0f), AxisUp);
    const Case cases[] = {
        {"SphereCollider: {radius: 0.5}", {0, 0.5f, 0}, {0, 1, 0}, glm::normalize(Vec3(1, 0, 1))},
        {"CapsuleCollider: {radius: 0.25, height: 2}", Vec3(0, 0.75f, 0) + slant * 0.25f, slant, {0, 0, 1}},
        {"CapsuleCollider: {radius: 0.25, height: 2}", {0.25f, 0, 0}, {1, 0, 0}, glm::normalize(Vec3(0, 1, 1))},
        // Nearest to the end from a ray whose line comes nearest to the capsule's axis beyond that end.
        {"CapsuleCollider: {radius: 0.25, height: 2}", Vec3(0, 0.75f, 0) + glm::normalize(Vec3(0.5f, 1, -1)) * 0.25f,
         glm::normalize(Vec3(0.5f, 1, -1)), glm::normalize(Vec3(0, 1, 1))},
        {"Transform: {rotation: [0, 0, 90]}, CapsuleCollider: {radius: 0.25, height: 3}",
         {0.5f, 0.25f, 0},
         {0, 1, 0},
         {0, 0, 1}},
        {"Transform: {rotation: [0, 30, 0]}, BoxCollider: {size: [2, 1, 4]}",
         turn * Vec3(1, 0, 0.5f),
         turn * Vec3(1, 0, 0),
         {0, 1, 0}},
        {"Transform: {rotation: [0, 45, 0]}, BoxCollider: {size: [2, 2, 2]}",
         {std::sqrt(2.0f), 0, 0},
         {1, 0, 0},
         {0, 0, 1}},
    };
    TestEngine engine;
    for (const Case& each : cases) {
        engine.LoadScene("- {name: Thing, " + std::string(each.collider) + "}");
        for (const float off : {-0.02f, 0.1f}) {
            const Ray ray{each.surface + each.out * off - each.along * 5.0f, each.along};
            EXPECT_EQ(NameHit(ray, 10), off < 0 ? "Thing" : "") << each.collider << " " << off;
        }
    }
}

/// What Bullet's own cast of a ray finds on the collider, over the stretch of the ray through its bounds, as the world
/// has it.
std::optional<RaycastHit> BulletsHit(Collider& collider, const Ray& ray, float maxDistance) {
    const CollisionBody& body = CollisionBody::Get(collider);
    const auto stretch = StretchInside(ray, body.bounds.Min(), body.bounds.Max(), maxDistance);
    if (!stretch)
        return std::nullopt;
    const auto [enter, leave] = *stretch;
    const btVector3 from = ToBullet(ray.PointAt(enter));
    const btVector3 to = ToBullet(ray.PointAt(leave));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(
        btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
        const_cast<btCollisionObject*>(&body.object), body.shape.get(), body.object.getWorldTransform(), result);
    if (!result.hasHit())
        return std::nullopt;
    const float distance = LerpUnclamped(enter, leave, result.m_closestHitFraction);
    return RaycastHit{&collider, ray.PointAt(distance), FromBullet(result.m_hitNormalWorld), distance};
}

/// How far the point lies from the collider's surface, less than zero inside.
float GapOf(const Collider& collider, Vec3 point) {
    const CollisionBody& body = CollisionBody::Get(collider);
    btGjkEpaSolver2::sResults result;
    return btGjkEpaSolver2::SignedDistance(ToBullet(point), 0, body.shape.get(), body.object.getWorldTransform(),
                                           result);
}

/// How far the stretch of the ray comes to the collider's surface; less than zero where it passes inside. The distance
/// to a convex shape along a line has one least value.
float GapOf(const Collider& collider, const Ray& ray, float maxDistance) {
    float low = 0;
    float high = std::min(maxDistance, 20.0f);
    for (int step = 0; step < 40; ++step) {
        const float a = (2 * low + high) / 3;
        const float b = (low + 2 * high) / 3;
        if (GapOf(collider, ray.PointAt(a)) < GapOf(collider, ray.PointAt(b)))
            high = b;
        else
            low = a;
    }
    return GapOf(collider, ray.PointAt(low));
}

// Spheres, capsules and boxes, turned and scaled, meet each ray as Bullet's own cast of it finds them: the same hits
// and misses, rays that start inside missing, and nearly all of the hits on the surface itself, where Bullet's cast
// stops up to a hundredth short of it, with the way out of the surface there. Bullet's cast now and then takes a ray
// that passes a box by for one that hits it.
TEST(Physics, RaysMeetSpheresCapsulesAndBoxesWhereBulletsCastFindsThem) {
    const std::string_view colliders[] = {
        "Transform: {position: [1, 2, 3], scale: 2}, SphereCollider: {radius: 0.5}",
        "Transform: {position: [-2, 0, 1], rotation: [0, 0, 90]}, CapsuleCollider: {radius: 0.25, height: 2}",
        "Transform: {rotation: [20, 30, 40], scale: [1, 2, 0.5]}, CapsuleCollider: {radius: 0.5, height: 2}",
        "Transform: {position: [0, 1, 0]}, CapsuleCollider: {radius: 0.5, height: 1, center: [0, 0.5, 0]}",
        "Transform: {position: [0, 1, 0], rotation: [0, 30, 10], scale: [2, 0.5, 1]}, BoxCollider: {size: [1, 2, 3]}",
        "Transform: {position: [3, 0, -1], rotation: [45, 45, 0]}, BoxCollider: {size: [0.5, 0.5, 0.5]}",
    };
    // From all around at points in and about the shape, and from inside outwards; a little off the shapes' planes of
    // symmetry, so that few rays meet a box just at an edge.
    std::vector<Vec3> ways;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (x || y || z)
                    ways.push_back(glm::normalize(Vec3(x, y, z)));
    const Vec3 askew(0.013f, 0.029f, -0.017f);
    TestEngine engine;
    int compared = 0;
    int hits = 0;
    int direct = 0;
    int astray = 0;
    for (const std::string_view each : colliders) {
        engine.LoadScene("- {name: Thing, " + std::string(each) + "}");
        Collider& collider = *engine.Find("Thing").GetComponent<Collider>();
        const bool round = each.find("Box") == std::string_view::npos;
        const Vec3 middle = collider.WorldBounds().center;
        std::vector<std::pair<Ray, float>> rays;
        for (const Vec3& from : ways)
            for (const Vec3& off : ways)
                for (const float reach : {0.0f, 0.4f, 0.9f, 1.5f}) {
                    const Vec3 origin = middle + from * 5.0f;
                    const Vec3 target = middle + off * reach + askew;
                    rays.push_back({{origin, glm::normalize(target - origin)}, Physics::Unlimited});
                    rays.push_back({{origin, glm::normalize(target - origin)}, glm::length(target - origin)});
                    rays.push_back({{middle + off * reach * 0.3f + askew, from}, Physics::Unlimited});
                }
        // Along the axis and beside it, from beyond an end, and from the middle outwards along it.
        const Quat turn = collider.GetTransform().Rotation();
        for (const float aside : {0.0f, 0.2f, 0.45f, 0.7f})
            for (const float way : {1.0f, -1.0f}) {
                const Vec3 up = turn * AxisUp * way;
                rays.push_back({{middle + up * 6.0f + turn * AxisRight * aside, -up}, Physics::Unlimited});
                rays.push_back({{middle + turn * AxisRight * aside * 0.3f, up}, Physics::Unlimited});
            }
        for (const auto& [ray, maxDistance] : rays) {
            const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, collider);
            const std::optional<RaycastHit> bullets = BulletsHit(collider, ray, maxDistance);
            const std::string where =
                fmt::format("{} from ({}, {}, {}) along ({}, {}, {}) to {}", each, ray.origin.x, ray.origin.y,
                            ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z, maxDistance);
            ++compared;
            if (hit.has_value() != bullets.has_value()) {
                EXPECT_TRUE(!hit && GapOf(collider, ray, maxDistance) > 0.04f) << where;
                ++astray;
                continue;
            }
            if (!hit)
                continue;
            ++hits;
            EXPECT_EQ(hit->collider, &collider);
            EXPECT_LT(glm::distance(hit->point, ray.PointAt(hit->distance)), 1e-4f) << where;
            const float slant = std::max(glm::dot(hit->normal, -ray.direction), 0.1f);
            EXPECT_LT(std::abs(hit->distance - bullets->distance), 0.03f / slant) << where;
            // Close to a surface, Bullet's own answer, for a direction of its own length; else on the surface itself.
            if (std::abs(GapOf(collider, hit->point)) > 1e-3f)
                continue;
            ++direct;
            EXPECT_NEAR(GapOf(collider, hit->point + hit->normal * 0.05f), 0.05f, 1e-3f) << where;
            // Bullet's way out of a box is often that of another face.
            if (round) {
                EXPECT_GT(glm::dot(hit->normal, bullets->normal), 0.95f) << where;
            }
        }
    }
    EXPECT_GT(hits, compared / 4);
    EXPECT_GT(compared - hits, compared / 4);
    EXPECT_GT(direct, hits * 3 / 4);
    EXPECT_LT(astray, compared / 1000);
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
    EXPECT_EQ(NameHit(ray, 20, Layers::Mask({"Gameplay"})), "Far");
    EXPECT_EQ(NameHit(ray, 20, LayerMask::Everything(), QueryTriggers::Ignore), "Far");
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

TEST(Physics, ARayOfOneColliderFindsThereWhatTheRayOfAllFindsAndLeavesTheWorldUpToDate) {
    TestEngine engine;
    engine.LoadScene(R"(
- {name: Far, Transform: {position: [0, 0, 9]}, BoxCollider: {}}
- {name: Near, Transform: {position: [0, 0, 5]}, SphereCollider: {isTrigger: true}}
)");
    Collider& far = *engine.Find("Far").GetComponent<Collider>();
    const Ray ray;
    const auto distanceTo = [&](Collider& collider, float maxDistance = 20) {
        const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, collider);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distanceTo(far), 8.5f, 1e-4f) << "through the trigger before it";
    EXPECT_EQ(distanceTo(far, 8), -1);
    EXPECT_EQ(distanceTo(*engine.Find("Near").GetComponent<Collider>()), -1) << "a trigger";

    // Each ray of it sees a move at once, and so does the ray of all after it.
    far.GetTransform().SetPosition({3, 0, 9});
    EXPECT_EQ(NameHit(ray, 20, LayerMask::Everything(), QueryTriggers::Ignore), "");
    far.GetTransform().SetPosition({0.6f, 0, 9});
    EXPECT_EQ(distanceTo(far), -1);
    far.GetTransform().SetEulerAngles({0, 45, 0});
    EXPECT_GT(distanceTo(far), 0);
    EXPECT_EQ(NameHit(ray, 20, LayerMask::Everything(), QueryTriggers::Ignore), "Far");
    far.SetEnabled(false);
    EXPECT_EQ(distanceTo(far), -1);
}

TEST(Physics, AColliderThatMovedAndWasMeasuredIsFoundWhereItNowStands) {
    TestEngine engine;
    engine.LoadScene("- {name: Crate, Transform: {position: [3, 0, 9]}, BoxCollider: {}}");
    Collider& crate = *engine.Find("Crate").GetComponent<Collider>();
    EXPECT_EQ(NameHit({}), "");
    crate.GetTransform().SetPosition({0, 0, 9});
    EXPECT_EQ(crate.WorldBounds().center, Vec3(0, 0, 9));
    EXPECT_EQ(NameHit({}), "Crate");
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 0, 9}, 0.1f, LayerMask::Everything(), found);
    EXPECT_EQ(found, std::vector<Collider*>{&crate});
}

} // namespace
} // namespace Velkaro::Testing

namespace Velkaro::Testing {
namespace {

std::string Names(std::span<Collider* const> colliders) {
    std::string names;
    for (const Collider* collider : colliders)
        names += (names.empty() ? "" : " ") + collider->Name();
    return names;
}

TEST(Physics, ObjectsThatLeaveTheWorldAndComeBackInAnotherOrderFollowTheirOwnTransforms) {
    TestEngine engine;
    engine.LoadScene(R"(
- {name: A, Transform: {position: [0, 0, 5]}, BoxCollider: {}}
- {name: B, Transform: {position: [3, 0, 5]}, BoxCollider: {}}
- {name: Ball, Transform: {position: [-3, 5, 5]}, SphereCollider: {radius: 0.5}, Rigidbody: {}}
)");
    // As pooled rounds do: each goes out, and they come back in another order.
    for (const char* name : {"A", "B", "Ball"})
        engine.Find(name).SetActive(false);
    for (const char* name : {"B", "A", "Ball"})
        engine.Find(name).SetActive(true);

    const Ray ray;
    EXPECT_EQ(NameHit(ray), "A");
    engine.Find("A").GetTransform().SetPosition({0, 0, 9});
    engine.Find("B").GetTransform().SetPosition({0, 0, 7});
    EXPECT_EQ(NameHit(ray), "B");
    engine.Find("B").GetTransform().SetPosition({3, 0, 7});
    EXPECT_EQ(NameHit(ray), "A");

    Transform& ball = engine.Find("Ball").GetTransform();
    FixedSteps(engine, 10);
    EXPECT_LT(ball.Position().y, 4.9f) << "its body is back in the world";
    ball.SetPosition({0, 0, 2});
    EXPECT_EQ(NameHit(ray), "Ball");
}

TEST(Physics, OverlapsListTheCollidersTheyTouchInTheOrderTheyWereEnabled) {
    TestEngine engine;
    // Enabled in the order of the file, far ones first; "Touch" touches the sphere from outside.
    engine.LoadScene(R"(
- {name: C, Transform: {position: [0, 0, 2]}, BoxCollider: {}}
- {name: A, layer: Enemy, SphereCollider: {}}
- {name: Trig, Transform: {position: [1, 0, 0]}, SphereCollider: {isTrigger: true}}
- {name: Touch, Transform: {position: [0, 3.5, 0]}, SphereCollider: {radius: 0.5}}
- {name: Away, Transform: {position: [0, 3.6, 0.1]}, SphereCollider: {radius: 0.5}}
- {name: B, layer: Enemy, Transform: {position: [-1, 0, 0]}, CapsuleCollider: {}}
)");
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 0, 0}, 3, LayerMask::Everything(), found);
    EXPECT_EQ(Names(found), "C A Trig Touch B");
    Physics::OverlapSphere({0, 0, 0}, 3, LayerMask::Everything(), found, QueryTriggers::Ignore);
    EXPECT_EQ(Names(found), "C A Touch B");
    Physics::OverlapSphere({0, 0, 0}, 3, Layers::Mask({"Enemy"}), found);
    EXPECT_EQ(Names(found), "A B");

    // A full buffer keeps the first ones; what it cannot hold is left out.
    std::array<Collider*, 2> buffer{};
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, LayerMask::Everything(), buffer), 2);
    EXPECT_EQ(Names(buffer), "C A");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, Layers::Mask({"Enemy"}), std::span(buffer).first(1)), 1);
    EXPECT_EQ(Physics::OverlapSphere({9, 9, 9}, 3, LayerMask::Everything(), buffer), 0);

    // Re-enabled, a collider comes last; disabled, never.
    engine.Find<Collider>("C").SetEnabled(false);
    engine.Find<Collider>("C").SetEnabled(true);
    engine.Find("A").SetActive(false);
    Physics::OverlapSphere({0, 0, 0}, 3, LayerMask::Everything(), found, QueryTriggers::Ignore);
    EXPECT_EQ(Names(found), "Touch B C");
}

// A sphere meets a capsule where it comes within the capsule's radius of its middle segment, however the capsule is
// turned or scaled: along its side, past its caps and across its ends.
TEST(Physics, OverlapsMeetCapsulesAtTheirRoundedSurface) {
    TestEngine engine;
    // Its segment runs from x = 4 to x = 6 on the ground, with a radius of 0.5; the tall one from y = 8 to y = 12, with
    // a radius of 1.
    engine.LoadScene(R"(
- {name: Lying, Transform: {position: [5, 0, 0], rotation: [0, 0, 90]}, CapsuleCollider: {height: 3}}
- {name: Tall, Transform: {position: [0, 10, 0], scale: 2}, CapsuleCollider: {height: 3}}
)");
    const struct {
        Vec3 centre;
        float radius;
        bool meets;
    } cases[] = {
        {{0, 0, 0}, 3.45f, false},  {{0, 0, 0}, 3.55f, true},  // to its near end, 4 away
        {{5, 0, 3}, 2.45f, false},  {{5, 0, 3}, 2.55f, true},  // to its side, 3 away
        {{8, 1, 0}, 1.7f, false},   {{8, 1, 0}, 1.8f, true},   // past its far cap, 2.24 away
        {{3, 10, 0}, 1.95f, false}, {{3, 10, 0}, 2.05f, true}, // to the tall one's side, 3 away
        {{0, 15, 0}, 1.95f, false}, {{0, 15, 0}, 2.05f, true}, // above its top, 3 away
    };
    for (const auto& [centre, radius, meets] : cases) {
        std::vector<Collider*> found;
        Physics::OverlapSphere(centre, radius, LayerMask::Everything(), found);
        EXPECT_EQ(found.size(), meets ? 1u : 0u) << centre.x << " " << centre.y << " " << centre.z << " " << radius;
    }
}

// A query for some layers looks among theirs alone, and finds there what the steps moved and what changed its layer
// while it was enabled, as a query of every layer does.
TEST(Physics, QueriesOfSomeLayersFollowMovesAndChangesOfLayer) {
    TestEngine engine;
    engine.LoadScene(R"(
- {name: Post, layer: Obstacle, Transform: {position: [0, 0, 5]}, BoxCollider: {}}
- {name: Walker, layer: Enemy, Transform: {position: [3, 0, 30]}, Rigidbody: {useGravity: false},
   SphereCollider: {radius: 0.5}}
- {name: Pad, layer: Enemy, Transform: {position: [8, 0, 8]}, SphereCollider: {isTrigger: true}}
)");
    const LayerMask enemy = Layers::Mask({"Enemy"});
    const LayerMask obstacle = Layers::Mask({"Obstacle"});
    const auto overlap = [](Vec3 center, float radius, LayerMask mask) {
        std::vector<Collider*> found;
        Physics::OverlapSphere(center, radius, mask, found);
        return Names(found);
    };
    const Ray ahead{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(NameHit({{3, 0, 0}, {0, 0, 1}}, 40, enemy), "Walker");
    EXPECT_EQ(NameHit(ahead, 40, obstacle), "Post");
    EXPECT_EQ(NameHit(ahead, 40, enemy), "");
    EXPECT_EQ(overlap({8, 0, 8}, 1, enemy | obstacle), "Pad");

    // Steps carry the body far from where it was filed.
    engine.Find<Rigidbody>("Walker").SetVelocity({0, 0, -10});
    FixedSteps(engine, 200);
    const float z = engine.Find("Walker").GetTransform().Position().z;
    ASSERT_LT(z, 0);
    EXPECT_EQ(overlap({3, 0, z}, 1, enemy), "Walker");
    EXPECT_EQ(overlap({3, 0, 30}, 1, enemy), "");
    EXPECT_EQ(NameHit({{3, 0, z - 3}, {0, 0, 1}}, 5, enemy), "Walker");

    // A standing collider and a body change their layers.
    engine.Find("Post").SetLayer("Enemy");
    engine.Find("Walker").SetLayer("Obstacle");
    EXPECT_EQ(overlap({0, 0, 5}, 1, enemy), "Post");
    EXPECT_EQ(overlap({0, 0, 5}, 1, obstacle), "");
    EXPECT_EQ(NameHit(ahead, 40, obstacle), "");
    EXPECT_EQ(NameHit({{3, 0, z - 3}, {0, 0, 1}}, 5, obstacle), "Walker");
    EXPECT_EQ(overlap({3, 0, z}, 1, enemy), "");

    // Out of the world, out of its layer.
    engine.Find("Pad").SetActive(false);
    EXPECT_EQ(overlap({8, 0, 8}, 1, enemy), "");
    engine.Find("Pad").SetActive(true);
    EXPECT_EQ(overlap({8, 0, 8}, 1, enemy), "Pad");

    // Carried back by steps while only another layer is asked, and put on another layer before any query of its own
    // asks: found under it, where it now stands.
    engine.Find<Rigidbody>("Walker").SetVelocity({0, 0, 10});
    for (int step = 0; step < 100; ++step) {
        FixedSteps(engine);
        ASSERT_EQ(overlap({0, 0, 5}, 1, enemy), "Post");
    }
    EXPECT_EQ(NameHit({{3, 0, z}, {0, 0, 1}}, 40, obstacle), "Walker");
    engine.Find("Walker").SetLayer("Enemy");
    const float back = engine.Find("Walker").GetTransform().Position().z;
    ASSERT_GT(back, z + 10);
    EXPECT_EQ(overlap({3, 0, back}, 1, enemy), "Walker");
    EXPECT_EQ(overlap({3, 0, back}, 1, obstacle), "");
    EXPECT_EQ(NameHit({{3, 0, z}, {0, 0, 1}}, 40, enemy), "Walker");
    // Destroyed after steps that moved it, before any query.
    FixedSteps(engine, 5);
    DestroyImmediate(&engine.Find("Walker"));
    EXPECT_EQ(overlap({3, 0, back}, 3, enemy | obstacle), "");
}

TEST(Physics, RaysListTheNearestFirstAndDestroyedCollidersAreGoneAtOnce) {
    TestEngine engine;
    engine.LoadScene(R"(
- {name: Far, Transform: {position: [0, 0, 9]}, BoxCollider: {}}
- {name: Trig, Transform: {position: [0, 0, 3]}, BoxCollider: {isTrigger: true}}
- {name: Near, Transform: {position: [0, 0, 6]}, BoxCollider: {}}
- {name: Wide, Transform: {position: [0, 0, 20]}, BoxCollider: {size: [2000, 2000, 1]}}
)");
    const auto names = [](const std::vector<RaycastHit>& hits) {
        std::string names;
        for (const RaycastHit& hit : hits)
            names += (names.empty() ? "" : " ") + hit.collider->Name();
        return names;
    };
    EXPECT_EQ(names(Physics::RaycastAll({})), "Trig Near Far Wide");
    EXPECT_EQ(names(Physics::RaycastAll({}, 10, LayerMask::Everything(), QueryTriggers::Ignore)), "Near Far");
    EXPECT_EQ(names(Physics::RaycastAll({{900, 0, 0}, {0, 0, 1}})), "Wide");

    // The same frame that destroys a collider no longer finds it, as a rescan of the paths needs.
    Destroy(&engine.Find("Near"));
    EXPECT_EQ(names(Physics::RaycastAll({})), "Trig Far Wide");
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 0, 6}, 1, LayerMask::Everything(), found);
    EXPECT_EQ(Names(found), "");
    Destroy(engine.Find("Far").GetComponent<Collider>());
    EXPECT_EQ(names(Physics::RaycastAll({})), "Trig Wide");
    engine.Step();
    EXPECT_EQ(names(Physics::RaycastAll({})), "Trig Wide");
}

// Bullet looks for pairs among the solid alone; the queries still find the rest, also beyond the solid's bounds.
TEST(Physics, TriggersAndBodiesWithoutAShapeAreFoundByQueriesButNeverPaired) {
    TestEngine engine;
    engine.LoadScene(R"(
- {name: Post, Transform: {position: [0, 0, 2]}, BoxCollider: {}}
- {name: Shot, Transform: {position: [0, 0, 10]}, SphereCollider: {isTrigger: true},
   Rigidbody: {isKinematic: true, useGravity: false}}
- {name: Pad, Transform: {position: [0, 0, 30]}, BoxCollider: {isTrigger: true}}
- {name: Ball, Transform: {position: [1, 0, 2]}, SphereCollider: {}, Rigidbody: {useGravity: false}}
)");
    const auto names = [](const Ray& ray) {
        std::string names;
        for (const RaycastHit& hit : Physics::RaycastAll(ray))
            names += (names.empty() ? "" : " ") + hit.collider->Name();
        return names;
    };
    const Ray ray{{0, 0, -5}, {0, 0, 1}};
    FixedSteps(engine);
    auto& broadphase = static_cast<btDbvtBroadphase&>(*Runtime::Get<PhysicsWorld>().Bullet().getBroadphase());
    EXPECT_EQ(broadphase.m_sets[0].m_leaves + broadphase.m_sets[1].m_leaves, 2) << "the post and the ball";
    EXPECT_EQ(broadphase.getOverlappingPairCache()->getNumOverlappingPairs(), 1);
    EXPECT_EQ(names(ray), "Post Shot Pad");

    engine.Find<Rigidbody>("Shot").MovePosition({0, 0, 40});
    FixedSteps(engine);
    EXPECT_EQ(names(ray), "Post Pad Shot");
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 0, 40}, 1, LayerMask::Everything(), found);
    EXPECT_EQ(Names(found), "Shot");
    Physics::OverlapSphere({0, 0, 40}, 1, LayerMask::Everything(), found, QueryTriggers::Ignore);
    EXPECT_EQ(Names(found), "");

    DestroyImmediate(&engine.Find("Pad"));
    EXPECT_EQ(names(ray), "Post Shot");
    FixedSteps(engine);
    EXPECT_EQ(broadphase.m_sets[0].m_leaves + broadphase.m_sets[1].m_leaves, 2);
}

// A level filled row by row, and filled again in part: the nearest hit of each ray is the first that the list of all
// its hits gives, at the same distance and with the collider enabled first of those there.
TEST(Physics, TheNearestHitOfARayIsTheFirstOfAllItsHitsThroughALevelFilledRowByRow) {
    TestEngine engine;
    std::string level;
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 24; ++column)
            level += fmt::format("- {{name: P{}_{}, layer: Obstacle, Transform: {{position: [{}, 0, {}]}}, "
                                 "BoxCollider: {{size: [1, 2, 1]}}}}\n",
                                 row, column, 3 * column, 3 * row);
    // Twins in the same place, and a wall of another layer across the level's middle.
    level += "- {name: TwinA, layer: Obstacle, Transform: {position: [-6, 0, 0]}, BoxCollider: {}}\n"
             "- {name: TwinB, layer: Obstacle, Transform: {position: [-6, 0, 0]}, BoxCollider: {}}\n"
             "- {name: Wall, layer: Enemy, Transform: {position: [34.5, 0, 34.5]}, "
             "BoxCollider: {size: [0.2, 4, 200]}}\n";
    engine.LoadScene(level);
    const LayerMask obstacle = Layers::Mask({"Obstacle"});

    struct Case {
        Ray ray;
        float maxDistance;
    };
    const Vec3 diagonal = glm::normalize(Vec3(1, 0, 1));
    const Case cases[] = {
        {{{-20, 0, 0}, {1, 0, 0}}, Physics::Unlimited},         // the twins, then a row
        {{{-20, 0, 1.5f}, {1, 0, 0}}, Physics::Unlimited},      // between two rows
        {{{-20, 0, 9}, {1, 0, 0}}, 15},                         // short of the row
        {{{-20, 0, 9}, {1, 0, 0}}, 19.6f},                      // just into its first post
        {{{-3, 0, -3}, diagonal}, Physics::Unlimited},          // along the posts' diagonal
        {{{1.5f, 0, -3}, diagonal}, Physics::Unlimited},        // between the diagonals
        {{{69, 0, 80}, {0, 0, -1}}, Physics::Unlimited},        // down the last column from beyond it
        {{{33, 0.5f, 33}, {1, 0, 0}}, Physics::Unlimited},      // from inside a post
        {{{30, 40, 30}, {0.1f, -1, 0.2f}}, Physics::Unlimited}, // from above
        {{{70, 0.9f, 70}, {-1, 0, -1.02f}}, 200},               // a slant that grazes many
    };
    const auto check = [&](std::string_view when) {
        for (const LayerMask mask : {obstacle, LayerMask::Everything()})
            for (const Case& each : cases) {
                const std::optional<RaycastHit> hit = Physics::Raycast(each.ray, each.maxDistance, mask);
                const std::vector<RaycastHit> all = Physics::RaycastAll(each.ray, each.maxDistance, mask);
                const std::string where =
                    fmt::format("{} from ({}, {}, {})", when, each.ray.origin.x, each.ray.origin.y, each.ray.origin.z);
                ASSERT_EQ(hit.has_value(), !all.empty()) << where;
                if (!hit)
                    continue;
                EXPECT_EQ(hit->collider->Name(), all.front().collider->Name()) << where;
                EXPECT_EQ(hit->distance, all.front().distance) << where;
            }
    };
    check("filled");
    EXPECT_EQ(NameHit(cases[0].ray, Physics::Unlimited, obstacle), "TwinA");
    EXPECT_EQ(NameHit(cases[2].ray, cases[2].maxDistance, obstacle), "");
    EXPECT_EQ(NameHit(cases[3].ray, cases[3].maxDistance, obstacle), "P3_0");

    // Most of the level leaves and a part comes back, in another order: the tree is built again around what is left.
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 24; ++column)
            if ((row + column) % 3 != 0)
                engine.Find(fmt::format("P{}_{}", row, column)).SetActive(false);
    check("thinned");
    for (int row = 23; row >= 0; --row)
        for (int column = 0; column < 24; column += 2)
            engine.Find(fmt::format("P{}_{}", row, column)).SetActive(true);
    DestroyImmediate(&engine.Find("TwinA"));
    check("partly filled again");
    EXPECT_EQ(NameHit(cases[0].ray, Physics::Unlimited, obstacle), "TwinB");
}

} // namespace
} // namespace Velkaro::Testing

namespace Velkaro::Testing {
namespace {

struct Sight : Component {
    static void Describe(Type<Sight>& type) {
        type.Field<&Sight::seen>("seen");
        type.Field<&Sight::blocking>("blocking");
    }

    LayerMask seen = LayerMask::Nothing();
    LayerMask blocking;
};

TEST(Physics, SceneFilesNameTheLayersOfAMask) {
    TestEngine engine{[](TypeRegistry& types) { types.Add<Sight>(); }};
    engine.LoadScene("- {name: Eye, Sight: {seen: [Enemy, Player]}}\n- {name: Other, Sight: {seen: Everything}}");
    EXPECT_EQ(engine.Find<Sight>("Eye").seen, Layers::Mask({"Player", "Enemy"}));
    EXPECT_EQ(engine.Find<Sight>("Eye").blocking, LayerMask::Everything());
    EXPECT_EQ(engine.Find<Sight>("Other").seen, LayerMask::Everything());
    const Sight& copy = Instantiate(engine.Find<Sight>("Eye"));
    EXPECT_EQ(copy.seen, Layers::Mask({"Enemy", "Player"}));
}

} // namespace
} // namespace Velkaro::Testing
