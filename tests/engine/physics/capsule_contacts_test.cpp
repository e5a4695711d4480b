#include "engine/physics/capsule_contacts.h"

#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <string>

namespace Velkaro::Engine {
namespace {

/// A walker's capsule and a wall's box, with the margin the engine gives a box, and the contacts that an algorithm
/// keeps for the two over a few tests.
struct CapsuleAndBox : testing::Test {
    CapsuleAndBox() {
        box.setMargin(0.001f);
        capsuleObject.setCollisionShape(&capsule);
        boxObject.setCollisionShape(&box);
    }

    /// Bullet's general convex test, or the closed form, made for the two in this order.
    struct Run {
        Run(btCollisionDispatcher& dispatcher, btCollisionAlgorithmCreateFunc& create, btCollisionObject& first,
            btCollisionObject& second)
            : dispatcher(dispatcher), first(first), second(second) {
            btCollisionAlgorithmConstructionInfo info;
            info.m_dispatcher1 = &dispatcher;
            info.m_manifold = nullptr;
            const btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1,
                                             -1);
            const btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(),
                                             -1, -1);
            algorithm = create.CreateCollisionAlgorithm(info, &a, &b);
        }
        ~Run() {
            algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(algorithm);
        }

        /// Tests the two where they stand, and hands back the manifold.
        const btPersistentManifold& Test() {
            const btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1,
                                             -1);
            const btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(),
                                             -1, -1);
            btManifoldResult result(&a, &b);
            algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
            btManifoldArray manifolds;
            algorithm->getAllContactManifolds(manifolds);
            return *manifolds[0];
        }

        btCollisionDispatcher& dispatcher;
        btCollisionObject& first;
        btCollisionObject& second;
        btCollisionAlgorithm* algorithm = nullptr;
    };

    std::unique_ptr<Run> Bullets(bool capsuleFirst) {
        return Make(*configuration.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE),
                    capsuleFirst);
    }
    std::unique_ptr<Run> ClosedForm(bool capsuleFirst) { return Make(closedForm, capsuleFirst); }
    std::unique_ptr<Run> Make(btCollisionAlgorithmCreateFunc& create, bool capsuleFirst) {
        return capsuleFirst ? std::make_unique<Run>(dispatcher, create, capsuleObject, boxObject)
                            : std::make_unique<Run>(dispatcher, create, boxObject, capsuleObject);
    }

    void Place(btCollisionObject& object, const btVector3& position, const btQuaternion& turn) {
        object.setWorldTransform(btTransform(turn, position));
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    CapsuleBoxAlgorithm::CreateFunc closedForm;
    btCapsuleShape capsule{0.3f, 1.3f};
    btBoxShape box{btVector3(1, 0.5f, 2)};
    btCollisionObject capsuleObject;
    btCollisionObject boxObject;
};

std::string Describe(const btPersistentManifold& manifold) {
    std::string text = std::to_string(manifold.getNumContacts()) + " points";
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        const btVector3& n = point.m_normalWorldOnB;
        const btVector3& b = point.m_positionWorldOnB;
        text += " [gap " + std::to_string(point.getDistance()) + " normal " + std::to_string(n.x()) + " " +
                std::to_string(n.y()) + " " + std::to_string(n.z()) + " on B " + std::to_string(b.x()) + " " +
                std::to_string(b.y()) + " " + std::to_string(b.z()) + "]";
    }
    return text;
}

const btQuaternion Upright = btQuaternion::getIdentity();

btQuaternion Turn(btVector3 axis, float degrees) {
    return btQuaternion(axis.normalized(), degrees * SIMD_PI / 180);
}

/// The turn that lays the capsule's axis along the direction.
btQuaternion Along(btVector3 direction) {
    return shortestArcQuat(btVector3(0, 1, 0), direction.normalized());
}

