#include "engine/physics/capsule_contacts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Velkaro::Engine {
namespace {

/// Nearer than this, in the box's frame, the segment counts as touching the box's core, and the way out is measured.
constexpr btScalar Grazing = 1e-5f;

/// The point of the segment from `start` along `along` that comes nearest the box of half-sizes `half` about the
/// origin, as a share of its length. The squared distance along the segment is a sum of squares, one for each axis
/// whose sides the point lies beyond: a quadratic between the points where the segment crosses the sides' planes,
/// whose least values are compared. Where it stays the same over a stretch, as along a face that the segment lies
/// parallel to, the middle of that stretch.
btScalar NearestShare(const btVector3& start, const btVector3& along, const btVector3& half) {
    std::array<btScalar, 8> cuts{0, 1};
    int count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0)
            continue;
        for (const btScalar side : {-half[axis], half[axis]})
            if (const btScalar at = (side - start[axis]) / along[axis]; at > 0 && at < 1)
                cuts[count++] = at;
    }
    std::sort(cuts.begin(), cuts.begin() + count);
    btScalar least = std::numeric_limits<btScalar>::infinity();
    btScalar best = 0;
    for (int piece = 0; piece + 1 < count; ++piece) {
        const btScalar low = cuts[piece];
        const btScalar high = cuts[piece + 1];
        if (high <= low)
            continue;
        btScalar offsetSlope = 0;
        btScalar steep = 0;
        btVector3 offset(0, 0, 0);
        btVector3 slope(0, 0, 0);
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar middle = start[axis] + along[axis] * (low + high) / 2;
            if (std::abs(middle) > half[axis]) {
                offset[axis] = start[axis] - std::copysign(half[axis], middle);
                slope[axis] = along[axis];
                offsetSlope += offset[axis] * slope[axis];
                steep += slope[axis] * slope[axis];
            }
        }
        const btScalar at = steep > 0 ? std::clamp(-offsetSlope / steep, low, high) : (low + high) / 2;
        const btVector3 gap = offset + slope * at;
        // A stretch of the same distance wins over the end of the piece next to it.
        if (const btScalar distance2 = gap.length2(); distance2 < least || (steep == 0 && distance2 <= least)) {
            least = distance2;
            best = at;
        }
    }
    return best;
}

/// The shortest way out of the box for a segment that meets it: along one of the box's axes or across one of its
/// edges and the segment, whichever is the least push. Returns the push and sets the direction.
btScalar WayOut(const btVector3& start, const btVector3& end, const btVector3& half, btVector3& direction) {
    const btVector3 along = end - start;
    std::array<btVector3, 6> axes{btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
    int count = 3;
    const btScalar length2 = along.length2();
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 across = along.cross(axes[axis]);
        // A segment that runs nearly along the axis crosses its edges nowhere that the faces do not cover.
        if (const btScalar size2 = across.length2(); size2 > 1e-6f * length2)
            axes[count++] = across / std::sqrt(size2);
    }
    btScalar least = std::numeric_limits<btScalar>::infinity();
    for (int index = 0; index < count; ++index) {
        const btVector3& axis = axes[index];
        const btScalar reach =
            std::abs(axis.x()) * half.x() + std::abs(axis.y()) * half.y() + std::abs(axis.z()) * half.z();
        const btScalar from = axis.dot(start);
        const btScalar to = axis.dot(end);
        const btScalar up = reach - std::min(from, to);
        const btScalar down = reach + std::max(from, to);
        if (up < least) {
            least = up;
            direction = axis;
        }
        if (down < least) {
            least = down;
            direction = -axis;
        }
    }
    return std::max(least, btScalar(0));
}

} // namespace

CapsuleBoxContact MeasureCapsuleBox(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                    const btBoxShape& box, const btTransform& boxPose) {
    const btVector3 half = box.getImplicitShapeDimensions();
    const btScalar margins = capsule.getMargin() + box.getMargin();
    // The capsule's middle segment in the box's frame.
    btVector3 end(0, 0, 0);
    end[capsule.getUpAxis()] = capsule.getHalfHeight();
    const btTransform inBox = boxPose.inverseTimes(capsulePose);
    const btVector3 start = inBox(-end);
    const btVector3 along = inBox(end) - start;

    const btVector3 nearest = start + along * NearestShare(start, along, half);
    btVector3 onCore = nearest;
    onCore.setMax(-half);
    onCore.setMin(half);
    const btVector3 gap = nearest - onCore;
    const btScalar distance2 = gap.length2();
    btVector3 normal;
    btVector3 onBox;
    btScalar depth;
    if (distance2 > Grazing * Grazing) {
        const btScalar distance = std::sqrt(distance2);
        normal = gap / distance;
        onBox = onCore + normal * box.getMargin();
        depth = distance - margins;
    } else {
        const btScalar push = WayOut(start, start + along, half, normal);
        // The capsule's deepest point in the box, at the middle of the segment where both ends are as deep.
        const btScalar from = normal.dot(start);
        const btScalar to = normal.dot(start + along);
        const btVector3 deepest = from < to ? start : to < from ? start + along : start + along / 2;
        onBox = deepest + normal * (push + box.getMargin());
        depth = -push - margins;
    }
    return {boxPose.getBasis() * normal, boxPose(onBox), depth};
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second)
    : btActivatingCollisionAlgorithm(info, first, second) {}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    if (_manifold)
        m_dispatcher->releaseManifold(_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* first,
                                           const btCollisionObjectWrapper* second, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    // The manifold holds the two in the order they come, as Bullet's convex test has them.
    if (!_manifold)
        _manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
    result->setPersistentManifold(_manifold);
    const bool capsuleFirst = first->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* capsule = capsuleFirst ? first : second;
    const btCollisionObjectWrapper* box = capsuleFirst ? second : first;
    const CapsuleBoxContact contact = MeasureCapsuleBox(
        *static_cast<const btCapsuleShape*>(capsule->getCollisionShape()), capsule->getWorldTransform(),
        *static_cast<const btBoxShape*>(box->getCollisionShape()), box->getWorldTransform());
    const btScalar threshold = _manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    if (contact.gap < threshold) {
        // A contact is told from the second of the two: the normal on it, and the point on its surface.
        if (capsuleFirst)
            result->addContactPoint(contact.normal, contact.onBox, contact.gap);
        else
            result->addContactPoint(-contact.normal, contact.onBox + contact.normal * contact.gap, contact.gap);
    }
    result->refreshContactPoints();
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (_manifold)
        manifolds.push_back(_manifold);
}

btCollisionAlgorithm*
CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                          const btCollisionObjectWrapper* first,
                                                          const btCollisionObjectWrapper* second) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, first, second);
}

void UseCapsuleBoxContacts(btCollisionDispatcher& dispatcher) {
    static CapsuleBoxAlgorithm::CreateFunc create;
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &create);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &create);
}

} // namespace Velkaro::Engine
