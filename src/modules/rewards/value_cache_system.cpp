/*
 * Keeps a running sum for each value id of what is still in flight: a flight adds its share, then
 * releases it in parts or clears the entry.
 */
#include "modules/rewards/value_cache_system.h"

#include <algorithm>

namespace Velkaro::Prototype {

void ValueCacheSystem::Dispose() {
    SingletonBehaviour::Dispose();
    _cachedResourceValues.clear();
}

double ValueCacheSystem::GetValue(std::string_view valueId) const {
    // `find` is used rather than `[]`, so that asking for an unknown id gives 0 without creating
    // an entry.
    const auto entry = _cachedResourceValues.find(valueId);
    return entry == _cachedResourceValues.end() ? 0 : entry->second;
}

void ValueCacheSystem::AddValue(std::string_view valueId, double value) {
    _cachedResourceValues[std::string(valueId)] += value;
}

void ValueCacheSystem::ReleaseValue(std::string_view valueId, double value) {
    // Releasing 8 from an entry of 5 leaves 0.
    if (const auto entry = _cachedResourceValues.find(valueId); entry != _cachedResourceValues.end())
        entry->second = std::max(entry->second - value, 0.0);
}

void ValueCacheSystem::ClearValue(std::string_view valueId) {
    if (const auto entry = _cachedResourceValues.find(valueId); entry != _cachedResourceValues.end())
        entry->second = 0;
}

} // namespace Velkaro::Prototype
