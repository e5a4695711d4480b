#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/capsule_contacts.h"
#include "engine/physics/collision_body.h"
#include "engine/physics/contact_solver.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <unordered_map>

namespace Velkaro::Engine {

std::optional<std::pair<float, float>> StretchInside(const Ray& ray, Vec3 low, Vec3 high, float maxDistance) {
    constexpr float spare = 0.05f;
    const Vec3 min = low - spare - ray.origin;
    const Vec3 max = high + spare - ray.origin;
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0 && (min[axis] > 0 || max[axis] < 0))
            return std::nullopt;
        if (speed == 0)
            continue;
        enter = std::max(enter, (speed > 0 ? min : max)[axis] / speed);
        leave = std::min(leave, (speed > 0 ? max : min)[axis] / speed);
    }
    return enter < leave && std::isfinite(leave) ? std::optional(std::pair(enter, leave)) : std::nullopt;
}

namespace {

// Which pairs Bullet itself looks at: bodies meet everything solid; triggers are tested by the engine.
enum Group : int { Solid = 1, Dynamic = 2, Kinematic = 4, Trigger = 8, Shapeless = 16 };

/// The gap at which two shapes still count as touching.
constexpr float Touching = 1e-4f;
/// A contact point of Bullet's that lies further apart than this is only near.
constexpr float ContactGap = 0.005f;

/// The rounds of Bullet's solver at each step. What the games build are crowds of walkers that push one another,
/// whose paths set their velocities anew at every step, and piles of a few crates: each contact carries over the push
/// of the step before, and a few rounds settle them. Bullet's own ten are for tall stacks, and cost a frame of the
/// crowd a fifth of its physics.
constexpr int SolverRounds = 4;

enum Watch : std::uint8_t { Watched = 1, Queued = 2 };

btTransform At(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

/// Whether two convex shapes touch or overlap. Bullet measures between their cores, inside the margins.
bool Meet(const btConvexShape& a, const btTransform& at, const btConvexShape& b, const btTransform& bt) {
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&a, at, &b, bt, btVector3(1, 0, 0), result);
    return !apart || result.distance <= a.getMargin() + b.getMargin() + Touching;
}

/// What Bullet's solver measures of a convex shape, inside its margin: a point (a sphere), a segment (a capsule) or a
/// box, in the world and in doubles.
struct Core {
    enum Kind { Point, Segment, Box } kind;
    /// A point, a segment's first end or a box's centre.
    glm::dvec3 at;
    /// A segment's other end; a point again.
    glm::dvec3 to;
    /// A box's axes and half-sizes.
    std::array<glm::dvec3, 3> axes;
    glm::dvec3 half;
    /// The shape's margin, which the trigger tests read for every pair.
    float margin;
};

glm::dvec3 Exact(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

glm::dvec3 Placed(const btTransform& pose, const btVector3& local) {
    const btMatrix3x3& basis = pose.getBasis();
    glm::dvec3 placed = Exact(pose.getOrigin());
    for (int row = 0; row < 3; ++row)
        placed[row] += glm::dot(Exact(basis[row]), Exact(local));
    return placed;
}

/// False for the other shapes.
bool CoreOf(const btConvexShape& shape, const btTransform& pose, Core& core) {
    core.margin = shape.getMargin();
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        core.kind = Core::Point;
        core.at = core.to = Exact(pose.getOrigin());
        return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        btVector3 end(0, 0, 0);
        end[capsule.getUpAxis()] = capsule.getHalfHeight();
        core.kind = Core::Segment;
        core.at = Placed(pose, -end);
        core.to = Placed(pose, end);
        return true;
    }
    case BOX_SHAPE_PROXYTYPE:
        core.kind = Core::Box;
        core.at = Exact(pose.getOrigin());
        for (int axis = 0; axis < 3; ++axis)
            core.axes[axis] = Exact(pose.getBasis().getColumn(axis));
        core.half = Exact(static_cast<const btBoxShape&>(shape).getImplicitShapeDimensions());
        return true;
    default: return false;
    }
}

/// A point in a box's own frame.
glm::dvec3 InBox(const Core& box, const glm::dvec3& point) {
    const glm::dvec3 offset = point - box.at;
    return {glm::dot(offset, box.axes[0]), glm::dot(offset, box.axes[1]), glm::dot(offset, box.axes[2])};
}

double DistanceToPoint(const Core& core, const glm::dvec3& point) {
    switch (core.kind) {
    case Core::Point: return glm::distance(core.at, point);
    case Core::Segment: {
        const glm::dvec3 along = core.to - core.at;
        const double length2 = glm::dot(along, along);
        const double share = length2 > 0 ? std::clamp(glm::dot(point - core.at, along) / length2, 0.0, 1.0) : 0;
        return glm::distance(core.at + along * share, point);
    }
    case Core::Box: return glm::length(glm::max(glm::abs(InBox(core, point)) - core.half, 0.0));
    }
    return 0;
}

/// Along the segment, the squared distance to the box is a sum of squares, one for each axis whose sides the point
/// lies beyond: a quadratic between the points where the segment crosses the sides' planes, whose least values are
/// compared.
double SegmentToBox(const Core& box, const Core& segment) {
    const glm::dvec3 start = InBox(box, segment.at);
    const glm::dvec3 along = InBox(box, segment.to) - start;
    std::array<double, 8> cuts{0, 1};
    int count = 2;
    for (int axis = 0; axis < 3; ++axis)
        for (const double side : {-box.half[axis], box.half[axis]})
            if (along[axis] != 0)
                if (const double at = (side - start[axis]) / along[axis]; at > 0 && at < 1)
                    cuts[count++] = at;
    std::sort(cuts.begin(), cuts.begin() + count);
    double least = std::numeric_limits<double>::infinity();
    for (int piece = 0; piece + 1 < count; ++piece) {
        const double low = cuts[piece];
        const double high = cuts[piece + 1];
        glm::dvec3 offset{0};
        glm::dvec3 slope{0};
        for (int axis = 0; axis < 3; ++axis) {
            const double middle = start[axis] + along[axis] * (low + high) / 2;
            if (std::abs(middle) > box.half[axis]) {
                offset[axis] = start[axis] - std::copysign(box.half[axis], middle);
                slope[axis] = along[axis];
            }
        }
        const double steep = glm::dot(slope, slope);
        const double at = steep > 0 ? std::clamp(-glm::dot(offset, slope) / steep, low, high) : low;
        least = std::min(least, glm::dot(offset + slope * at, offset + slope * at));
    }
    return std::sqrt(least);
}

/// The gap between two cores where one of them is a point, or a segment and a box; none for the other pairs.
std::optional<double> Gap(const Core& a, const Core& b) {
    if (b.kind == Core::Point)
        return DistanceToPoint(a, b.at);
    if (a.kind == Core::Point)
        return DistanceToPoint(b, a.at);
    if (a.kind == Core::Box && b.kind == Core::Segment)
        return SegmentToBox(a, b);
    if (a.kind == Core::Segment && b.kind == Core::Box)
        return SegmentToBox(b, a);
    return std::nullopt;
}

/// Where the line from `from` along `way` enters the ball from outside, at 0 or later.
std::optional<double> EnterBall(const glm::dvec3& centre, double radius, const glm::dvec3& from,
                                const glm::dvec3& way) {
    const glm::dvec3 offset = from - centre;
    const double along = glm::dot(offset, way);
    const double square = along * along - (glm::dot(offset, offset) - radius * radius);
    if (square < 0)
        return std::nullopt;
    const double at = -along - std::sqrt(square);
    return at >= 0 ? std::optional(at) : std::nullopt;
}

/// Where a ray that starts outside a shape with a core first meets the shape made of the core and `margin` around it,
/// and the way out of it there, before `maxDistance`; none for a ray that misses it there or starts inside it. A box is
/// taken with sharp edges, a thousandth off the rounded ones of a box of Bullet's. `way` has a length of 1.
std::optional<std::pair<double, glm::dvec3>> Enter(const Core& core, double margin, const glm::dvec3& from,
                                                   const glm::dvec3& way, double maxDistance) {
    if (margin <= 0 && (core.kind != Core::Box || glm::any(glm::lessThanEqual(core.half + margin, glm::dvec3(0)))))
        return std::nullopt;
    if (core.kind == Core::Box) {
        const glm::dvec3 start = InBox(core, from);
        const glm::dvec3 along{glm::dot(way, core.axes[0]), glm::dot(way, core.axes[1]), glm::dot(way, core.axes[2])};
        const glm::dvec3 half = core.half + margin;
        if (glm::all(glm::lessThan(glm::abs(start), half)))
            return std::nullopt;
        double enter = 0;
        double leave = maxDistance;
        int face = -1;
        for (int axis = 0; axis < 3; ++axis) {
            if (along[axis] == 0) {
                if (std::abs(start[axis]) > half[axis])
                    return std::nullopt;
                continue;
            }
            const double side = along[axis] > 0 ? -half[axis] : half[axis];
            const double near = (side - start[axis]) / along[axis];
            const double far = (-side - start[axis]) / along[axis];
            if (near >= enter) {
                enter = near;
                face = axis;
            }
            leave = std::min(leave, far);
        }
        if (face < 0 || enter > leave)
            return std::nullopt;
        return std::pair(enter, core.axes[face] * (along[face] > 0 ? -1.0 : 1.0));
    }
    if (DistanceToPoint(core, from) < margin)
        return std::nullopt;
    std::optional<double> nearest = EnterBall(core.at, margin, from, way);
    if (core.kind == Core::Segment) {
        if (const std::optional<double> end = EnterBall(core.to, margin, from, way);
            end && (!nearest || *end < *nearest))
            nearest = end;
        // The side between the two ends: the line across the axis, in the plane square to it.
        const glm::dvec3 axis = core.to - core.at;
        const double length = glm::length(axis);
        if (length > 0) {
            const glm::dvec3 up = axis / length;
            const glm::dvec3 offset = from - core.at;
            const glm::dvec3 flat = offset - up * glm::dot(offset, up);
            const glm::dvec3 flatWay = way - up * glm::dot(way, up);
            const double a = glm::dot(flatWay, flatWay);
            const double b = glm::dot(flat, flatWay);
            const double square = b * b - a * (glm::dot(flat, flat) - margin * margin);
            if (a > 0 && square >= 0)
                if (const double at = (-b - std::sqrt(square)) / a; at >= 0 && (!nearest || at < *nearest))
                    if (const double height = glm::dot(offset + way * at, up); height >= 0 && height <= length)
                        nearest = at;
        }
    }
    if (!nearest || *nearest > maxDistance)
        return std::nullopt;
    const glm::dvec3 point = from + way * *nearest;
    glm::dvec3 centre = core.at;
    if (core.kind == Core::Segment) {
        const glm::dvec3 axis = core.to - core.at;
        const double length2 = glm::dot(axis, axis);
        centre += axis * (length2 > 0 ? std::clamp(glm::dot(point - core.at, axis) / length2, 0.0, 1.0) : 0);
    }
    const glm::dvec3 out = point - centre;
    const double reach = glm::length(out);
    return std::pair(*nearest, reach > 0 ? out / reach : -way);
}

