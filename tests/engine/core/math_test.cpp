#include "engine/core/math.h"

#include <gtest/gtest.h>
#include <limits>

namespace Velkaro {
namespace {

TEST(Math, RotationsFollowTheAxesAndRoundTrip) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * AxisForward, AxisRight), 1e-6f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * AxisForward, -AxisUp), 1e-6f);
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 5, 181), Vec3(90, 40, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    for (const Vec3& direction : {Vec3(1, 2, -3), AxisUp, -AxisForward})
        EXPECT_LT(glm::distance(LookRotation(direction) * AxisForward, Normalized(direction)), 1e-5f);
}

TEST(Math, DegenerateInputNeverGivesNaNOrOverflow) {
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat(1, 0, 0, 0));
    EXPECT_EQ(ToEuler(Quat(0, 0, 0, 0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), Vec3(-1)), 0);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

} // namespace
} // namespace Velkaro
