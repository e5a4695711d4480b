/*
 * Ties table columns to the fields of the two mission models and turns a mission's parallel arrays
 * into maps keyed by id. Describe registers PairArrays to run after a read, so the maps behind
 * Goals, Requirements and Rewards have no content of their own until then. Entries are matched by
 * index, and the shortest array of a group sets how many are kept.
 */
#include "city/progression/missions/mission_static_model.h"

#include "city/simulation/attributes/attribute_modifier.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

/// How many of `ids` have a partner in each of the other arrays.
template <class... Partners>
std::size_t PairedCount(std::string_view what, const std::vector<std::string>& ids, const Partners&... partners) {
    // Three ids with two values give 2, so the third id is dropped and logged. A partner longer
    // than `ids` loses its surplus without a log entry.
    const std::size_t count = std::min({ids.size(), partners.size()...});
    if (count < ids.size())
        Log::Error("#Missions# {} arrays do not have same length!", what);
    return count;
}

} // namespace

void MissionStaticModel::Describe(Type<MissionStaticModel>& type) {
    type.Field<&MissionStaticModel::id>("id");
    type.Field<&MissionStaticModel::duration>("duration");
    type.Field<&MissionStaticModel::type>("type");
    type.Field<&MissionStaticModel::requirements>("requirements");
    type.Field<&MissionStaticModel::requirements_operators>("requirements_operators");
    type.Field<&MissionStaticModel::requirements_values>("requirements_values");
    type.Field<&MissionStaticModel::goals>("goals");
    type.Field<&MissionStaticModel::goals_scope>("goals_scope");
    type.Field<&MissionStaticModel::goals_values>("goals_values");
    type.Field<&MissionStaticModel::rewards>("rewards");
    type.Field<&MissionStaticModel::rewards_amounts>("rewards_amounts");
    type.Field<&MissionStaticModel::effects>("effects");
    type.Field<&MissionStaticModel::effectValues>("effectValues");
    type.Field<&MissionStaticModel::localization>("localization");
    type.AfterRead<&MissionStaticModel::PairArrays>();
}

void MissionStaticModel::PairArrays() {
    // Each map is emptied before it is filled, so a repeated read leaves no entries from the
    // earlier one. An id that occurs twice keeps its last entry.
    _goals.clear();
    for (std::size_t i = 0, count = PairedCount("goals", goals, goals_scope, goals_values); i < count; ++i)
        _goals[goals[i]] = {goals[i], goals_scope[i], goals_values[i]};

    _rewards.clear();
    for (std::size_t i = 0, count = PairedCount("rewards", rewards, rewards_amounts); i < count; ++i)
        _rewards[rewards[i]] = rewards_amounts[i];

    _requirements.clear();
    const std::size_t count = PairedCount("requirements", requirements, requirements_operators, requirements_values);
    for (std::size_t i = 0; i < count; ++i) {
        // Text that does not parse becomes LESS, so the requirement still counts instead of being
        // dropped.
        const eOperator comparison = ParseEnum<eOperator>(requirements_operators[i], true).value_or(eOperator::LESS);
        _requirements[requirements[i]] = {requirements[i], comparison, requirements_values[i]};
    }

    // Effects stay as raw arrays: a mismatch is logged but nothing is trimmed here.
    if (!effects.empty() && effects.size() != effectValues.size())
        Log::Error("#Missions# effects arrays do not have same length!");
}

void MissionEffectStaticModel::Describe(Type<MissionEffectStaticModel>& type) {
    type.Field<&MissionEffectStaticModel::id>("id");
    type.Field<&MissionEffectStaticModel::affectedType>("affectedType");
    type.Field<&MissionEffectStaticModel::affectedElement>("affectedElement");
    type.Field<&MissionEffectStaticModel::applicationMode>("applicationMode");
}

} // namespace Velkaro::Kelm