/// How far the point lies outside the shape made of the core and `margin` around it; less than zero inside.
double GapTo(const Core& core, double margin, const glm::dvec3& point) {
    if (core.kind == Core::Box)
        if (const glm::dvec3 inside = glm::abs(InBox(core, point)) - core.half;
            glm::all(glm::lessThan(inside, glm::dvec3(0))))
            return std::max({inside.x, inside.y, inside.z}) - margin;
    return DistanceToPoint(core, point) - margin;
}

/// Bullet's cast of a ray takes one that comes within a hundredth of a shape for one that hits it, now and then one
/// that passes a little further from a box too, and one that starts at the surface for one that misses. A ray that
/// starts further than this from the surface of a shape with a core, and goes through it or passes further than this
/// from it, is answered directly, as the cast answers it; only the others, which graze it, are left to the cast.
constexpr double RayDoubt = 0.05;

/// What Bullet's cast of a ray finds on a sphere, capsule or box, where the shape's surface lies, worked out directly:
/// the sight of a crowd casts many rays a frame, and each cast costs thousands of instructions. True with the hit, if
/// any; false for a ray too close to call, or for the other shapes.
bool Cast(const btConvexShape& shape, const btTransform& pose, const Ray& ray, float maxDistance,
          std::optional<std::pair<double, glm::dvec3>>& hit) {
    Core core;
    if (!CoreOf(shape, pose, core))
        return false;
    const double margin = shape.getMargin();
    const glm::dvec3 from(ray.origin);
    const glm::dvec3 way(ray.direction);
    const double start = GapTo(core, margin, from);
    hit.reset();
    if (start < -RayDoubt)
        return true;
    // A box is grown with sharp edges, which may reach a start that lies further than that from the box itself.
    if (start <= RayDoubt ||
        (core.kind == Core::Box && glm::all(glm::lessThan(glm::abs(InBox(core, from)), core.half + margin + RayDoubt))))
        return false;
    hit = Enter(core, margin, from, way, maxDistance);
    return hit || !Enter(core, margin + RayDoubt, from, way, maxDistance);
}

/// How far Bullet's solver may be off a gap: it stops once it is within a ten-thousandth of it, and works in floats at
/// a level's distances from its origin. Within this of touching, the solver is asked itself.
constexpr double SolverShare = 1e-3;
constexpr double SolverSlack = 2e-4;

/// `Meet`, with the same answer: measured directly where the cores allow it, as the triggers of a crowd ask it for
/// every pair of each step, and left to the solver only where the gap is too close to touching to tell. A core is
/// null for a shape that has none.
bool Meets(const btConvexShape& a, const btTransform& at, const Core* first, const btConvexShape& b,
           const btTransform& bt, const Core* second) {
    if (const std::optional<double> gap = first && second ? Gap(*first, *second) : std::nullopt) {
        const double touching = first->margin + second->margin + Touching;
        const double doubt = SolverSlack + SolverShare * touching;
        if (*gap > touching + doubt)
            return false;
        if (*gap < touching - doubt)
            return true;
    }
    return Meet(a, at, b, bt);
}

/// `Meet` of a sphere with a shape whose core is a point or a segment (a sphere or a capsule), measured directly, as
/// the sight of a crowd asks it many times a frame; none for the other shapes.
std::optional<bool> SphereMeets(const btVector3& centre, float radius, const btConvexShape& shape,
                                const btTransform& at) {
    btVector3 nearest = at.getOrigin();
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const btVector3 half = at.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        const btScalar length2 = half.length2();
        if (length2 > 0)
            nearest += half * std::clamp((centre - nearest).dot(half) / length2, btScalar(-1), btScalar(1));
    } else if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return std::nullopt;
    }
    const float reach = radius + shape.getMargin() + Touching;
    return (centre - nearest).length2() <= reach * reach;
}

bool Sees(const Collider& collider, LayerMask mask, QueryTriggers triggers) {
    return (triggers == QueryTriggers::Include || !collider.IsTrigger()) && mask.Contains(collider.Owner().LayerBit());
}

/// Collects what the broadphase finds.
struct Gather final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>* found = nullptr;

    bool process(const btBroadphaseProxy* proxy) override {
        found->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

/// Collects the objects of the leaves that a layer's tree finds.
struct GatherLeaves final : btDbvt::ICollide {
    std::vector<const btCollisionObject*>* found = nullptr;

    void Process(const btDbvtNode* leaf) override {
        found->push_back(static_cast<const btCollisionObject*>(leaf->data));
    }
};

/// Hands `leaf` each leaf of the tree whose volume meets the box, in the order of Bullet's own walk of a tree, on a
/// stack that keeps its room: Bullet's test of a box against its broadphase takes a stack from the heap each time.
template <class Leaf>
void Walk(const btDbvt& tree, const btDbvtVolume& volume, std::vector<const btDbvtNode*>& stack, Leaf&& leaf) {
    if (!tree.m_root)
        return;
    stack.clear();
    stack.push_back(tree.m_root);
    do {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (!Intersect(node->volume, volume))
            continue;
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else {
            leaf(node);
        }
    } while (!stack.empty());
}

/// How far along the ray from `from`, with the inverse of its unit direction, it enters the box before `length`, or
/// less than zero when it misses it there. A hair generous at the edges: what it finds is tested against the exact
/// shapes, and a box that it grazes must not be lost to rounding.
btScalar EntryOf(const btDbvtVolume& box, const btVector3& from, const btVector3& inverse, btScalar length) {
    constexpr btScalar graze = 1e-4f;
    btScalar enter = 0;
    btScalar leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        btScalar a = (box.Mins()[axis] - from[axis]) * inverse[axis];
        btScalar b = (box.Maxs()[axis] - from[axis]) * inverse[axis];
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    return enter <= leave + graze ? enter : -1;
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
    const btVector3 slack(Touching, Touching, Touching);
    return btDbvtVolume::FromMM(ToBullet(bounds.Min()) - slack, ToBullet(bounds.Max()) + slack);
}

/// Of two members of the world, which the tests of each step read rather than their colliders.
struct Pair {
    std::uint64_t first;
    std::uint64_t second;
    CollisionBody* a;
    CollisionBody* b;

    bool operator<(const Pair& other) const { return std::tie(first, second) < std::tie(other.first, other.second); }
};

/// Two colliders that touch, and where Bullet holds the contact that tells how.
struct Touch : Pair {
    int manifold;
    int point;
    /// Whether a is the manifold's second body.
    bool flipped;

    bool operator==(const Touch& other) const { return first == other.first && second == other.second; }
};

Vec3 VelocityOf(const CollisionBody& member) {
    return member.body ? FromBullet(member.body->rigid.getLinearVelocity()) : Vec3(0);
}

} // namespace

/// Keeps apart the bodies and the colliders of layers that one of them excludes; otherwise Bullet's own test of
/// kinds of object.
struct LayerFilter final : btOverlapFilterCallback {
    static std::uint32_t LayerOf(const btCollisionObject& object) {
        if (object.getUserIndex() == 1)
            return static_cast<const BodyState*>(object.getUserPointer())->owner->Owner().LayerBit();
        return static_cast<const CollisionBody*>(object.getUserPointer())->collider->Owner().LayerBit();
    }
    static bool Excludes(const btCollisionObject& object, const btCollisionObject& other) {
        return object.getUserIndex() == 1 &&
               static_cast<const BodyState*>(object.getUserPointer())->owner->ExcludeLayers().Contains(LayerOf(other));
    }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        return !first || !second || (!Excludes(*first, *second) && !Excludes(*second, *first));
    }
};

/// Bullet's broadphase, which also files every object under its layer, one tree a layer, so that a query for some
/// layers walks only their trees and never meets the objects of the others. A body's bounds change several times a
/// step, and its leaf follows them only when a query walks the layers' trees next: what a tree finds is tested
/// against the exact shapes, and any leaf that holds the bounds finds the same.
///
/// An object that is never one of a pair (a trigger, which the engine tests itself, or a body without a shape: they
/// meet nothing in Bullet's world) stays out of the two trees in which Bullet looks for pairs at every step, in a
/// tree of its own that only the queries walk: a crowd's pair search no longer goes through the rounds in flight, the
/// triggers about the level and the sensors that follow the characters.
class LayeredBroadphase final : public btDbvtBroadphase {
public:
    /// What a moving object's leaf holds around its bounds, so that a small move leaves the tree as it is.
    static constexpr btScalar Slack = 0.05f;

    btBroadphaseProxy* createProxy(const btVector3& low, const btVector3& high, int shapeType, void* client, int group,
                                   int mask, btDispatcher* dispatcher) override {
        btBroadphaseProxy* proxy = nullptr;
        if (mask == 0) {
            auto* aside = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(low, high, client, group, mask);
            aside->m_uniqueId = ++m_gid;
            aside->stage = Aside;
            aside->leaf = unpaired.insert(btDbvtVolume::FromMM(low, high), aside);
            proxy = aside;
        } else {
            proxy = btDbvtBroadphase::createProxy(low, high, shapeType, client, group, mask, dispatcher);
        }
        File(*static_cast<btCollisionObject*>(client), btDbvtVolume::FromMM(low, high));
        return proxy;
    }

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        Unfile(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (auto* aside = static_cast<btDbvtProxy*>(proxy); aside->stage == Aside) {
            unpaired.remove(aside->leaf);
            aside->~btDbvtProxy();
            btAlignedFree(aside);
            return;
        }
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    }

