#pragma once

#include "kernel/singletons/singleton_behaviour.h"

#include <map>

namespace Velkaro::Prototype {

/// How much of each resource is owned already but still flying to its counter, which shows that much less.
/// Ids are the names of the game's resource enumeration, compared exactly.
class ValueCacheSystem : public Core::SingletonBehaviour<ValueCacheSystem> {
public:
    void Initialize() override { _cachedResourceValues.clear(); }
    void Dispose() override;

    double GetValue(std::string_view valueId) const;
    void AddValue(std::string_view valueId, double value);
    /// Never below 0: another flight may have cleared the entry.
    void ReleaseValue(std::string_view valueId, double value);
    void ClearValue(std::string_view valueId);

private:
    std::map<std::string, double, std::less<>> _cachedResourceValues;
};

} // namespace Velkaro::Prototype
