/*
 * Checks rotations, conversions and matrix products at the inputs where they are most likely to go
 * wrong. The first two tests compare against known directions and limits. The last one runs fixed
 * and random poses through ComposeInto, Transformed and DrawList, and compares each result bit for
 * bit with the plain glm expression.
 */
#include "engine/core/math.h"

#include "engine/core/lanes.h"
#include "engine/render/draw_list.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace Velkaro {
namespace {

TEST(Math, RotationsFollowTheAxesAndRoundTrip) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * AxisForward, AxisRight), 1e-6f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * AxisForward, -AxisUp), 1e-6f);
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so only their combination
    // can be recovered; a roll of 0 is the form ToEuler has to give back.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 5, 181), Vec3(90, 40, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    for (const Vec3& direction : {Vec3(1, 2, -3), AxisUp, -AxisForward})
        EXPECT_LT(glm::distance(LookRotation(direction) * AxisForward, Normalized(direction)), 1e-5f);
}

TEST(Math, DegenerateInputNeverGivesNaNOrOverflow) {
    // A vector this short counts as having no direction and gives zero instead of being scaled up.
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat(1, 0, 0, 0));
    EXPECT_EQ(ToEuler(Quat(0, 0, 0, 0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), Vec3(-1)), 0);
    // A plain cast of NaN or of an out-of-range value to an integer is undefined in C++, so these
    // must give 0 or the nearest limit.
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-1e30), std::numeric_limits<std::int64_t>::min());
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

template <class T>
bool SameBits(const T& a, const T& b) {
    // Unlike ==, this tells -0 from 0. Padding would be compared too, so T must have none.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What is worked out in lanes must be what glm's products give, to the last bit, signs of zero included: the pictures
// are compared byte for byte.
TEST(Math, LanesGiveGlmsProductsToTheBit) {
    // A fixed seed gives the same poses on each run, so a failing index can be looked at again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-50, 50);
    const auto vector = [&] { return Vec3(spread(random), spread(random), spread(random)); };
    const auto rotation = [&] {
        return glm::normalize(Quat(spread(random), spread(random), spread(random), spread(random)));
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // Chosen by hand for negative zeros, mirrored and flattened scales, and very large and small
    // factors.
    std::vector<Pose> poses = {{Vec3(0), Quat(1, 0, 0, 0), Vec3(1)},
                               {Vec3(-0.0f, 0, -0.0f), Quat(1, 0, 0, 0), Vec3(-1, 1, 0)},
                               {Vec3(-3, -0.0f, 2), FromEuler({0, 180, 0}), Vec3(0, -0.0f, 2)},
                               {Vec3(1e30f, -1e-30f, 0), FromEuler({90, 0, 0}), Vec3(1e-20f, 1e20f, 1)}};
    for (int i = 0; i < 200; ++i)
        poses.push_back({vector(), rotation(), vector()});

    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Pose& child = poses[i];
        // Pairs each pose with another one: with 204 poses, pose 0 gets parent 3 and pose 29 gets
        // 206 % 204 = 2. No pose is its own parent.
        const Pose& above = poses[(i * 7 + 3) % poses.size()];
        const Mat4 parent = Compose(above.position, above.rotation, above.scale);
        Mat4 composed;
        ComposeInto(composed, parent, child.position, child.rotation, child.scale);
        EXPECT_TRUE(SameBits(composed, parent * Compose(child.position, child.rotation, child.scale))) << i;

        const Bounds box{vector(), i % 5 == 0 ? Vec3(0, -0.0f, 1) : glm::abs(vector())};
        // Each box axis adds the absolute value of its matrix column times its size. After a
        // quarter turn about y, a size of (2, 1, 4) becomes (4, 1, 2).
        Bounds expected{Vec3(composed * Vec4(box.center, 1))};
        for (int axis = 0; axis < 3; ++axis)
            expected.size += glm::abs(Vec3(composed[axis])) * box.size[axis];
        EXPECT_TRUE(SameBits(Transformed(box, composed), expected)) << i;
    }

    // A list moved into another, and moved again over what it wrote, from its vertices or from their positions alone.
    DrawList shape;
    std::vector<DrawVertex> corners(4);
    std::vector<Vec3> positions;
    for (DrawVertex& corner : corners)
        corner.position = vector();
    corners[1].position = Vec3(-0.0f, 0, -0.0f);
    for (const DrawVertex& corner : corners)
        positions.push_back(corner.position);
    shape.AddQuads(corners);
    DrawList moved;
    // The first pass has to add the four vertices, since the later ones overwrite them from index
    // 0.
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Mat4 matrix = Compose(poses[i].position, poses[i].rotation, poses[i].scale);
        if (i == 0)
            moved.AddList(shape, matrix);
        else if (i % 2 == 0)
            moved.ReplacePositions(0, positions, matrix);
        else
            moved.ReplaceVertices(0, shape, matrix);
        for (std::size_t k = 0; k < corners.size(); ++k)
            EXPECT_TRUE(SameBits(moved.Vertices()[k].position, Vec3(matrix * Vec4(corners[k].position, 1)))) << i;
    }
}

} // namespace
} // namespace Velkaro