    void setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                 btDispatcher* dispatcher) override {
        if (auto* aside = static_cast<btDbvtProxy*>(proxy); aside->stage == Aside) {
            // Bounds that have not changed leave it as it is: a step asks again for many of them, the triggers and
            // rounds that the engine moved before it. Bullet's own take each call as a sign that the object still
            // moves, and keep it among the moving.
            if (low == aside->m_aabbMin && high == aside->m_aabbMax)
                return;
            aside->m_aabbMin = low;
            aside->m_aabbMax = high;
            btDbvtVolume volume = btDbvtVolume::FromMM(low, high);
            unpaired.update(aside->leaf, volume, Slack);
        } else {
            btDbvtBroadphase::setAabb(proxy, low, high, dispatcher);
        }
        auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (Filing& filing = FilingOf(object); filing.behind < 0) {
            std::vector<btCollisionObject*>& lag = behind[filing.layer];
            filing.behind = static_cast<int>(lag.size());
            lag.push_back(&object);
            lagging |= 1u << filing.layer;
        }
    }

    void calculateOverlappingPairs(btDispatcher* dispatcher) override {
        btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
        unpaired.optimizeIncremental(1);
    }

    void aabbTest(const btVector3& low, const btVector3& high, btBroadphaseAabbCallback& callback) override {
        btDbvtBroadphase::aabbTest(low, high, callback);
        Walk(unpaired, btDbvtVolume::FromMM(low, high), stack,
             [&](const btDbvtNode* leaf) { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); });
    }

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& low = btVector3(0, 0, 0), const btVector3& high = btVector3(0, 0, 0)) override {
        btDbvtBroadphase::rayTest(from, to, callback, low, high);
        Tell tell{&callback};
        unpaired.rayTestInternal(unpaired.m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                                 callback.m_lambda_max, low, high, rayStack, tell);
    }

    void getBroadphaseAabb(btVector3& low, btVector3& high) const override {
        btDbvtBroadphase::getBroadphaseAabb(low, high);
        if (!unpaired.m_root)
            return;
        if (m_sets[0].empty() && m_sets[1].empty()) {
            low = unpaired.m_root->volume.Mins();
            high = unpaired.m_root->volume.Maxs();
            return;
        }
        low.setMin(unpaired.m_root->volume.Mins());
        high.setMax(unpaired.m_root->volume.Maxs());
    }

    /// Files the object again after a change of its layer.
    void Refile(btCollisionObject& object) {
        Filing& filing = FilingOf(object);
        if (!filing.leaf || filing.layer == LayerIndexOf(object))
            return;
        const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
        const btDbvtVolume volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
        Unfile(object);
        File(object, volume);
    }

    /// Whether the mask leaves out some layer that an object of the world is on.
    bool Narrows(LayerMask mask) const { return (used & ~mask.bits) != 0; }

    /// The objects of the mask's layers whose leaves meet the box.
    void Test(LayerMask mask, const btDbvtVolume& volume, std::vector<const btCollisionObject*>& found) {
        CatchUp(mask);
        for (std::uint32_t bits = mask.bits & used; bits != 0; bits &= bits - 1)
            Walk(Balanced(std::countr_zero(bits)), volume, stack,
                 [&](const btDbvtNode* leaf) { found.push_back(static_cast<const btCollisionObject*>(leaf->data)); });
    }

    /// The objects of every layer whose proxies meet the box, as Bullet's own test of a box finds them.
    void Test(const btDbvtVolume& volume, std::vector<const btCollisionObject*>& found) {
        for (const btDbvt* tree : {&m_sets[0], &m_sets[1], &unpaired})
            Walk(*tree, volume, stack, [&](const btDbvtNode* leaf) {
                found.push_back(
                    static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject));
            });
    }

    /// The same along a ray, set up as the broadphase's own ray test wants it.
    void Test(LayerMask mask, const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray,
              btDbvt::ICollide& found) {
        CatchUp(mask);
        const btVector3 none(0, 0, 0);
        for (std::uint32_t bits = mask.bits & used; bits != 0; bits &= bits - 1) {
            const btDbvt& tree = Balanced(std::countr_zero(bits));
            tree.rayTestInternal(tree.m_root, from, to, ray.m_rayDirectionInverse, ray.m_signs, ray.m_lambda_max, none,
                                 none, rayStack, found);
        }
    }

    /// Hands `leaf` the objects of the mask's layers whose leaves the ray from `from` meets before `length`, with how
    /// far along it the ray enters each; `leaf` answers how far the walk is still to go, and a box that the ray enters
    /// beyond that is passed by with all it holds. The walk looks into the nearer of two boxes first, so that the
    /// nearest hit is found early and the boxes behind it are passed by.
    template <class Leaf>
    void Nearest(LayerMask mask, const btVector3& from, const btVector3& inverse, btScalar length, Leaf&& leaf) {
        CatchUp(mask);
        queue.clear();
        for (std::uint32_t bits = mask.bits & used; bits != 0; bits &= bits - 1) {
            const btDbvtNode* root = Balanced(std::countr_zero(bits)).m_root;
            if (const btScalar entry = EntryOf(root->volume, from, inverse, length); entry >= 0)
                queue.emplace_back(entry, root);
        }
        btScalar reach = length;
        while (!queue.empty()) {
            const auto [entry, node] = queue.back();
            queue.pop_back();
            if (entry > reach)
                continue;
            if (node->isinternal()) {
                const btDbvtNode* first = node->childs[0];
                const btDbvtNode* second = node->childs[1];
                btScalar firstEntry = EntryOf(first->volume, from, inverse, reach);
                btScalar secondEntry = EntryOf(second->volume, from, inverse, reach);
                // The nearer on top.
                if (firstEntry < secondEntry) {
                    std::swap(first, second);
                    std::swap(firstEntry, secondEntry);
                }
                if (firstEntry >= 0)
                    queue.emplace_back(firstEntry, first);
                if (secondEntry >= 0)
                    queue.emplace_back(secondEntry, second);
            } else {
                reach = std::min(reach, leaf(*static_cast<const btCollisionObject*>(node->data), entry));
            }
        }
    }

private:
    /// The stage of a proxy in the tree of those that are never paired; Bullet's own are 0 to `STAGECOUNT`.
    static constexpr int Aside = STAGECOUNT + 1;

    /// Hands what a tree finds along a ray to a callback of the broadphase's queries.
    struct Tell final : btDbvt::ICollide {
        explicit Tell(btBroadphaseAabbCallback* callback) : callback(callback) {}
        void Process(const btDbvtNode* leaf) override { callback->process(static_cast<btDbvtProxy*>(leaf->data)); }
        btBroadphaseAabbCallback* callback;
    };

    using Entry = std::pair<btScalar, const btDbvtNode*>;

    /// The layer's tree, balanced again when many leaves have come or gone since it last was: Bullet's tree files a
    /// leaf where the leaves before it lead, and a level filled row by row makes a deep tree of its standing objects.
    /// Leaves that move keep the tree as they find it.
    btDbvt& Balanced(int layer) {
        btDbvt& tree = layers[layer];
        if (changes[layer] >= std::max(MinChanges, tree.m_leaves / 2)) {
            changes[layer] = 0;
            // Top down all the way but for the last few leaves, as Bullet's pairing of the closest leaves costs
            // the cube of their number.
            tree.optimizeTopDown(8);
        }
        return tree;
    }

    /// Fewer leaves come or gone than this leave a tree as it is.
    static constexpr int MinChanges = 8;

    static Filing& FilingOf(const btCollisionObject& object) {
        if (object.getUserIndex() == 1)
            return static_cast<BodyState*>(object.getUserPointer())->filing;
        return static_cast<CollisionBody*>(object.getUserPointer())->filing;
    }

    static int LayerIndexOf(const btCollisionObject& object) { return std::countr_zero(LayerFilter::LayerOf(object)); }

    /// Brings the leaves of the mask's layers that lag behind up to their objects' bounds, and under their objects'
    /// layers. The leaves of the other layers wait for a query that walks their trees: a body's bounds change at every
    /// step, and a query of some layers alone, as the sight's, need not bring up to date those of the rest each time.
    void CatchUp(LayerMask mask) {
        for (std::uint32_t bits = mask.bits & lagging; bits != 0; bits &= bits - 1) {
            std::vector<btCollisionObject*>& lag = behind[std::countr_zero(bits)];
            // By index, as filing an object again may take room for a list.
            for (std::size_t index = 0; index < lag.size(); ++index) {
                btCollisionObject* object = lag[index];
                Filing& filing = FilingOf(*object);
                filing.behind = -1;
                const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
                btDbvtVolume volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
                if (!filing.leaf || filing.layer != LayerIndexOf(*object)) {
                    Unfile(*object);
                    File(*object, volume);
                    continue;
                }
                layers[filing.layer].update(filing.leaf, volume, Slack);
            }
            lag.clear();
        }
        lagging &= ~mask.bits;
    }

    void File(btCollisionObject& object, const btDbvtVolume& volume) {
        Filing& filing = FilingOf(object);
        filing.layer = LayerIndexOf(object);
        filing.leaf = layers[filing.layer].insert(volume, &object);
        ++changes[filing.layer];
        used |= 1u << filing.layer;
        // Room for every object of the layer to lag behind at once, taken as the world fills rather than in a step.
        std::vector<btCollisionObject*>& lag = behind[filing.layer];
        if (lag.capacity() < static_cast<std::size_t>(++filed[filing.layer]))
            lag.reserve(2 * filed[filing.layer]);
    }

    void Unfile(const btCollisionObject& object) {
        Filing& filing = FilingOf(object);
        if (filing.behind >= 0) {
            std::vector<btCollisionObject*>& lag = behind[filing.layer];
            btCollisionObject* last = lag.back();
            lag[filing.behind] = last;
            FilingOf(*last).behind = filing.behind;
            lag.pop_back();
            filing.behind = -1;
        }
        if (!filing.leaf)
            return;
        --filed[filing.layer];
        btDbvt& tree = layers[filing.layer];
        tree.remove(std::exchange(filing.leaf, nullptr));
        ++changes[filing.layer];
        if (!tree.m_root)
            used &= ~(1u << filing.layer);
    }

    btDbvt unpaired;
    std::array<btDbvt, 32> layers;
    /// How many leaves each layer's tree took or lost since it was last balanced.
    std::array<int, 32> changes{};
    /// The layers that hold an object.
    std::uint32_t used = 0;
    /// Of each layer, the objects whose bounds have changed since their leaves were last brought up to them.
    std::array<std::vector<btCollisionObject*>, 32> behind;
    /// The layers whose lists of those are not empty.
    std::uint32_t lagging = 0;
    /// How many objects of each layer have a leaf.
    std::array<int, 32> filed{};
    /// For the walks of the trees, with room for a deep one from the start.
    std::vector<const btDbvtNode*> stack = std::vector<const btDbvtNode*>(128);
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    /// The nodes that a walk along a ray is yet to look into, with where the ray enters them.
    std::vector<Entry> queue = std::vector<Entry>(128);
};

