/*
 * Pairs the fixed template of a quest or quest group with the player's own record of it. Ids,
 * flags and progress come from the record, while goals, rewards and a group's offer dates come
 * from the template. Goals and rewards are parallel lists read by a shared index. A group names
 * its quests by id in its record, and its warehouse turns those ids into pointers once the quests
 * can be found.
 */
#pragma once

#include "engine/container/container.h"
#include "engine/core/enum.h"
#include "kernel/mvc/model.h"
#include "model/data_warehouse.h"
#include "model/records/quest_records.h"
#include "model/records/quest_templates.h"

namespace Velkaro::Core {

/// A quest of the player: goals to meet and resources to claim.
class Quest : public IModel {
public:
    // With LOCAL, progress counts from the amount noted at the start of the quest; the other
    // contexts use the full current value.
    VELKARO_ENUM(EContext, NONE, GLOBAL, LOCAL);
    using Factory = Engine::Factory<Quest, std::shared_ptr<QuestStaticModel>, std::shared_ptr<QuestDynamicModel>>;

    // Both pointers are dereferenced without a check by the accessors, so neither may be null.
    Quest(std::shared_ptr<QuestStaticModel> questTemplate, std::shared_ptr<QuestDynamicModel> data);

    std::string Id() const override { return Data->id; }
    void SetId(std::string id) override { Data->id = std::move(id); }

    std::string DefinitionKey() const { return Template->id + "_DEFINITION"; }
    // Compared directly with the server timestamp, so it must be in the same unit.
    int StartTime() const { return Data->start_time; }
    void SetStartTime(int time) { Data->start_time = time; }
    bool IsCompleted() const { return Data->is_completed.Get(); }
    void SetIsCompleted(bool completed) { Data->is_completed.Set(completed); }
    bool IsClaimed() const { return Data->is_claimed.Get(); }
    void SetIsClaimed(bool claimed) { Data->is_claimed.Set(claimed); }
    /// Completion is the server's to decide.
    bool IsCheckedInServer() const { return Template->resolved_at_server; }
    bool GetIsServerQuest() const { return IsCheckedInServer(); }
    bool IsCheckedInClient() const { return !IsCheckedInServer(); }
    // The number of checks decides how many goals are evaluated; the context, parameter and value
    // lists may be shorter and then give their fallbacks.
    int ChecksCount() const { return int(GoalCheck.size()); }
    // Counts resources, not amounts: with two resources and one amount, the second reward has the
    // amount 0.
    int RewardsCount() const { return int(Template->reward_resource.size()); }

    // Each gives a fallback for an index beyond its list.
    std::string GetResourceRewardId(int index) const;
    int GetResourceRewardAmount(int index) const;
    EContext GetContext(int index) const;
    int GetInitialValue(int index) const;
    std::string GetCheckType(int index) const;
    std::string GetParameter(int index) const;
    int GetTargetValue(int index) const;
    float GetProgress(int index) const;
    std::string GetVisualProgress(int index) const;

    const std::string& RewardGachaId() const { return Template->reward_gacha; }
    const std::string& RewardChestId() const { return Template->reward_chest; }
    // Both an empty id and the word "none" mean that there is no such reward.
    bool HasRewardGacha() const { return !Template->reward_gacha.empty() && Template->reward_gacha != "none"; }

    std::shared_ptr<QuestStaticModel> Template;
    std::shared_ptr<QuestDynamicModel> Data;
    // A copy of the template's list, taken once at construction.
    std::vector<std::string> GoalCheck;
    // Has one entry per context in the template, parsed at construction.
    std::vector<EContext> GoalContext;
};

/// A group of quests, on offer between two dates.
class QuestGroup : public IModel {
public:
    using Factory =
        Engine::Factory<QuestGroup, std::shared_ptr<QuestGroupStaticModel>, std::shared_ptr<QuestGroupDynamicModel>>;

    QuestGroup(std::shared_ptr<QuestGroupStaticModel> groupTemplate, std::shared_ptr<QuestGroupDynamicModel> data)
        : Template(std::move(groupTemplate)), Data(std::move(data)) {
        // Reads the member Data, since the parameter is already moved from. The map itself stays
        // empty until the warehouse resolves the group.
        Quests.reserve(Data->quests.size());
    }

    std::string Id() const override { return Data->id; }
    void SetId(std::string id) override { Data->id = std::move(id); }

    // These two dates bound the offer and are the same for every group of this template; the two
    // after them belong to the player's record.
    int StartTime() const { return Template->start_date; }
    int EndTime() const { return Template->end_date; }
    int StartedTime() const { return Data->start_date; }
    int RefreshTime() const { return Data->end_date; }
    bool ActiveOnRegister() const { return Template->active_on_register; }
    int ActiveQuests() const { return Template->active_quests; }
    const std::string& ManagerId() const { return Template->manager; }
    const std::string& ManagerParameter() const { return Template->manager_parameter; }

    std::shared_ptr<QuestGroupStaticModel> Template;
    std::shared_ptr<QuestGroupDynamicModel> Data;
    /// By quest id; filled by the warehouse.
    OrderedMap<std::string, std::shared_ptr<Quest>> Quests;
};

class QuestsWarehouse : public DataWarehouse<Quest> {};

/// Gives each group the quests of its record.
class QuestsGroupsWarehouse : public DataWarehouse<QuestGroup> {
public:
    static void Describe(Type<QuestsGroupsWarehouse>& type);

    // False when at least one quest id of the record is not in the quest warehouse.
    bool ResolveReferences(QuestGroup& group) override;
    using DataWarehouse<QuestGroup>::ResolveReferences;

private:
    Injected<IWarehouse<Quest>> _questsWarehouse;
};

} // namespace Velkaro::Core
