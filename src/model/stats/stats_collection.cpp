/*
 * Holds a list of stats, finds them by type and passes modifiers on to the stat they name. A
 * lookup that fails yields the null stat instead of a null pointer, so callers can use the result
 * at once.
 */
#include "model/stats/stats_collection.h"

#include "engine/core/error.h"

namespace Velkaro::Core {
namespace {

auto FindStat(auto& stats, const StatType& type) {
    return std::ranges::find_if(stats, [&](const auto& stat) { return stat->GetType() == type; });
}

} // namespace

StatsCollection::StatsCollection(const Stats& stats) {
    AddStats(stats);
    // Adding replaces a stat of the same type, so duplicates show up as a shorter list: three
    // stats with two of HP leave 2.
    if (_stats.size() != stats.size())
        throw Error("Two stats of a collection have the same type");
}

void StatsCollection::AddStat(std::shared_ptr<IStat> stat) {
    // `FindStat` reads the type of each element without a null check.
    if (!stat)
        throw Error("A collection takes no missing stat");
    // The new stat takes the old one's place in the order; pointers fetched earlier still lead to
    // the old stat.
    if (const auto found = FindStat(_stats, stat->GetType()); found != _stats.end())
        *found = std::move(stat);
    else
        _stats.push_back(std::move(stat));
}

void StatsCollection::AddStats(const Stats& stats) {
    for (const auto& stat : stats)
        AddStat(stat);
}

std::shared_ptr<IStat> StatsCollection::GetStat(const StatType& statType) const {
    const auto found = FindStat(_stats, statType);
    return found == _stats.end() ? Stat::Null() : *found;
}

bool StatsCollection::HasStat(const StatType& statType) const {
    return FindStat(_stats, statType) != _stats.end();
}

void StatsCollection::AddModifier(const std::shared_ptr<StatModifier>& modifier) {
    if (modifier)
        GetStat(modifier->type)->AddModifier(modifier);
}

void StatsCollection::RemoveModifier(const std::shared_ptr<StatModifier>& modifier) {
    if (modifier)
        GetStat(modifier->type)->DeleteModifier(modifier);
}

void StatsCollection::AddModifierList(const Stat::Modifiers& modifiers) {
    for (const auto& modifier : modifiers)
        AddModifier(modifier);
}

void StatsCollection::RemoveModifierList(const Stat::Modifiers& modifiers) {
    for (const auto& modifier : modifiers)
        RemoveModifier(modifier);
}

} // namespace Velkaro::Core