// The closed form finds what Bullet's general test finds, the same contact from either side of the pair: where the
// two are apart, within the contact threshold, touching at a face, an edge or a corner, with the segment across the
// box, parallel to a face, and with the whole capsule inside. Where the nearest points run along a stretch (a
// capsule parallel to a face), any point of it will do: the contact then lies on the same plane.
TEST_F(CapsuleAndBox, TheClosedFormFindsTheContactOfBulletsConvexTest) {
    const struct {
        const char* what;
        btVector3 capsuleAt;
        btQuaternion capsuleTurn;
        btQuaternion boxTurn;
        /// The nearest points are one pair, not a stretch.
        bool single;
    } cases[] = {
        {"apart beyond the threshold", {1.35f, 0, 0.3f}, Upright, Upright, false},
        {"apart within the threshold", {1.31f, 0, 0.3f}, Upright, Upright, false},
        {"touching the side, upright", {1.28f, 0, 0.3f}, Upright, Upright, false},
        {"leaning on the side", {1.5f, -0.1f, -0.5f}, Turn({0, 0, 1}, 30), Upright, true},
        {"leaning the other way", {1.5f, 0.1f, 0.5f}, Turn({0, 0, 1}, -30), Upright, true},
        {"on an edge", {1.2f, 0.7f, 0}, Along({0.2f, 0, 1}), Upright, true},
        {"on a corner", btVector3(1, 0.5f, 2) + btVector3(1, 1, 1).normalized() * 0.9f, Along({1, 1, 1}), Upright,
         true},
        {"through the side, slanting", {1.2f, 0.7f, 1}, Turn({1, 1, 0}, 90), Upright, true},
        {"on top of an edge", {1.15f, 1.1f, 2.1f}, Turn({1, 0, -1}, 40), Upright, true},
        {"on its end on top", {0.2f, 1.44f, -0.4f}, Upright, Upright, true},
        {"lying on top", {0.2f, 0.78f, 0}, Turn({0, 0, 1}, 90), Upright, false},
        {"against a turned box's edge", {1.2f, 0.1f, 1.2f}, Upright, Turn({0, 1, 0}, 45), false},
        {"against a tilted box", {0.9f, 0.6f, 0.2f}, Turn({0, 0, 1}, 10), Turn({1, 0, 1}, 25), true},
        {"segment across the box", {0.3f, 0.1f, 0.5f}, Turn({0, 0, 1}, 90), Upright, false},
        {"segment through an edge", {0.95f, 0.45f, 0}, Along({1, -1, 0.3f}), Upright, true},
        {"segment across, slanting", {0.8f, 0.2f, 1.5f}, Turn({1, 0, 1}, 70), Turn({0, 1, 0}, 20), true},
        {"the capsule inside", {0.1f, 0, 0.2f}, Upright, Upright, true},
    };
    for (const auto& [what, at, capsuleTurn, boxTurn, single] : cases) {
        for (const bool capsuleFirst : {true, false}) {
            const std::string label = std::string(what) + (capsuleFirst ? "" : ", box first");
            Place(capsuleObject, at, capsuleTurn);
            Place(boxObject, btVector3(0, 0, 0), boxTurn);
            const auto bullets = Bullets(capsuleFirst);
            const auto closed = ClosedForm(capsuleFirst);
            const btPersistentManifold& expected = bullets->Test();
            const btPersistentManifold& found = closed->Test();
            ASSERT_EQ(found.getNumContacts(), expected.getNumContacts())
                << label << "\n  Bullet's: " << Describe(expected) << "\n  closed form: " << Describe(found);
            EXPECT_EQ(found.getBody0(), expected.getBody0()) << label;
            for (int index = 0; index < found.getNumContacts(); ++index) {
                const btManifoldPoint& want = expected.getContactPoint(index);
                const btManifoldPoint& got = found.getContactPoint(index);
                const std::string both =
                    label + "\n  Bullet's: " + Describe(expected) + "\n  closed form: " + Describe(found);
                EXPECT_NEAR(got.getDistance(), want.getDistance(), 1e-4f) << both;
                EXPECT_GT(got.m_normalWorldOnB.dot(want.m_normalWorldOnB), 1 - 1e-6f) << both;
                const btVector3& normal = want.m_normalWorldOnB;
                EXPECT_NEAR(got.m_positionWorldOnB.dot(normal), want.m_positionWorldOnB.dot(normal), 1e-4f) << both;
                if (single) {
                    EXPECT_LT(got.m_positionWorldOnB.distance(want.m_positionWorldOnB), 2e-3f) << both;
                }
            }
        }
    }
}

// A capsule that rocks on top of the box, lower at one end and then at the other, keeps a point at each end, as both
// stay within the contact threshold, and loses them once it lifts away: the persistent manifold's own rules, with the
// same points from both tests at every step.
TEST_F(CapsuleAndBox, TheManifoldKeepsItsPointsAsWithBulletsConvexTest) {
    const struct {
        float height;
        float tilt;
    } steps[] = {{0.785f, 90.5f}, {0.785f, 89.5f}, {0.785f, 90.4f}, {0.79f, 89.8f}, {0.83f, 90}, {0.785f, 90.3f}};
    for (const bool capsuleFirst : {true, false}) {
        Place(boxObject, btVector3(0, 0, 0), Upright);
        Place(capsuleObject, btVector3(0.2f, steps[0].height, 0), Turn({0, 0, 1}, steps[0].tilt));
        const auto bullets = Bullets(capsuleFirst);
        const auto closed = ClosedForm(capsuleFirst);
        int most = 0;
        for (const auto& [height, tilt] : steps) {
            Place(capsuleObject, btVector3(0.2f, height, 0), Turn({0, 0, 1}, tilt));
            const btPersistentManifold& expected = bullets->Test();
            const btPersistentManifold& found = closed->Test();
            const std::string both = std::to_string(tilt) + (capsuleFirst ? "" : ", box first") +
                                     "\n  Bullet's: " + Describe(expected) + "\n  closed form: " + Describe(found);
            ASSERT_EQ(found.getNumContacts(), expected.getNumContacts()) << both;
            most = std::max(most, found.getNumContacts());
            for (int index = 0; index < found.getNumContacts(); ++index) {
                const btManifoldPoint& want = expected.getContactPoint(index);
                const btManifoldPoint& got = found.getContactPoint(index);
                EXPECT_NEAR(got.getDistance(), want.getDistance(), 1e-4f) << both;
                EXPECT_LT(got.m_positionWorldOnB.distance(want.m_positionWorldOnB), 2e-3f) << both;
                EXPECT_EQ(got.getLifeTime(), want.getLifeTime()) << both;
            }
        }
        EXPECT_EQ(most, 2);
    }
}

} // namespace
} // namespace Velkaro::Engine
