#pragma once

#include "model/stats/stat.h"

namespace Velkaro::Core {

/// At most one stat of each type. Modifiers go to the stat of their type, or nowhere.
class StatsCollection {
public:
    using Stats = std::vector<std::shared_ptr<IStat>>;

    StatsCollection() = default;
    /// Throws when two have the same type.
    explicit StatsCollection(const Stats& stats);

    /// Replaces the stat of that type, if there is one.
    void AddStat(std::shared_ptr<IStat> stat);
    void AddStats(const Stats& stats);
    void Clear() { _stats.clear(); }

    /// `Stat::Null()` when there is none.
    std::shared_ptr<IStat> GetStat(const StatType& statType) const;
    bool HasStat(const StatType& statType) const;

    void AddModifier(const std::shared_ptr<StatModifier>& modifier);
    void RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    void AddModifierList(const Stat::Modifiers& modifiers);
    void RemoveModifierList(const Stat::Modifiers& modifiers);
    void ClearModifiersOfStat(const StatType& type) { GetStat(type)->ClearModifiers(); }

    auto begin() const { return _stats.begin(); }
    auto end() const { return _stats.end(); }

private:
    Stats _stats;
};

} // namespace Velkaro::Core
