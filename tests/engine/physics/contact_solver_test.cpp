/*
 * Checks two hand-written constraint row solvers against the scalar ones that Bullet supplies.
 * Each round draws two solver bodies and a row from one seeded generator, copies them, and gives
 * one set to each solver. Both solvers change their bodies and row in place, so the returned
 * value, the row's applied impulse and both bodies' velocity changes are then compared bit for
 * bit.
 */
#include "engine/physics/contact_solver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace Velkaro::Engine {
namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    // Only x, y and z count; the fourth float of a btVector3 is padding here. Comparing bytes
    // tells 0 from -0, which == would not.
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(float)) == 0;
}

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The rows in lanes come out as Bullet's own to the last bit, over many rows of chance: pushes that stay within their
// bounds and pushes held at either bound, bodies that move and a side that stands still (no body of its own), frozen
// axes and factors of all sizes.
TEST(ContactSolver, RowsComeOutAsBulletsOwnToTheLastBit) {
    btSequentialImpulseConstraintSolver bullets;
    const struct {
        const char* what;
        btSingleConstraintRowSolver ours;
        btSingleConstraintRowSolver theirs;
    } kinds[] = {
        {"bounded", &SolveBoundedRow, bullets.getScalarConstraintRowSolverGeneric()},
        {"contact", &SolveContactRow, bullets.getScalarConstraintRowSolverLowerLimit()},
    };
    // The fixed seed repeats the same rows on each run of a build, so a failing round number can
    // be reproduced.
    std::mt19937 chance(7);
    std::uniform_real_distribution<float> any(-3, 3);
    const auto vector = [&] { return btVector3(any(chance), any(chance), any(chance)); };
    const auto factor = [&] { return chance() % 3 == 0 ? btVector3(1, 0, 1) : btVector3(1, 1, 1) * (any(chance) + 3); };
    // Serves only as an address that is not null, which marks a body that moves. It points at the
    // generator, so nothing may read a body through it.
    btRigidBody* someBody = reinterpret_cast<btRigidBody*>(&chance);
    int held = 0;
    for (const auto& [what, ours, theirs] : kinds) {
        for (int round = 0; round < 2000; ++round) {
            btSolverBody a{};
            btSolverBody b{};
            for (btSolverBody* body : {&a, &b}) {
                body->m_deltaLinearVelocity = vector();
                body->m_deltaAngularVelocity = vector();
                body->m_linearFactor = factor();
                body->m_angularFactor = factor();
                body->m_invMass = btVector3(1, 1, 1) * (any(chance) + 3);
                body->m_originalBody = someBody;
            }
            if (round % 5 == 0)
                b.m_originalBody = nullptr;
            btSolverConstraint row{};
            row.m_contactNormal1 = vector().normalized();
            row.m_contactNormal2 = -row.m_contactNormal1;
            row.m_relpos1CrossNormal = vector();
            row.m_relpos2CrossNormal = vector();
            row.m_angularComponentA = vector();
            row.m_angularComponentB = vector();
            row.m_appliedImpulse = any(chance);
            row.m_jacDiagABInv = any(chance) + 3.5f;
            row.m_rhs = any(chance);
            row.m_cfm = round % 2 ? 0 : any(chance) / 10;
            // The lower bound is never above 0 and the upper never below it, so the two cannot
            // cross. The starting impulse, drawn from -3 to 3, may already lie outside them.
            row.m_lowerLimit = round % 3 ? -std::abs(any(chance)) : 0;
            row.m_upperLimit = std::abs(any(chance));
            // Must be copied before either solver runs, or the second would start from the first
            // one's results.
            btSolverBody wantA = a, wantB = b;
            btSolverConstraint wantRow = row;
            const btScalar want = theirs(wantA, wantB, wantRow);
            const btScalar got = ours(a, b, row);
            const std::string label = std::string(what) + " round " + std::to_string(round);
            ASSERT_TRUE(SameBits(got, want)) << label << ": " << got << " against " << want;
            ASSERT_TRUE(SameBits(row.m_appliedImpulse, wantRow.m_appliedImpulse)) << label;
            ASSERT_TRUE(SameBits(a.m_deltaLinearVelocity, wantA.m_deltaLinearVelocity)) << label;
            ASSERT_TRUE(SameBits(a.m_deltaAngularVelocity, wantA.m_deltaAngularVelocity)) << label;
            ASSERT_TRUE(SameBits(b.m_deltaLinearVelocity, wantB.m_deltaLinearVelocity)) << label;
            ASSERT_TRUE(SameBits(b.m_deltaAngularVelocity, wantB.m_deltaAngularVelocity)) << label;
            // Exact equality works because a held impulse is set to the bound itself.
            held += row.m_appliedImpulse == row.m_lowerLimit || row.m_appliedImpulse == row.m_upperLimit;
        }
    }
    // Both bounds were met often enough to count.
    EXPECT_GT(held, 500);
}

} // namespace
} // namespace Velkaro::Engine
