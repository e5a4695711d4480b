#pragma once

#include "engine/core/slabs.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <optional>
#include <utility>
#include <vector>

namespace Velkaro::Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btQuaternion ToBullet(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

struct BodyState;
struct Members;

/// Where an object of Bullet's world stands among the layers, for the queries that ask for some layers only.
struct Filing {
    btDbvtNode* leaf = nullptr;
    int layer = 0;
    /// Its place among the objects whose leaves lag behind their bounds; -1 when its leaf holds them.
    int behind = -1;
};

/// Bullet rounds every edge off by its margin, and cannot handle a shape that is flatter than that.
constexpr float ShapeMargin = 0.001f;

/// A collider as Bullet sees it. On its own it is an object of the world; on an object with a body, that body's shape
/// holds its shape instead, unless it is a trigger. From the slabs, as a pool's new copy of a trap or a puddle, made
/// well into a level, makes one.
struct CollisionBody : Slabs::Allocated {
    /// Brought up to date with the collider and its transform.
    static CollisionBody& Of(const Collider& collider);
    /// As it is.
    static CollisionBody& Get(const Collider& collider) { return *collider._body; }

    // What the trigger tests read of each member of a pair comes first, side by side in the first two lines of the
    // cache, and the pose right after it: a crowd's step reads it for hundreds of pairs.

    /// Whether the last `Of` found the shape or its centre changed.
    bool reshaped = false;
    /// Whether the last `Of` found the pose or the shape changed.
    bool changed = false;
    /// Whether the last `Of` found the transform moved.
    bool moved = false;
    /// The collider's own measures have changed since.
    bool stale = true;
    /// Whether its transform has ever moved it while it was enabled, or it is on a body: only then does it meet
    /// triggers that stand still too.
    bool moves = false;
    /// Destroyed, and never to come back into the world.
    bool doomed = false;
    /// The collider's, while it is in the world, where the trigger tests find it for every pair they look at.
    bool trigger = false;
    /// Where the round of trigger tests that last worked out its core keeps it; -1 for a shape without one.
    int core = -1;
    Collider* collider = nullptr;
    /// The collider's object, while it is in the world.
    SceneObject* owner = nullptr;
    std::unique_ptr<btConvexShape> shape;
    /// Its place in the order of enabling; 0 while it is out of the world.
    std::uint64_t serial = 0;
    /// The round of trigger tests in which its pose or shape last changed.
    std::uint64_t changedIn = 0;
    /// The round of trigger tests that last brought it up to date.
    std::uint64_t readIn = 0;
    /// The round of trigger tests that last worked out its core.
    std::uint64_t coreIn = 0;
    Bounds bounds;
    /// Of the transform, when the pose was last worked out.
    std::optional<std::uint32_t> version;
    btCollisionObject object;

    Collider::Shape measures{};
    /// What a query reads for the colliders of a standalone object.
    CollisionBody* self = this;
    /// The body whose shape holds its shape.
    BodyState* body = nullptr;
    /// A trigger's place among the triggers.
    btDbvtNode* leaf = nullptr;
    /// Of its own object, while that is in the world.
    Filing filing;

private:
    void MakeShape();
};

/// A rigid body as Bullet sees it.
struct BodyState {
    explicit BodyState(Rigidbody& owner);

    Rigidbody* owner;
    /// What lives on its transform, while it is in the world.
    Members* members = nullptr;
    btEmptyShape empty;
    btCompoundShape compound{false, 0};
    btRigidBody rigid;
    /// The colliders that its shape holds, in the order they were enabled.
    std::vector<CollisionBody*> colliders;
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
    /// Where Bullet's body stands from its transform, in the transform's frame. A body of one collider that lies off
    /// its origin, and that forces never turn, is that collider's shape moved there rather than a compound of one.
    btVector3 centre{0, 0, 0};
    /// Where its triggers were last tested, as Bullet has it.
    btTransform tested = btTransform::getIdentity();
    /// Where physics last left its transform, as Bullet has it: a step that moves nothing writes nothing.
    btTransform placed = btTransform::getIdentity();
    /// An interpolating body's poses after the last two steps, as its transform has them.
    btTransform shownFrom = btTransform::getIdentity();
    btTransform shownTo = btTransform::getIdentity();
    /// Whether its transform shows a pose between the two.
    bool shownBetween = false;
    /// The transform's version when physics last put it where the body is.
    std::uint32_t writtenVersion = 0;
    /// A kinematic body that a move took at the last step.
    bool moved = false;
    bool inWorld = false;
    bool doomed = false;
    bool reshaping = false;
    Filing filing;

    /// Bullet's pose of the body for a pose of its transform, and back.
    btTransform BodyPose(const btTransform& pose) const {
        return centre.isZero() ? pose : btTransform(pose.getBasis(), pose.getOrigin() + pose.getBasis() * centre);
    }
    btTransform ObjectPose(const btTransform& pose) const {
        return centre.isZero() ? pose : btTransform(pose.getBasis(), pose.getOrigin() - pose.getBasis() * centre);
    }
};

/// The stretch of a ray that passes through the bounds, with a little to spare: where the ray is handed to one
/// collider's exact test, which Bullet wants as a short segment.
std::optional<std::pair<float, float>> StretchInside(const Ray& ray, Vec3 low, Vec3 high, float maxDistance);

} // namespace Velkaro::Engine
