#pragma once

#include <btBulletDynamicsCommon.h>

namespace Velkaro::Engine {

/// One round of Bullet's solver for one row of a constraint between two bodies, a contact's push or its friction,
/// worked out four floats at a time: each lane goes through the very operations of Bullet's own rows, in their order,
/// so that every impulse and velocity is the same to the last bit. The library's rows work a member at a time.
/// A row bounded on both sides, as friction is.
btScalar SolveBoundedRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// A row bounded below alone, as a contact's push is.
btScalar SolveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);

/// Bullet's solver with the rows above: a crowd's contacts and their friction go through them four times a step.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                          int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;
};

} // namespace Velkaro::Engine
