#pragma once

#include "engine/runtime/time.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Velkaro::Core {

// Reads that cannot miss: an index is clamped, and an empty list gives the default value.
namespace ArrayUtils {

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> SafeGet(const List& list, int index) {
    if (std::ranges::empty(list))
        return {};
    return list[std::clamp(index, 0, static_cast<int>(std::ranges::size(list)) - 1)];
}

template <class T>
T SafeGet(const std::vector<std::vector<T>>& matrix, int row, int column) {
    return SafeGet(SafeGet(matrix, row), column);
}

/// Levels count from 1.
constexpr int ConvertLevelToIndex(int level) {
    return level < 0 ? 0 : level - 1;
}

/// Level 0 gives the default value.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetByLevel(const List& list, int level) {
    return level == 0 ? std::ranges::range_value_t<List>{} : SafeGet(list, ConvertLevelToIndex(level));
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    return SafeGet(list, Random().Range(0, static_cast<int>(std::ranges::size(list))));
}

} // namespace ArrayUtils

template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> items) {
    Random().Shuffle(items);
    return items;
}

/// The rest keep their order.
template <class T>
[[nodiscard]] std::vector<T> RemoveRandomElements(std::vector<T> items, int count) {
    for (; count > 0 && !items.empty(); --count)
        items.erase(items.begin() + Random().Range(0, static_cast<int>(items.size())));
    return items;
}

} // namespace Velkaro::Core