/// Bullet's islands of bodies that touch, which its manager works out at every step over every object of the world,
/// writing to each: here over the bodies alone, in the world's order, so that each body gets the place in the islands
/// that Bullet's walk gives it. Any other object of the world is a collider or a trigger, which stands still from
/// before it joins the world until after it leaves: Bullet's walk would give it the same marks at every step, which it
/// is given once as it joins.
class Islands final : public btSimulationIslandManager {
public:
    void Join(btCollisionObject& object) {
        if (btRigidBody::upcast(&object) || !object.isStaticOrKinematicObject()) {
            // The world puts a new object last, so the list stays in its order.
            bodies.push_back(&object);
            return;
        }
        object.setIslandTag(-1);
        object.setCompanionId(-2);
        object.setHitFraction(1);
    }

    void Leave(btCollisionObject& object) { std::erase(bodies, &object); }

    /// The world fills the room of an object that leaves it with its last one, which may be a body.
    void Shuffled() { shuffled = true; }

    /// The bodies, in the world's order.
    std::span<btCollisionObject* const> Bodies() const { return bodies; }

    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        if (std::exchange(shuffled, false))
            // Nearly in order still: a few bodies took the room of objects that left.
            for (std::size_t at = 1; at < bodies.size(); ++at)
                for (std::size_t to = at;
                     to > 0 && bodies[to]->getWorldArrayIndex() < bodies[to - 1]->getWorldArrayIndex(); --to)
                    std::swap(bodies[to], bodies[to - 1]);
        int index = 0;
        for (btCollisionObject* object : bodies) {
            if (!object->isStaticOrKinematicObject())
                object->setIslandTag(index++);
            object->setCompanionId(-1);
            object->setHitFraction(1);
        }
        initUnionFind(index);
        findUnions(dispatcher, world);
    }

    void storeIslandActivationState(btCollisionWorld*) override {
        btUnionFind& islands = getUnionFind();
        int index = 0;
        for (btCollisionObject* object : bodies) {
            if (object->isStaticOrKinematicObject()) {
                object->setIslandTag(-1);
                object->setCompanionId(-2);
                continue;
            }
            object->setIslandTag(islands.find(index));
            // Where Bullet finds the island's bodies in the world's list.
            islands.getElement(index).m_sz = object->getWorldArrayIndex();
            object->setCompanionId(-1);
            ++index;
        }
    }

private:
    std::vector<btCollisionObject*> bodies;
    bool shuffled = false;
};

/// Bullet's world, which at each step visits its bodies alone: nothing else in it is ever active, and it holds many
/// more colliders and triggers that stand still, which its own walks would read at every step, a line of memory or two
/// of each. Before its search for pairs it brings up to date the bounds of the bodies that are active.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
        m_islandManager = &islands;
        m_ownsIslandManager = false;
    }

    void addCollisionObject(btCollisionObject* object, int group, int mask) override {
        btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
        islands.Join(*object);
    }

    void removeCollisionObject(btCollisionObject* object) override {
        // A body leaves through the call below.
        if (!btRigidBody::upcast(object)) {
            islands.Leave(*object);
            islands.Shuffled();
        }
        btDiscreteDynamicsWorld::removeCollisionObject(object);
    }

    void removeRigidBody(btRigidBody* body) override {
        islands.Leave(*body);
        islands.Shuffled();
        btDiscreteDynamicsWorld::removeRigidBody(body);
    }

    void saveKinematicState(btScalar timeStep) override {
        for (btCollisionObject* object : islands.Bodies())
            if (btRigidBody* body = btRigidBody::upcast(object);
                body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
                body->saveKinematicState(timeStep);
    }

    void updateAabbs() override {
        for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index)
            if (btRigidBody* body = m_nonStaticRigidBodies[index]; body->isActive())
                updateSingleAabb(body);
    }

private:
    Islands islands;
};

/// What lives on one watched transform.
struct Members {
    std::vector<CollisionBody*> colliders;
    BodyState* body = nullptr;
};

