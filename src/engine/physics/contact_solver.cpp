/*
 * Works out single rows of Bullet's constraint solver with four floats at a time, and puts those
 * routines in place of Bullet's own. A row reads the velocity changes that both bodies have
 * gathered so far, finds the impulse still missing, clamps the running total it keeps, and adds
 * the difference to both bodies, where the next row sees it. The routines are reached through two
 * function pointers of the solver, which are set at the end of each group's setup, before its
 * rounds begin.
 */
#include "engine/physics/contact_solver.h"

#include "engine/core/lanes.h"

#include <cstring>

namespace Velkaro::Engine {
namespace {

// Copies all four floats, so the last lane holds whatever the vector's fourth float does; `Sum`
// and `Store` leave that lane out.
Lanes Load(const btVector3& vector) {
    Lanes lanes;
    std::memcpy(&lanes, vector.m_floats, sizeof lanes);
    return lanes;
}

/// Writes the first three lanes alone, as Bullet's vectors are worked out.
void Store(const Lanes& lanes, btVector3& to) {
    std::memcpy(to.m_floats, &lanes, 2 * sizeof(float));
    to.m_floats[2] = lanes[2];
}

/// The sum of the first three lanes of a product as `btVector3::dot` adds them: (x + y) + z.
btScalar Sum(const Lanes& product) {
    return (product[0] + product[1]) + product[2];
}

/// `btSolverBody::internalApplyImpulse`.
void Push(btSolverBody& body, const btVector3& normal, const btVector3& angular, btScalar impulse) {
    // A solver body with no rigid body behind it takes no impulse, so its velocity changes stay as
    // they are.
    if (!body.m_originalBody)
        return;
    Store(Load(body.m_deltaLinearVelocity) + Load(normal) * Load(body.m_invMass) * impulse * Load(body.m_linearFactor),
          body.m_deltaLinearVelocity);
    // The brackets fix the order of the products, and with it the rounding of the last bit.
    Store(Load(body.m_deltaAngularVelocity) + Load(angular) * (impulse * Load(body.m_angularFactor)),
          body.m_deltaAngularVelocity);
}

// `Bounded` is known at compile time, so a contact's row carries no test of the upper limit. The
// result is the change of impulse divided by `m_jacDiagABInv`, which makes it a change of velocity
// along the row.
template <bool Bounded>
btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    btScalar delta = row.m_rhs - btScalar(row.m_appliedImpulse) * row.m_cfm;
    const btScalar alongA = Sum(Load(row.m_contactNormal1) * Load(a.m_deltaLinearVelocity)) +
                            Sum(Load(row.m_relpos1CrossNormal) * Load(a.m_deltaAngularVelocity));
    const btScalar alongB = Sum(Load(row.m_contactNormal2) * Load(b.m_deltaLinearVelocity)) +
                            Sum(Load(row.m_relpos2CrossNormal) * Load(b.m_deltaAngularVelocity));
    // Two subtractions rather than one of the sum, which could round differently.
    delta -= alongA * row.m_jacDiagABInv;
    delta -= alongB * row.m_jacDiagABInv;
    const btScalar sum = btScalar(row.m_appliedImpulse) + delta;
    // The limits hold for the total, not for this round's change, so a later round may take back
    // an earlier push. With a lower limit of 0, a total of 3 and a change of -5, the sum is -2:
    // the change becomes -3 and the total 0.
    if (sum < row.m_lowerLimit) {
        delta = row.m_lowerLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (Bounded && sum > row.m_upperLimit) {
        delta = row.m_upperLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = sum;
    }
    Push(a, row.m_contactNormal1, row.m_angularComponentA, delta);
    Push(b, row.m_contactNormal2, row.m_angularComponentB, delta);
    // In doubles, as Bullet's rows work it out.
    return static_cast<btScalar>(delta * (1. / row.m_jacDiagABInv));
}

} // namespace

btScalar SolveBoundedRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return SolveRow<true>(a, b, row);
}

btScalar SolveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return SolveRow<false>(a, b, row);
}

btScalar ContactSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                                     btPersistentManifold** manifolds, int manifoldCount,
                                                     btTypedConstraint** constraints, int constraintCount,
                                                     const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, debugDrawer);
    // After the setup, which chooses Bullet's own rows again whenever the solver's mode changes.
    m_resolveSingleConstraintRowGeneric = &SolveBoundedRow;
    m_resolveSingleConstraintRowLowerLimit = &SolveContactRow;
    return result;
}

} // namespace Velkaro::Engine
