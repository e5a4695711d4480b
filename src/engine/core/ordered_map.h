#pragma once

#include "engine/fwd.h"

#include <memory>
#include <tsl/ordered_map.h>
#include <vector>

namespace Velkaro::Engine {

/// A hash map that keeps insertion order; replacing a key keeps its place.
/// Its iterators are read-only: change a value through `at`, `operator[]`, `FindValue` or `iterator.value()`.
/// Inserting and erasing move the values.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// The value under a key, or null.
template <class Map>
auto* FindValue(Map& map, const typename Map::key_type& key) {
    return map.count(key) ? &map.at(key) : nullptr;
}

/// A copy of the value under a key, or the fallback.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace Velkaro::Engine
