/*
 * Nests two scratch lists, then takes two more to see which storage comes back.
 */
#include "engine/core/scratch_list.h"

#include <gtest/gtest.h>

namespace Velkaro {
namespace {

TEST(ScratchList, ACallInsideAnotherHasAListOfItsOwnAndEachStartsEmpty) {
    const int* kept = nullptr;
    {
        Engine::ScratchList<int> outer;
        outer->assign({1, 2, 3});
        {
            Engine::ScratchList<int> inner;
            EXPECT_TRUE(inner->empty());
            inner->assign(100, 7);
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
        // Kept only to compare addresses; it is never read through.
        kept = outer->data();
    }
    // The lists come back with their room, the last returned first.
    Engine::ScratchList<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->data(), kept);
    // Gets the inner list's storage, which was returned first and had grown to 100.
    Engine::ScratchList<int> next;
    EXPECT_GE(next->capacity(), 100u);
}

} // namespace
} // namespace Velkaro