struct PhysicsWorld::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    LayeredBroadphase broadphase;
    ContactSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::uint64_t serials = 0;
    /// The round of trigger tests to come.
    std::uint64_t round = 1;
    /// In the order they were enabled.
    std::vector<CollisionBody*> colliders;
    std::vector<BodyState*> bodies;
    std::unordered_map<const Transform*, Members> watched;
    /// Entries of transforms that are watched no longer, with the room of their lists, for the next to be watched:
    /// a pooled object that comes back then joins the world without asking the heap for anything.
    std::vector<decltype(watched)::node_type> spareWatches;
    std::vector<const Transform*> moved;

    /// Whose pairs are to be tested again at the next round.
    std::vector<CollisionBody*> changed;
    /// Whether a body slept after the last step.
    bool sleepers = false;
    /// Whether the last step found the same touches as the one before.
    bool touchesKept = false;
    /// Touching after the last step, in order.
    std::vector<Pair> inside;
    std::vector<Touch> touching;
    /// Touching after the last step, in the order of Bullet's manifolds.
    std::vector<Touch> lastFound;

    // Reused, so that a steady step and a query allocate nothing.
    /// The pairs of the last round that this round tests again, in order.
    std::vector<Pair> dropped;
    /// The pairs found in this round, in order once they join those kept.
    std::vector<Pair> fresh;
    /// The cores of the members read in this round.
    std::vector<Core> cores;
    std::vector<Touch> nowTouching;
    std::vector<Touch> nowFound;
    std::vector<const btCollisionObject*> candidates;
    std::vector<std::pair<std::uint64_t, Collider*>> found;
    std::vector<Collider*> foundColliders;
    /// The triggers alone, for what moves among them.
    btDbvt triggerTree;
    /// For the walks of the triggers' tree, with room for a deep one from the start.
    std::vector<const btDbvtNode*> triggerStack = std::vector<const btDbvtNode*>(128);
    std::vector<CollisionBody*> nearTriggers;
    std::vector<Pair> changes;
    std::vector<Touch> begun;
    /// The colliders that the lists of the trigger tests have room for.
    std::size_t roomFor = 0;
    /// Told after the lists are up to date, so that a listener may change the world.
    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        enum { Enter, Exit, Begin } kind;
        Collision onA;
        Collision onB;
    };
    std::vector<Event> events;
    Gather gather;
    GatherLeaves gatherLeaves;
    LayerFilter layerFilter;

    State() {
        UseCapsuleBoxContacts(dispatcher);
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = SolverRounds;
        world.getPairCache()->setOverlapFilterCallback(&layerFilter);
        // Pairs are found at the step, not at each move of a collider between steps.
        broadphase.m_deferedcollide = true;
        gather.found = &candidates;
        gatherLeaves.found = &candidates;
    }

    /// The colliders that a proxy of the world stands for.
    std::span<CollisionBody* const> CollidersOf(const btCollisionObject& object) const {
        if (object.getUserIndex() == 1)
            return static_cast<BodyState*>(object.getUserPointer())->colliders;
        return {&static_cast<CollisionBody*>(object.getUserPointer())->self, 1};
    }

    // The lists of the trigger tests take room for twice as many pairs and neighbours as the world holds colliders,
    // each time the world outgrows what they have room for: a crowd that packs into the triggers then finds its room,
    // rather than growing a list in the middle of a fight (a crowd of 120 here makes 560 pairs among 830 colliders).
    void TakeRoom() {
        if (colliders.size() <= roomFor)
            return;
        roomFor = 2 * colliders.size();
        for (std::vector<Pair>* list : {&inside, &dropped, &changes})
            list->reserve(roomFor);
        nearTriggers.reserve(roomFor);
    }

    Members& Watch(Transform& transform) {
        transform.Watch();
        if (const auto members = watched.find(&transform); members != watched.end())
            return members->second;
        if (spareWatches.empty())
            return watched[&transform];
        auto spare = std::move(spareWatches.back());
        spareWatches.pop_back();
        spare.key() = &transform;
        return watched.insert(std::move(spare)).position->second;
    }

    void Unwatch(Transform& transform) {
        const auto members = watched.find(&transform);
        if (members == watched.end() || !members->second.colliders.empty() || members->second.body)
            return;
        spareWatches.push_back(watched.extract(members));
        transform.Unwatch();
    }

    /// Its pairs are to be tested again at the next round.
    void Changed(CollisionBody& member) {
        if (std::exchange(member.changedIn, round) != round)
            changed.push_back(&member);
    }

    /// Whether physics may write the body's transform without queueing it, as nothing but the body's own colliders
    /// lives there, which follow the body and so have nothing to catch up with: it is marked queued until the
    /// write is done. A later move of the transform queues it as ever.
    static bool Quiet(const BodyState& body, Transform& transform) {
        if (transform._watch != Watched || body.members->colliders.size() != body.colliders.size())
            return false;
        transform._watch |= Queued;
        return true;
    }

    void Enqueue(Transform& transform) {
        if (transform._watch & Queued)
            return;
        transform._watch |= Queued;
        moved.push_back(&transform);
    }

    /// Brings every member whose transform or measures changed up to date.
    void Flush() {
        // Entries are found again by address, since a transform may have gone since.
        for (std::size_t index = 0; index < moved.size(); ++index) {
            const auto members = watched.find(moved[index]);
            if (members == watched.end())
                continue;
            Transform& transform = *const_cast<Transform*>(members->first);
            transform._watch &= ~Queued;
            Update(transform, members->second);
        }
        moved.clear();
    }

    void Update(Transform& transform, Members& members) {
        BodyState* body = members.body && members.body->inWorld ? members.body : nullptr;
        // Where physics itself put a body, the colliders that make its shape follow it, and are brought up to date
        // when they are read; the body tells its triggers when it has really moved.
        const bool written = body && transform.Version() == body->writtenVersion;
        bool reshape = false;
        for (CollisionBody* member : members.colliders) {
            if (member->body && written && !member->stale)
                continue;
            CollisionBody::Of(*member->collider);
            if (!member->changed)
                continue;
            if (member->body) {
                reshape = reshape || member->reshaped;
                continue;
            }
            Changed(*member);
            member->moves = member->moves || member->moved;
            if (member->reshaped)
                broadphase.getOverlappingPairCache()->cleanProxyFromPairs(member->object.getBroadphaseHandle(),
                                                                          &dispatcher);
            world.updateSingleAabb(&member->object);
            if (member->leaf) {
                // A small move leaves its leaf as it is, as in the broadphase: what the tree finds is tested against
                // the exact bounds.
                btDbvtVolume volume = VolumeOf(member->bounds);
                triggerTree.update(member->leaf, volume, LayeredBroadphase::Slack);
            } else {
                Wake(member->object);
            }
        }
        if (body && !written)
            Teleport(*body, transform);
        if (body && reshape)
            Reshape(*body);
    }

    /// Wakes the bodies that the object's bounds meet, as one that moved without physics may have left them
    /// hanging.
    void Wake(const btCollisionObject& object) {
        if (!sleepers)
            return;
        btVector3 low, high;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
        candidates.clear();
        const btVector3 spare(0.05f, 0.05f, 0.05f);
        broadphase.Test(btDbvtVolume::FromMM(low - spare, high + spare), candidates);
        for (const btCollisionObject* other : candidates)
            if (other->getUserIndex() == 1)
                static_cast<BodyState*>(other->getUserPointer())->rigid.activate(true);
    }

    void Teleport(BodyState& body, const Transform& transform) {
        const btTransform shown(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
        const btTransform pose = body.BodyPose(shown);
        body.rigid.setWorldTransform(pose);
        body.rigid.setInterpolationWorldTransform(pose);
        body.rigid.activate(true);
        body.writtenVersion = transform.Version();
        body.tested = body.placed = pose;
        body.shownFrom = body.shownTo = shown;
        world.updateSingleAabb(&body.rigid);
        for (CollisionBody* member : body.colliders)
            Changed(*member);
    }

    void AddObject(CollisionBody& member) {
        btCollisionObject& object = member.object;
        object.setUserPointer(&member);
        object.setUserIndex(0);
        const bool trigger = member.collider->IsTrigger();
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        // Standing still, it is never active itself; a body that meets it is.
        object.forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, trigger ? Trigger : Solid, trigger ? 0 : Dynamic);
        if (trigger)
            member.leaf = triggerTree.insert(VolumeOf(CollisionBody::Of(*member.collider).bounds), &member);
        else
            Wake(object);
    }

    void RemoveObject(CollisionBody& member) {
        if (!member.collider->IsTrigger())
            Wake(member.object);
        world.removeCollisionObject(&member.object);
        if (member.leaf)
            triggerTree.remove(std::exchange(member.leaf, nullptr));
    }

    /// Puts the body's colliders into its shape, and its settings into Bullet's body.
    void Reshape(BodyState& body) {
        // Each collider first, as one may make its shape anew and so ask for this again.
        body.reshaping = true;
        for (CollisionBody* member : body.colliders)
            CollisionBody::Of(*member->collider);
        body.reshaping = false;
        if (body.inWorld)
            world.removeRigidBody(&body.rigid);
        while (body.compound.getNumChildShapes() > 0)
            body.compound.removeChildShapeByIndex(body.compound.getNumChildShapes() - 1);
        const Transform& transform = body.owner->GetTransform();
        const Quat turn = glm::conjugate(transform.Rotation());
        bool centred = true;
        Vec3 offset(0);
        for (CollisionBody* member : body.colliders) {
            offset = turn * (transform.TransformPoint(member->collider->Center()) - transform.Position());
            centred = centred && glm::all(glm::lessThan(glm::abs(offset), Vec3(1e-6f)));
            body.compound.addChildShape(At(ToBullet(offset)), member->shape.get());
        }
        const Rigidbody& owner = *body.owner;
        const bool kinematic = owner.IsKinematic();
        const bool shapeless = body.colliders.empty();
        // One collider is the body's shape itself: Bullet sweeps only such a shape, and a pair of such shapes costs
        // it less than a pair of compounds. Off the origin, it stands at its collider's centre, which is exact only
        // while forces never turn the body.
        btCollisionShape* shape = &body.compound;
        const bool single = body.colliders.size() == 1 && (centred || (owner.FreezesRotation() && !kinematic));
        if (shapeless)
            shape = &body.empty;
        else if (single)
            shape = body.colliders.front()->shape.get();
        Recentre(body, single && !centred ? ToBullet(offset) : btVector3(0, 0, 0));
        body.rigid.setCollisionShape(shape);
        btVector3 inertia(0, 0, 0);
        if (!kinematic && !shapeless)
            shape->calculateLocalInertia(owner.Mass(), inertia);
        else if (!kinematic)
            inertia = btVector3(1, 1, 1) * owner.Mass();
        body.rigid.setMassProps(kinematic ? 0 : owner.Mass(), inertia);
        body.rigid.updateInertiaTensor();
        body.rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
        // Bullet corrects a spinning body's turn for how its mass lies at each step, which a body that nothing turns
        // does without: every walker of a crowd cost the solver's setup that much.
        const bool turns = !owner.FreezesRotation() && !kinematic;
        const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        body.rigid.setFlags((body.rigid.getFlags() & ~gyroscopic) | BT_DISABLE_WORLD_GRAVITY |
                            (turns ? gyroscopic : 0));
        body.rigid.setAngularFactor(turns ? 1 : 0);
        body.rigid.setLinearFactor(owner.FreezesHeight() && !kinematic ? btVector3(1, 0, 1) : btVector3(1, 1, 1));
        body.rigid.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        // A sweep starts once a step moves the body by more than half its smallest reach.
        btVector3 centre(0, 0, 0);
        btScalar reach = 0;
        if (!shapeless)
            shape->getBoundingSphere(centre, reach);
        body.rigid.setCcdMotionThreshold(owner.IsContinuous() && !shapeless ? reach / 2 : 0);
        body.rigid.setCcdSweptSphereRadius(owner.IsContinuous() && !shapeless ? reach / 2 : 0);
        body.rigid.setUserPointer(&body);
        body.rigid.setUserIndex(1);
        if (!body.inWorld)
            return;
        body.rigid.setGravity(owner.UsesGravity() && !kinematic ? ToBullet(Runtime::Get<PhysicsWorld>().Gravity())
                                                                : btVector3(0, 0, 0));
        const int group = shapeless ? Shapeless : kinematic ? Kinematic : Dynamic;
        const int mask = shapeless ? 0 : kinematic ? Dynamic : Solid | Dynamic | Kinematic;
        world.addRigidBody(&body.rigid, group, mask);
        body.tested = body.rigid.getWorldTransform();
        for (CollisionBody* member : body.colliders)
            Changed(*member);
    }

    /// Moves Bullet's body to its new centre, where its transform stays.
    static void Recentre(BodyState& body, const btVector3& centre) {
        if (body.centre == centre)
            return;
        const btTransform pose = body.ObjectPose(body.rigid.getWorldTransform());
        const btTransform from = body.ObjectPose(body.rigid.getInterpolationWorldTransform());
        const btTransform tested = body.ObjectPose(body.tested);
        const btTransform placed = body.ObjectPose(body.placed);
        body.centre = centre;
        body.rigid.setWorldTransform(body.BodyPose(pose));
        body.rigid.setInterpolationWorldTransform(body.BodyPose(from));
        body.tested = body.BodyPose(tested);
        body.placed = body.BodyPose(placed);
    }

    void Attach(CollisionBody& member, BodyState& body) {
        member.body = &body;
        member.moves = true;
        body.colliders.insert(std::ranges::upper_bound(body.colliders, member.serial, {}, &CollisionBody::serial),
                              &member);
    }

    /// Forgets what it touched, without telling anyone.
    void Forget(std::uint64_t serial) {
        std::erase_if(inside, [&](const Pair& pair) { return pair.first == serial || pair.second == serial; });
        std::erase_if(touching, [&](const Touch& touch) { return touch.first == serial || touch.second == serial; });
    }

    /// The objects of the mask's layers whose bounds may meet the box.
    void Candidates(btVector3 low, btVector3 high, LayerMask mask = LayerMask::Everything()) {
        candidates.clear();
        if (broadphase.Narrows(mask))
            broadphase.Test(mask, btDbvtVolume::FromMM(low, high), candidates);
        else
            broadphase.Test(btDbvtVolume::FromMM(low, high), candidates);
    }

    /// The objects whose bounds the ray meets before `maxDistance`, which may be unlimited: the ray is cut to the
    /// bounds of the whole world first. False when it misses the world.
    bool RayCandidates(const Ray& ray, float maxDistance, LayerMask mask) {
        candidates.clear();
        if (ray.direction == Vec3(0))
            return false;
        Flush();
        btVector3 low, high;
        broadphase.getBroadphaseAabb(low, high);
        const auto stretch = StretchInside(ray, FromBullet(low), FromBullet(high), maxDistance);
        if (!stretch)
            return false;
        const btVector3 from = ToBullet(ray.PointAt(stretch->first));
        const btVector3 to = ToBullet(ray.PointAt(stretch->second));
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            gather.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            gather.m_signs[axis] = gather.m_rayDirectionInverse[axis] < 0;
        }
        gather.m_lambda_max = direction.dot(to - from);
        if (broadphase.Narrows(mask))
            broadphase.Test(mask, from, to, gather, gatherLeaves);
        else
            broadphase.rayTest(from, to, gather);
        return true;
    }

    /// Hands `hit` the objects of the mask's layers whose bounds the ray meets before `maxDistance`, which may be
    /// unlimited, in the order in which it enters them, with the distance along the ray at which it does; `hit`
    /// answers the distance beyond which nothing is to be handed it.
    template <class Hit>
    void NearestCandidates(const Ray& ray, float maxDistance, LayerMask mask, Hit&& hit) {
        if (ray.direction == Vec3(0))
            return;
        Flush();
        btVector3 low, high;
        broadphase.getBroadphaseAabb(low, high);
        const auto stretch = StretchInside(ray, FromBullet(low), FromBullet(high), maxDistance);
        if (!stretch)
            return;
        const btVector3 from = ToBullet(ray.PointAt(stretch->first));
        const btVector3 way = ToBullet(ray.PointAt(stretch->second)) - from;
        const btScalar length = way.length();
        const btVector3 direction = length > 0 ? way / length : ToBullet(ray.direction).normalized();
        btVector3 inverse;
        for (int axis = 0; axis < 3; ++axis)
            inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        // From the walk's lengths to the ray's distances and back.
        const float scale = length > 0 ? (stretch->second - stretch->first) / length : 0;
        broadphase.Nearest(mask, from, inverse, length, [&](const btCollisionObject& object, btScalar entry) {
            const float beyond = hit(object, stretch->first + entry * scale);
            if (scale == 0)
                return beyond < stretch->first ? btScalar(-1) : length;
            return (beyond - stretch->first) / scale;
        });
    }

    void Step(float seconds);
    void ApplyMoves(float seconds);
    void WriteBack();
    /// Brings the bounds of the bodies that the step moved out of them up to date for the queries.
    void Rebound();
    void ShowBetweenSteps();
    void TestTriggers();
    /// Kept out of the trigger tests' loop, which asks for a member's core far more often than it works one out.
    [[gnu::noinline]] void WorkOutCore(CollisionBody& member);
    void FindTouches();
    void Tell();
};

