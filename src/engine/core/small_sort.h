#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace Velkaro::Engine {

/// Sorts a short range in place and keeps equal elements in their order, so that it gives exactly what
/// `std::ranges::stable_sort` gives, without the buffer that one asks of the heap at every call. It takes time that
/// grows with the square of the length: for lists of a few dozen at most, such as what a query keeps of its hits.
template <std::ranges::random_access_range Range, class Compare = std::ranges::less, class Projection = std::identity>
void SmallStableSort(Range&& range, Compare compare = {}, Projection projection = {}) {
    const auto first = std::ranges::begin(range);
    const auto last = std::ranges::end(range);
    if (first == last)
        return;
    for (auto next = std::next(first); next != last; ++next) {
        if (!std::invoke(compare, std::invoke(projection, *next), std::invoke(projection, *std::prev(next))))
            continue;
        auto moving = std::ranges::iter_move(next);
        auto&& key = std::invoke(projection, std::as_const(moving));
        auto hole = next;
        do {
            *hole = std::ranges::iter_move(std::prev(hole));
            --hole;
        } while (hole != first && std::invoke(compare, key, std::invoke(projection, *std::prev(hole))));
        *hole = std::move(moving);
    }
}

} // namespace Velkaro::Engine
