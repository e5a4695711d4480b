#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace Velkaro {
namespace {

TEST(Random, AnInclusiveRangeGivesBothBoundsExactlyAndNothingBeyond) {
    // Seeds whose first draw is the largest and the smallest that the generator can give.
    constexpr std::uint64_t largestFirst = 0x1161223a27132434, smallestFirst = 0x61c8864680b583eb;
    EXPECT_EQ(RandomSource(largestFirst).RangeInclusive(0.1f, 0.3f), 0.3f);
    EXPECT_EQ(RandomSource(smallestFirst).RangeInclusive(0.1f, 0.3f), 0.1f);
    EXPECT_EQ(RandomSource(largestFirst).RangeInclusive(2, 2), 2);

    RandomSource random(7);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.RangeInclusive(-2.5f, 4);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 4);
    }
}

} // namespace
} // namespace Velkaro