CollisionBody& CollisionBody::Of(const Collider& collider) {
    CollisionBody& body = *collider._body;
    body.reshaped = body.changed = body.moved = false;
    const Transform& transform = collider.GetTransform();
    const std::uint32_t version = transform.Version();
    if (body.version == version && !body.stale)
        return body;

    body.changed = true;
    body.moved = body.version && *body.version != version;
    body.reshaped = body.stale;
    body.version = version;
    body.stale = false;
    Collider::Shape measures = collider.ScaledShape(glm::abs(transform.WorldScale()));
    measures.halfSize = glm::max(glm::abs(measures.halfSize), Vec3(2 * ShapeMargin));
    const bool remade = std::exchange(body.measures, measures) != measures || !body.shape;
    if (remade)
        body.MakeShape();
    body.reshaped = body.reshaped || remade;

    body.object.setWorldTransform(
        btTransform(ToBullet(transform.Rotation()), ToBullet(transform.TransformPoint(collider._center))));
    btVector3 min, max;
    body.shape->getAabb(body.object.getWorldTransform(), min, max);
    body.bounds = {FromBullet(min + max) / 2.0f, FromBullet(max - min)};
    // The body's shape holds this one, which must not outlive it.
    if (remade && body.body)
        PhysicsWorld::Reshape(*body.body);
    return body;
}

void CollisionBody::MakeShape() {
    using enum Collider::Shape::Kind;
    const Vec3& half = measures.halfSize;
    switch (measures.kind) {
    case Box: shape = std::make_unique<btBoxShape>(ToBullet(half)); break;
    case Sphere: shape = std::make_unique<btSphereShape>(half.x); break;
    case Capsule: shape = std::make_unique<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.0f)); break;
    case Cylinder: shape = std::make_unique<btCylinderShape>(ToBullet(half)); break;
    }
    if (measures.kind == Box || measures.kind == Cylinder)
        shape->setMargin(ShapeMargin);
    object.setCollisionShape(shape.get());
}

BodyState::BodyState(Rigidbody& owner)
    : owner(&owner), rigid(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &empty)) {}

