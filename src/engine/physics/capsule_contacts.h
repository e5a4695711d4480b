#pragma once

#include <btBulletCollisionCommon.h>

namespace Velkaro::Engine {

/// Where a capsule meets a box, as Bullet's contacts have it: the normal on the box towards the capsule, the point on
/// the box's surface and the gap between the two surfaces, less than zero where they overlap.
struct CapsuleBoxContact {
    btVector3 normal;
    btVector3 onBox;
    btScalar gap;
};

/// Measures a capsule against a box in closed form, between the capsule's middle segment and the box inside its
/// margin, as Bullet's own convex test measures their cores: the nearest points of the two while they are apart, and
/// the shortest way out of the box while the segment lies in it.
CapsuleBoxContact MeasureCapsuleBox(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                    const btBoxShape& box, const btTransform& boxPose);

/// Bullet's contacts between a capsule and a box, measured in closed form rather than by its general convex test: a
/// crowd of walkers pressed against walls and props asked that test for most of its time in the pairs. One point a
/// test, kept in a persistent manifold by Bullet's own rules, as its convex test keeps them.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                        const btCollisionObjectWrapper* second);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;
    };

private:
    btPersistentManifold* _manifold = nullptr;
};

/// Has the dispatcher measure every capsule against a box, either way round, in closed form.
void UseCapsuleBoxContacts(btCollisionDispatcher& dispatcher);

} // namespace Velkaro::Engine
