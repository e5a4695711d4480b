/*
 * Runs a stable sort next to the standard one on the same entries, with empty, single, sorted,
 * reversed, equal and mixed keys, and expects identical results.
 */
#include "engine/core/small_sort.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Velkaro {
namespace {

struct Entry {
    int key;
    std::string name;
    bool operator==(const Entry&) const = default;
};

TEST(SmallStableSort, GivesWhatTheStandardStableSortGives) {
    const std::vector<std::vector<int>> keys{
        {}, {7}, {1, 2, 3}, {3, 2, 1}, {2, 2, 2, 2}, {5, 1, 5, 0, 1, 5, 0, 3, 3, 9}, {0, 9, 0, 9, 0, 9, 1, 8, 1, 8},
    };
    for (const std::vector<int>& each : keys) {
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < each.size(); ++i)
            entries.push_back({each[i], "#" + std::to_string(i) + std::string(20, 'x')});
        std::vector<Entry> expected = entries;
        std::ranges::stable_sort(expected, {}, &Entry::key);
        Engine::SmallStableSort(entries, {}, &Entry::key);
        EXPECT_EQ(entries, expected) << "of " << each.size() << " keys";

        // Backwards, with a comparison of its own: ties still keep their first order.
        std::ranges::stable_sort(expected, std::ranges::greater{}, &Entry::key);
        // Starts from the ascending result above, not from the original order.
        Engine::SmallStableSort(entries, std::ranges::greater{}, &Entry::key);
        EXPECT_EQ(entries, expected) << "of " << each.size() << " keys, backwards";
    }
}

} // namespace
} // namespace Velkaro