PhysicsWorld::PhysicsWorld() {
    Runtime::Current().On(Phase::FixedStep).Add({this, [this] {
                                                     if (_state)
                                                         Step(Time::FixedDelta);
                                                 }});
    Runtime::Current().On(Phase::AfterFixedSteps).Add({this, [this] {
                                                           if (_state)
                                                               _state->ShowBetweenSteps();
                                                       }});
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::State& PhysicsWorld::World() {
    if (!_state)
        _state = std::make_unique<State>();
    return *_state;
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() {
    return World().world;
}

void PhysicsWorld::Add(Collider& collider) {
    CollisionBody& member = *collider._body;
    if (member.doomed || member.serial != 0)
        return;
    State& world = World();
    // Its trigger and collision events hold it by its lifetime: taken now, so that a step does not allocate it.
    collider.GetLifetime();
    member.collider = &collider;
    member.trigger = collider.IsTrigger();
    member.owner = &collider.Owner();
    member.serial = ++world.serials;
    member.changedIn = 0;
    world.Changed(member);
    member.version.reset();
    CollisionBody::Of(collider);
    world.colliders.push_back(&member);

    Transform& transform = collider.GetTransform();
    Members& members = world.Watch(transform);
    members.colliders.push_back(&member);
    if (BodyState* body = members.body; body && body->inWorld && !collider.IsTrigger()) {
        world.Attach(member, *body);
        world.Reshape(*body);
    } else {
        member.moves = member.moves || (body && body->inWorld);
        world.AddObject(member);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    CollisionBody& member = *collider._body;
    if (member.serial == 0 || !_state)
        return;
    State& world = *_state;
    world.Forget(member.serial);
    std::erase(world.changed, &member);
    if (BodyState* body = std::exchange(member.body, nullptr)) {
        std::erase(body->colliders, &member);
        world.Reshape(*body);
    } else {
        world.RemoveObject(member);
    }
    std::erase(world.colliders, &member);
    Transform& transform = collider.GetTransform();
    if (const auto members = world.watched.find(&transform); members != world.watched.end())
        std::erase(members->second.colliders, &member);
    world.Unwatch(transform);
    member.serial = 0;
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    BodyState& body = *rigidbody._state;
    if (body.doomed || body.inWorld)
        return;
    State& world = World();
    Transform& transform = rigidbody.GetTransform();
    Members& members = world.Watch(transform);
    members.body = &body;
    body.members = &members;
    for (CollisionBody* member : members.colliders)
        if (!member->collider->IsTrigger()) {
            world.RemoveObject(*member);
            world.Attach(*member, body);
        } else {
            member->moves = true;
            world.Changed(*member);
        }
    const btTransform shown(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
    const btTransform pose = body.BodyPose(shown);
    body.rigid.setWorldTransform(pose);
    body.rigid.setInterpolationWorldTransform(pose);
    body.writtenVersion = transform.Version();
    body.placed = pose;
    body.shownFrom = body.shownTo = shown;
    body.inWorld = true;
    world.Reshape(body);
    world.bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodyState& body = *rigidbody._state;
    if (!body.inWorld || !_state)
        return;
    State& world = *_state;
    world.world.removeRigidBody(&body.rigid);
    body.inWorld = false;
    std::erase(world.bodies, &body);
    // The list keeps its room for the body's return, as a pooled object's does.
    for (CollisionBody* member : body.colliders) {
        member->body = nullptr;
        world.Changed(*member);
        CollisionBody::Of(*member->collider);
        world.AddObject(*member);
    }
    body.colliders.clear();
    world.Reshape(body);
    Transform& transform = rigidbody.GetTransform();
    body.members = nullptr;
    if (const auto members = world.watched.find(&transform); members != world.watched.end())
        members->second.body = nullptr;
    world.Unwatch(transform);
}

void PhysicsWorld::TakeOut(Component& component) {
    if (!_state)
        return;
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        collider->_body->doomed = true;
        Remove(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
        body->_state->doomed = true;
        Remove(*body);
    }
}

void PhysicsWorld::TakeOut(SceneObject& object) {
    if (!_state || (_state->colliders.empty() && _state->bodies.empty()))
        return;
    for (Component* component : object.Components())
        TakeOut(*component);
    for (SceneObject* child : object.Children())
        TakeOut(*child);
}

void PhysicsWorld::Moved(Transform& transform) {
    if (transform._watch != Watched)
        return;
    if (const std::unique_ptr<State>& state = Runtime::Get<PhysicsWorld>()._state)
        state->Enqueue(transform);
}

void PhysicsWorld::Relayered(SceneObject& object) {
    if (!object.GetTransform()._watch)
        return;
    const std::unique_ptr<State>& state = Runtime::Get<PhysicsWorld>()._state;
    if (!state)
        return;
    const auto members = state->watched.find(&object.GetTransform());
    if (members == state->watched.end())
        return;
    for (CollisionBody* member : members->second.colliders)
        if (!member->body)
            state->broadphase.Refile(member->object);
    if (BodyState* body = members->second.body; body && body->inWorld)
        state->broadphase.Refile(body->rigid);
}

void PhysicsWorld::Reshape(BodyState& body) {
    if (!body.reshaping)
        Runtime::Get<PhysicsWorld>()._state->Reshape(body);
}

void PhysicsWorld::Reshaped(Collider& collider) {
    collider._body->stale = true;
    if (collider._body->serial != 0)
        _state->Enqueue(collider.GetTransform());
}

void PhysicsWorld::Reset(Rigidbody& rigidbody) {
    BodyState& body = *rigidbody._state;
    if (_state && body.inWorld)
        _state->Reshape(body);
    body.rigid.activate(true);
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    if (!_state)
        return;
    for (BodyState* body : _state->bodies)
        if (body->owner->UsesGravity() && !body->owner->IsKinematic()) {
            body->rigid.setGravity(ToBullet(gravity));
            body->rigid.activate(true);
        }
}

std::vector<Collider*> PhysicsWorld::Colliders(LayerMask mask, QueryTriggers triggers, const Bounds* within) {
    std::vector<Collider*> found;
    Colliders(mask, triggers, within, found);
    return found;
}

void PhysicsWorld::Colliders(LayerMask mask, QueryTriggers triggers, const Bounds* within,
                             std::vector<Collider*>& found) {
    found.clear();
    if (!_state)
        return;
    State& world = *_state;
    world.Flush();
    if (!within) {
        for (const CollisionBody* member : world.colliders)
            if (Sees(*member->collider, mask, triggers))
                found.push_back(member->collider);
        return;
    }
    world.Candidates(ToBullet(within->Min()), ToBullet(within->Max()), mask);
    world.found.clear();
    for (const btCollisionObject* object : world.candidates)
        for (CollisionBody* member : world.CollidersOf(*object))
            if (Sees(*member->collider, mask, triggers) &&
                CollisionBody::Of(*member->collider).bounds.Intersects(*within))
                world.found.emplace_back(member->serial, member->collider);
    std::ranges::sort(world.found);
    for (const auto& [serial, collider] : world.found)
        found.push_back(collider);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Collider& collider, const Ray& ray, float maxDistance) {
    CollisionBody& body = CollisionBody::Of(collider);
    const auto stretch = StretchInside(ray, body.bounds.Min(), body.bounds.Max(), maxDistance);
    if (!stretch)
        return std::nullopt;

    if (std::optional<std::pair<double, glm::dvec3>> met;
        Cast(*body.shape, body.object.getWorldTransform(), ray, maxDistance, met)) {
        if (!met)
            return std::nullopt;
        const auto distance = static_cast<float>(met->first);
        return RaycastHit{&collider, ray.PointAt(distance), Vec3(met->second), distance};
    }
    // Bullet wants a segment and is only as exact as that is short, so it gets the stretch around the collider.
    const btVector3 from = ToBullet(ray.PointAt(stretch->first));
    const btVector3 to = ToBullet(ray.PointAt(stretch->second));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(At(from), At(to), &body.object, body.shape.get(), body.object.getWorldTransform(),
                                    result);
    if (!result.hasHit())
        return std::nullopt;
    const float distance = LerpUnclamped(stretch->first, stretch->second, result.m_closestHitFraction);
    return RaycastHit{&collider, ray.PointAt(distance), FromBullet(result.m_hitNormalWorld), distance};
}

bool PhysicsWorld::IsNear(const Collider& collider, Vec3 center, float halfHeight, float radius) {
    const CollisionBody& body = CollisionBody::Of(collider);
    // The distance is measured between the shapes' cores: for a capsule, its axis.
    const btCapsuleShape line(1, 2 * halfHeight);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&line, At(ToBullet(center)), body.shape.get(),
                                                 body.object.getWorldTransform(), btVector3(1, 0, 0), result);
    return !apart || result.distance <= radius + body.shape->getMargin();
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                              std::vector<RaycastHit>& hits) {
    hits.clear();
    if (!_state || !_state->RayCandidates(ray, maxDistance, mask))
        return;
    struct Found {
        RaycastHit hit;
        std::uint64_t serial;
    };
    std::vector<Found> found;
    for (const btCollisionObject* object : _state->candidates)
        for (CollisionBody* member : _state->CollidersOf(*object))
            if (Sees(*member->collider, mask, triggers))
                if (const std::optional<RaycastHit> hit = Raycast(*member->collider, ray, maxDistance))
                    found.push_back({*hit, member->serial});
    // At one distance in the order of enabling.
    std::ranges::sort(found, [](const Found& a, const Found& b) {
        return std::tie(a.hit.distance, a.serial) < std::tie(b.hit.distance, b.serial);
    });
    for (const Found& each : found)
        hits.push_back(each.hit);
}

void PhysicsWorld::SyncTransforms() {
    if (_state)
        _state->Flush();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, Collider& collider) {
    if (!_state || ray.direction == Vec3(0))
        return std::nullopt;
    _state->Flush();
    if (collider._body->serial == 0 || collider.IsTrigger())
        return std::nullopt;
    return Raycast(collider, ray, maxDistance);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    if (!_state)
        return std::nullopt;
    std::optional<RaycastHit> nearest;
    std::uint64_t nearestSerial = 0;
    // Bounds that the ray enters beyond the nearest hit hold nothing nearer; those it enters there may hold a hit at
    // the same distance and an earlier serial, and a hair of room keeps the rounding of the two measures apart.
    _state->NearestCandidates(ray, maxDistance, mask, [&](const btCollisionObject& object, float) {
        for (CollisionBody* member : _state->CollidersOf(object))
            if (Sees(*member->collider, mask, triggers))
                if (const std::optional<RaycastHit> hit = Raycast(*member->collider, ray, maxDistance))
                    if (!nearest ||
                        std::tie(hit->distance, member->serial) < std::tie(nearest->distance, nearestSerial)) {
                        nearest = hit;
                        nearestSerial = member->serial;
                    }
        return nearest ? nearest->distance + 1e-3f + 1e-5f * nearest->distance : std::numeric_limits<float>::infinity();
    });
    return nearest;
}

const std::vector<Collider*>& PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                          QueryTriggers triggers) {
    static const std::vector<Collider*> none;
    if (!_state)
        return none;
    State& world = *_state;
    world.Flush();
    radius = std::max(radius, 0.0f);
    const btVector3 middle = ToBullet(center);
    const btVector3 reach(radius + Touching, radius + Touching, radius + Touching);
    world.Candidates(middle - reach, middle + reach, mask);

    world.found.clear();
    for (const btCollisionObject* object : world.candidates)
        for (CollisionBody* member : world.CollidersOf(*object))
            if (Sees(*member->collider, mask, triggers)) {
                const CollisionBody& body = CollisionBody::Of(*member->collider);
                const btTransform& pose = body.object.getWorldTransform();
                const std::optional<bool> meets = SphereMeets(middle, radius, *body.shape, pose);
                if (meets ? *meets : Meet(btSphereShape(radius), At(middle), *body.shape, pose))
                    world.found.emplace_back(member->serial, member->collider);
            }
    std::ranges::sort(world.found);
    world.foundColliders.clear();
    for (const auto& [serial, collider] : world.found)
        world.foundColliders.push_back(collider);
    return world.foundColliders;
}

void PhysicsWorld::Step(float seconds) {
    _state->Step(seconds);
}

void PhysicsWorld::State::Step(float seconds) {
    Flush();
    ApplyMoves(seconds);
    world.stepSimulation(seconds, 0);
    WriteBack();
    Flush();
    Rebound();
    sleepers = std::ranges::any_of(bodies, [](const BodyState* body) { return !body->rigid.isActive(); });
    TestTriggers();
    FindTouches();
    ++round;
    Tell();
}

void PhysicsWorld::State::ApplyMoves(float seconds) {
    // The step brings the bounds of every body that moves up to date before its search for pairs; only a sweep,
    // which Bullet makes before that, may meet a moved body where its bounds were.
    const bool sweeps =
        std::ranges::any_of(bodies, [](const BodyState* body) { return body->rigid.getCcdMotionThreshold() > 0; });
    for (BodyState* body : bodies) {
        const Rigidbody& owner = *body->owner;
        body->moved = false;
        if (body->movePosition || body->moveRotation) {
            btTransform pose = body->ObjectPose(body->rigid.getWorldTransform());
            if (body->movePosition)
                pose.setOrigin(ToBullet(*std::exchange(body->movePosition, std::nullopt)));
            if (body->moveRotation)
                pose.setRotation(ToBullet(*std::exchange(body->moveRotation, std::nullopt)));
            pose = body->BodyPose(pose);
            body->rigid.setWorldTransform(pose);
            // A kinematic body goes there over the step, and pushes what is in the way; a dynamic one jumps.
            if (!owner.IsKinematic())
                body->rigid.setInterpolationWorldTransform(pose);
            body->rigid.activate(true);
            body->moved = true;
            if (sweeps)
                world.updateSingleAabb(&body->rigid);
        }
        if (owner.Drag() > 0 && !owner.IsKinematic())
            body->rigid.setLinearVelocity(body->rigid.getLinearVelocity() * std::max(0.0f, 1 - owner.Drag() * seconds));
    }
}

void PhysicsWorld::State::WriteBack() {
    for (BodyState* body : bodies) {
        body->shownFrom = body->shownTo;
        if (body->owner->IsKinematic() ? !body->moved : !body->rigid.isActive())
            continue;
        Transform& transform = body->owner->GetTransform();
        const btTransform& pose = body->rigid.getWorldTransform();
        const btTransform shown = body->ObjectPose(pose);
        body->shownTo = shown;
        // What has not moved is not written, so that a body that only slides keeps the rotation its transform has,
        // and one that stands still leaves what hangs below it as it is.
        const bool between = body->shownBetween;
        const bool quiet = Quiet(*body, transform);
        if (between || pose.getOrigin() != body->placed.getOrigin())
            transform.SetPosition(FromBullet(shown.getOrigin()));
        if (between || pose.getBasis() != body->placed.getBasis())
            transform.SetRotation(FromBullet(shown.getRotation()));
        if (quiet)
            transform._watch = Watched;
        body->placed = pose;
        body->writtenVersion = transform.Version();
        // A body at rest still stirs a little at each step; its triggers are tested again once it has really moved.
        const bool moved = (pose.getOrigin() - body->tested.getOrigin()).length2() > Touching * Touching ||
                           (pose.getRotation() - body->tested.getRotation()).length2() > Touching * Touching;
        if (!moved)
            continue;
        body->tested = pose;
        for (CollisionBody* member : body->colliders)
            Changed(*member);
    }
}

// Bullet worked out a body's bounds before the step, around where it stood and where it was heading, and looks for
// its pairs in them; until the next step only the queries read them, which measure each shape they find exactly. A body
// whose shape still lies inside them, as one that stood or moved as it was heading does, keeps them.
void PhysicsWorld::State::Rebound() {
    for (BodyState* body : bodies) {
        btRigidBody& rigid = body->rigid;
        if (!rigid.isActive())
            continue;
        btVector3 low, high;
        rigid.getCollisionShape()->getAabb(rigid.getWorldTransform(), low, high);
        const btBroadphaseProxy& proxy = *rigid.getBroadphaseHandle();
        const btVector3& min = proxy.m_aabbMin;
        const btVector3& max = proxy.m_aabbMax;
        if (low.x() < min.x() || low.y() < min.y() || low.z() < min.z() || high.x() > max.x() || high.y() > max.y() ||
            high.z() > max.z())
            world.updateSingleAabb(&rigid);
    }
}

// Only the transform moves: the body, its shape and its triggers stay where the last step left them.
void PhysicsWorld::State::ShowBetweenSteps() {
    const float fraction = Time::FixedStepFraction();
    for (BodyState* body : bodies) {
        const bool between = body->owner->Interpolates() && !(body->shownFrom == body->shownTo);
        // One that has come to rest is put back where the last step left it.
        if (!between && !std::exchange(body->shownBetween, false))
            continue;
        const float at = between ? fraction : 1;
        Transform& transform = body->owner->GetTransform();
        const bool quiet = Quiet(*body, transform);
        transform.SetPosition(FromBullet(lerp(body->shownFrom.getOrigin(), body->shownTo.getOrigin(), at)));
        transform.SetRotation(FromBullet(slerp(body->shownFrom.getRotation(), body->shownTo.getRotation(), at)));
        if (quiet)
            transform._watch = Watched;
        body->writtenVersion = transform.Version();
        body->shownBetween = between;
    }
}

void PhysicsWorld::State::WorkOutCore(CollisionBody& member) {
    member.coreIn = round;
    member.core = -1;
    Core core;
    if (CoreOf(*member.shape, member.object.getWorldTransform(), core)) {
        member.core = static_cast<int>(cores.size());
        cores.push_back(core);
    }
}

// A pair is tested again only when either side changed since the last round, from the side that changed; else it
// stays as it was, where it was in the list: the list of a crowd's pairs is read and written in place, rather than
// copied into another at each round. Of two triggers, the one enabled first stands first.
void PhysicsWorld::State::TestTriggers() {
    TakeRoom();
    dropped.clear();
    std::size_t kept = 0;
    for (std::size_t at = 0; at < inside.size(); ++at) {
        const Pair& pair = inside[at];
        if (pair.a->changedIn == round || pair.b->changedIn == round)
            dropped.push_back(pair);
        else if (kept++ != at)
            inside[kept - 1] = pair;
    }
    inside.resize(kept);
    fresh.clear();
    // The pairs found anew have the room of all the pairs, which grows by doubling: a round that finds more than ever
    // before then rarely asks the heap for more.
    if (fresh.capacity() < inside.capacity())
        fresh.reserve(inside.capacity());
    cores.clear();
    if (cores.capacity() < colliders.size())
        cores.reserve(2 * colliders.size());
    // Nothing moves while pairs are tested, so each member is brought up to date once a round.
    const auto current = [this](CollisionBody& member) -> const CollisionBody& {
        if (std::exchange(member.readIn, round) != round)
            CollisionBody::Of(*member.collider);
        return member;
    };
    // And its core worked out once, after that: a member is met by many pairs of a round, and is asked for its core
    // by each, so the question stays small and the work apart.
    const auto coreOf = [this](CollisionBody& member) -> const Core* {
        if (member.coreIn != round)
            WorkOutCore(member);
        return member.core < 0 ? nullptr : &cores[member.core];
    };
    for (CollisionBody* member : changed) {
        const Bounds& bounds = current(*member).bounds;
        // A trigger may meet anything, anything else only triggers.
        nearTriggers.clear();
        const bool memberIsTrigger = member->trigger;
        if (memberIsTrigger) {
            const btVector3 slack(Touching, Touching, Touching);
            Candidates(ToBullet(bounds.Min()) - slack, ToBullet(bounds.Max()) + slack);
            for (const btCollisionObject* object : candidates)
                for (CollisionBody* other : CollidersOf(*object))
                    nearTriggers.push_back(other);
        } else {
            Walk(triggerTree, VolumeOf(bounds), triggerStack,
                 [&](const btDbvtNode* leaf) { nearTriggers.push_back(static_cast<CollisionBody*>(leaf->data)); });
        }
        for (CollisionBody* other : nearTriggers) {
            if (other == member)
                continue;
            // Which of the two leads: a trigger before anything else, the one enabled first of two triggers.
            const bool otherIsTrigger = other->trigger;
            CollisionBody* trigger = memberIsTrigger && (!otherIsTrigger || member->serial < other->serial)   ? member
                                     : otherIsTrigger && (!memberIsTrigger || other->serial < member->serial) ? other
                                                                                                              : nullptr;
            if (!trigger)
                continue;
            CollisionBody* second = trigger == member ? other : member;
            if ((trigger != member && trigger->changedIn == round) || second->owner == trigger->owner ||
                (!trigger->moves && !second->moves))
                continue;
            const CollisionBody& a = current(*trigger);
            const CollisionBody& b = current(*second);
            if (glm::any(glm::greaterThan(a.bounds.Min(), b.bounds.Max() + Touching)) ||
                glm::any(glm::greaterThan(b.bounds.Min(), a.bounds.Max() + Touching)))
                continue;
            const Core* first = coreOf(*trigger);
            if (Meets(*a.shape, a.object.getWorldTransform(), first, *b.shape, b.object.getWorldTransform(),
                      first ? coreOf(*second) : nullptr))
                fresh.push_back({trigger->serial, second->serial, trigger, second});
        }
    }
    changed.clear();
    // The pairs kept are in order already; each pair is found once, so merging gives the order of a sort of all. What
    // was found stays in its own list for the events.
    std::sort(fresh.begin(), fresh.end());
    std::size_t found = fresh.size();
    // Grown by doubling, as pairs added one at a time would grow it, rather than to the size of each step.
    if (inside.capacity() < kept + found)
        inside.reserve(2 * (kept + found));
    inside.resize(kept + found);
    for (std::size_t at = kept + found; found > 0; --at)
        inside[at - 1] = kept > 0 && fresh[found - 1] < inside[kept - 1] ? inside[--kept] : fresh[--found];
}

// Bullet keeps its manifolds in the same order while the same bodies touch, which is most steps: then nothing has
// begun, and the touches kept need no sorting again.
void PhysicsWorld::State::FindTouches() {
    nowFound.clear();
    const auto colliderOf = [](const btCollisionObject* object, int child) -> CollisionBody* {
        if (object->getUserIndex() != 1)
            return static_cast<CollisionBody*>(object->getUserPointer());
        const auto& colliders = static_cast<BodyState*>(object->getUserPointer())->colliders;
        if (colliders.empty())
            return nullptr;
        return colliders[std::clamp<std::size_t>(child < 0 ? 0 : child, 0, colliders.size() - 1)];
    };
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            if (contact.getDistance() > ContactGap)
                continue;
            CollisionBody* a = colliderOf(manifold.getBody0(), contact.m_index0);
            CollisionBody* b = colliderOf(manifold.getBody1(), contact.m_index1);
            if (!a || !b)
                break;
            const bool flip = a->serial > b->serial;
            if (flip)
                std::swap(a, b);
            nowFound.push_back({{a->serial, b->serial, a, b}, index, point, flip});
            break;
        }
    }
    touchesKept = nowFound == lastFound;
    lastFound.swap(nowFound);
    if (touchesKept)
        return;
    if (nowTouching.capacity() < lastFound.size())
        nowTouching.reserve(2 * lastFound.size());
    nowTouching.assign(lastFound.begin(), lastFound.end());
    std::sort(nowTouching.begin(), nowTouching.end());
    const auto same = std::ranges::unique(nowTouching);
    nowTouching.erase(same.begin(), same.end());
}

