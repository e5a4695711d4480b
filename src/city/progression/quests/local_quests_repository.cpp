/*
 * Builds the quest groups from the game data's rows once, on the first request, and answers later
 * requests from the cache. A group row becomes a group that owns its quests, and a quest row
 * becomes a quest with one goal and a list of rewards. Callers get shared pointers to the same
 * const models, not copies of them.
 */
#include "city/progression/quests/local_quests_repository.h"

#include "city/progression/quests/kelm_quest_static_model.h"
#include "city/simulation/game/game_static_model.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

template <class T>
T FirstOf(const std::vector<T>& values) {
    // An empty column gives the type's default. For a goal value that is 0, which a quest's
    // progress counts as full.
    return values.empty() ? T() : values.front();
}

LocalQuestGoalStaticModel CreateGoal(const KelmQuestStaticModel& row) {
    const std::string context = FirstOf(row.goal_context);
    const auto scope = ParseEnum<Prototype::eStatisticScope>(context);
    if (!scope)
        Log::Error("could not parse quest context: {}", context);
    // A context that cannot be parsed is logged, and the quest is kept with the MAP scope.
    return {scope.value_or(Prototype::eStatisticScope::MAP), FirstOf(row.goal_parameter), FirstOf(row.goal_value)};
}

std::vector<LocalQuestRewardStaticModel> CreateRewards(const KelmQuestStaticModel& row) {
    std::vector<LocalQuestRewardStaticModel> rewards;
    // The shorter column sets the count: 3 resources with 2 amounts give 2 rewards.
    for (std::size_t i = 0; i < std::min(row.reward_resource.size(), row.reward_amount.size()); ++i)
        rewards.push_back({"resource", row.reward_resource[i], static_cast<double>(row.reward_amount[i])});
    return rewards;
}

std::shared_ptr<LocalQuestStaticModel> CreateLocalQuest(const KelmQuestStaticModel& row,
                                                        const ILocalQuestsRepository::Group& group) {
    // The quest holds its group through a weak pointer. As the group owns the quest, a shared one
    // would keep both alive for good.
    return std::make_shared<LocalQuestStaticModel>(
        LocalQuestStaticModel{row.id, group, CreateGoal(row), CreateRewards(row)});
}

/// Of a quest or a reward type that the row names twice, the first counts.
ILocalQuestsRepository::Group CreateLocalQuestGroup(const KelmQuestGroupStaticModel& row, const GameStaticModel& data) {
    const auto group = std::make_shared<LocalQuestGroupStaticModel>();
    group->id = row.id;
    group->activeQuestsAmount = row.active_quests;
    group->descriptionKey = row.id + "_DESC";
    for (const std::string& questId : row.quests) {
        // An id without a row is left out of the group, with no log entry here.
        const auto quest = data.GetLocalQuest(questId);
        if (quest && std::ranges::count(group->quests, quest->id, &LocalQuestStaticModel::id) == 0)
            group->quests.push_back(CreateLocalQuest(*quest, group));
    }
    for (std::size_t i = 0; i < std::min(row.reward_type.size(), row.reward_amount.size()); ++i)
        group->rewards.try_emplace(row.reward_type[i], row.reward_amount[i]);
    return group;
}

} // namespace

void LocalQuestsRepository::Describe(Type<LocalQuestsRepository>& type) {
    type.Inject<&LocalQuestsRepository::_gameStaticModel>();
}

std::vector<ILocalQuestsRepository::Group> LocalQuestsRepository::LocalQuestGroups() {
    InitCache();
    std::vector<Group> groups;
    for (const auto& [id, group] : *_cache)
        groups.push_back(group);
    return groups;
}

ILocalQuestsRepository::Group LocalQuestsRepository::FindQuestGroup(const std::string& id) {
    InitCache();
    Group group = ValueOr(*_cache, id);
    if (!group)
        Log::Error("could not find LocalQuestGroup with id = {}", id);
    return group;
}

void LocalQuestsRepository::InitCache() {
    // Tests whether the cache was built, not whether it holds anything, so an empty table is not
    // read again.
    if (_cache)
        return;
    _cache.emplace();
    // Should two rows share an id, the later one replaces the earlier.
    for (const auto& row : Core::RecordsOf(_gameStaticModel->localQuestGroups))
        (*_cache)[row->id] = CreateLocalQuestGroup(*row, *_gameStaticModel);
}

} // namespace Velkaro::Kelm