namespace {

template <class Hook>
void TellObject(Collider& self, Hook&& hook) {
    const std::vector<Component*>& components = self.Owner().Components();
    for (std::size_t index = 0; index < components.size(); ++index)
        if (Component* component = components[index]; component->IsActiveAndEnabled())
            Guarded([&] { hook(*component); });
}

} // namespace

// A pair kept from the last round was not tested again, and none that was is among them: what has ended is what was
// tested again and not found, what has begun what was found and not there before.
void PhysicsWorld::State::Tell() {
    events.clear();
    changes.clear();
    std::set_difference(dropped.begin(), dropped.end(), fresh.begin(), fresh.end(), std::back_inserter(changes));
    for (const Pair& pair : changes)
        events.push_back({pair.a->collider, pair.b->collider, Event::Exit, {}, {}});
    changes.clear();
    std::set_difference(fresh.begin(), fresh.end(), dropped.begin(), dropped.end(), std::back_inserter(changes));
    for (const Pair& pair : changes)
        events.push_back({pair.a->collider, pair.b->collider, Event::Enter, {}, {}});
    begun.clear();
    if (!touchesKept) {
        std::set_difference(nowTouching.begin(), nowTouching.end(), touching.begin(), touching.end(),
                            std::back_inserter(begun));
        touching.swap(nowTouching);
    }
    for (const Touch& touch : begun) {
        const btManifoldPoint& contact =
            dispatcher.getManifoldByIndexInternal(touch.manifold)->getContactPoint(touch.point);
        const Vec3 point = FromBullet(contact.getPositionWorldOnB());
        // From b towards a.
        const Vec3 normal = FromBullet(touch.flipped ? -contact.m_normalWorldOnB : contact.m_normalWorldOnB);
        const Vec3 velocityA = VelocityOf(*touch.a);
        const Vec3 velocityB = VelocityOf(*touch.b);
        events.push_back({touch.a->collider,
                          touch.b->collider,
                          Event::Begin,
                          {touch.b->collider, point, normal, velocityA - velocityB},
                          {touch.a->collider, point, -normal, velocityB - velocityA}});
    }

    for (Event& event : events)
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.a : event.b).Get();
            Collider* other = (side == 0 ? event.b : event.a).Get();
            if (!self || !other)
                continue;
            switch (event.kind) {
            case Event::Enter:
                TellObject(*self, [&](Component& component) { component.OnTriggerEnter(*other); });
                break;
            case Event::Exit: TellObject(*self, [&](Component& component) { component.OnTriggerExit(*other); }); break;
            case Event::Begin:
                TellObject(*self, [&](Component& component) {
                    component.OnCollisionEnter(side == 0 ? event.onA : event.onB);
                });
                break;
            }
        }
}

} // namespace Velkaro::Engine
