/*
 * Keeps the quest warehouses in step with the dynamic model, judges whether goals are met, and
 * carries out claims. Each OnCallBaseOk message leads from the records to quests, then to groups,
 * and finally to the links between them. Completion checks run from groups to quests to single
 * goals, each goal being a check name that is turned into a current number and compared with a
 * target. A claim changes the local state at once and sends the server call, with analytics
 * following only when that call succeeds.
 */
#include "systems/quests/quests_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "kernel/settings/game_settings.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/records/progress_records.h"
#include "model/statistics/statistics_system.h"
#include "server/calls/call_events.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/quest_calls.h"
#include "server/clock/server_time_controller.h"
#include "systems/user/user_controller.h"

namespace Velkaro::Core {

void QuestsSystem::Describe(Type<QuestsSystem>& type) {
    type.Inject<&QuestsSystem::_arenasWarehouse>();
    type.Inject<&QuestsSystem::_questsWarehouse>();
    type.Inject<&QuestsSystem::_questsGroupWarehouse>();
    type.Inject<&QuestsSystem::_buildingsWarehouse>();
    type.Inject<&QuestsSystem::_charactersWarehouse>();
    type.Inject<&QuestsSystem::_itemsWarehouse>();
    type.Inject<&QuestsSystem::_serverTimeController>();
    type.Inject<&QuestsSystem::_userController>();
    type.Inject<&QuestsSystem::_statisticsSystem>();
    type.Inject<&QuestsSystem::_callFactory>();
    type.Inject<&QuestsSystem::_questFactory>();
    type.Inject<&QuestsSystem::_questGroupFactory>();
    type.Inject<&QuestsSystem::_gameDynamicModel>();
    type.Inject<&QuestsSystem::_gameStaticModel>();
    type.Inject<&QuestsSystem::_gameSettings>();
    type.Inject<&QuestsSystem::_messageBus>();
    type.Inject<&QuestsSystem::_analyticsProvider>();
}

void QuestsSystem::Initialize() {
    _messageBus->Subscribe<OnCallBaseOk>({this, &QuestsSystem::OnCallSuccess});
}

void QuestsSystem::Claim(QuestGroup& group, Quest& quest, OnCall onOk, OnCall onFail) {
    struct Reward {
        std::string resource;
        int amount;
    };
    // Rewards are copied out of the quest because the success callback needs them later, when the
    // quest may no longer exist.
    std::vector<Reward> rewards;
    for (int i = 0; i < quest.RewardsCount(); ++i)
        rewards.push_back({quest.GetResourceRewardId(i), quest.GetResourceRewardAmount(i)});

    // The claimed flag and the resources change locally before the server call is sent, so the
    // player sees the result without waiting.
    quest.SetIsClaimed(true);
    for (const Reward& reward : rewards)
        _userController->AddResourceAmount(reward.resource, reward.amount);

    const auto call = _callFactory->Create<CallQuestsClaim>();
    call->SetQuestGroup(group.Id());
    call->SetQuestId(quest.Id());
    // Copied for the callback for the same reason as the rewards.
    const std::string templateId = quest.Template->id;
    call->Call({this,
                [this, templateId, rewards, onOk](CallBase& done) {
                    // A success sends one design event for the quest and one resource event for
                    // each reward, before the caller's own callback runs.
                    _analyticsProvider->SendEvent(DesignEvent(templateId, {}, {"Quests", "Claimed"}));
                    for (const Reward& reward : rewards)
                        _analyticsProvider->SendEvent(ResourceEvent(ResourceEvent::EType::Addition, "Quest", templateId,
                                                                    float(reward.amount), reward.resource));
                    if (onOk)
                        onOk(done);
                }},
               {this, [onFail](CallBase& failed) {
                    if (onFail)
                        onFail(failed);
                }});
    // After this the quest reference may dangle, unless the caller holds a shared pointer to the
    // quest.
    DeleteClaimedQuest(group, quest);
}

void QuestsSystem::DeleteClaimedQuest(QuestGroup& group, const Quest& quest) {
    // The id is taken before anything is removed, because erasing the group's entry or
    // unregistering can release the last pointer to the quest.
    const std::string id = quest.Id();
    group.Quests.erase(id);
    if (_questsWarehouse->Find(id))
        _questsWarehouse->Unregister(id);
    _gameDynamicModel->RemoveQuest(id);
}

// Only passes the outcome on, and either callback may be empty. The warehouses are brought up to
// date by OnCallSuccess.
void QuestsSystem::Refresh(OnCall onOk, OnCall onFail) {
    _callFactory->Create<CallQuestsRefresh>()->Call({this,
                                                     [onOk](CallBase& done) {
                                                         if (onOk)
                                                             onOk(done);
                                                     }},
                                                    {this, [onFail](CallBase& failed) {
                                                         if (onFail)
                                                             onFail(failed);
                                                     }});
}

void QuestsSystem::OnCallSuccess(const OnCallBaseOk&) {
    // This runs over every quest record after each successful call, so a record that stays in the
    // model is handed the bus repeatedly. An id without a record is skipped.
    for (const std::string& id : _gameDynamicModel->Quests())
        if (const auto record = _gameDynamicModel->GetQuest(id))
            record->InitSubscriptions(*_messageBus);
    // The setting switches off only the warehouse update; the records have been given their
    // subscriptions by then either way.
    if (!_gameSettings->DISABLE_REBUILD_WAREHOUSES_IN_QUESTS)
        AddNewQuestsToWarehouses();
}

// Quests go first, both when registering and when resolving, because a group finds its quests
// through the quest warehouse.
void QuestsSystem::AddNewQuestsToWarehouses() {
    for (const std::string& id : _gameDynamicModel->Quests())
        ConsolidateQuestInWarehouses(id);
    for (const std::string& id : _gameDynamicModel->QuestsGroups())
        ConsolidateQuestGroupInWarehouses(id);
    _questsWarehouse->ResolvePending();
    _questsGroupWarehouse->ResolvePending();
}

std::shared_ptr<Quest> QuestsSystem::ConsolidateQuestInWarehouses(const std::string& id) {
    const auto record = _gameDynamicModel->GetQuest(id);
    if (!record) {
        Log::Error("No quest data found in game dynamic model with id {}", id);
        return nullptr;
    }
    // The template is looked up before the warehouse, so a missing template gives null even for a
    // quest that is already registered.
    const auto questTemplate = _gameStaticModel->GetQuest(record->template_id);
    if (!questTemplate) {
        Log::Error("No template with id {} found for quest {}", record->template_id, id);
        return nullptr;
    }
    // A quest that is already held is returned as it is, so pointers to it elsewhere remain valid.
    if (auto held = _questsWarehouse->Find(record->id))
        return held;
    const auto quest = _questFactory->Create(questTemplate, record);
    _questsWarehouse->Register(id, quest);
    return quest;
}

std::shared_ptr<QuestGroup> QuestsSystem::ConsolidateQuestGroupInWarehouses(const std::string& id) {
    const auto record = _gameDynamicModel->GetQuestGroup(id);
    if (!record) {
        Log::Error("No quest group data found in game dynamic model with id {}", id);
        return nullptr;
    }
    const auto groupTemplate = _gameStaticModel->GetQuestGroup(record->template_id);
    if (!groupTemplate) {
        Log::Error("No template with id {} found for quest group {}", record->template_id, id);
        return nullptr;
    }
    // A held group is reused instead of being built anew, so pointers to it stay valid; the local
    // shared pointer keeps it alive while it is unregistered.
    auto group = _questsGroupWarehouse->Find(id);
    if (group) {
        // When the model has a new record object, the group keeps its old one and takes over only
        // the list of quest ids.
        if (group->Data != record)
            group->Data->quests = record->quests;
        // Resolving only adds links, so the map is emptied first; otherwise quests dropped from
        // the record would remain in the group.
        group->Quests.clear();
        _questsGroupWarehouse->Unregister(id);
    } else {
        group = _questGroupFactory->Create(groupTemplate, record);
    }
    _questsGroupWarehouse->Register(id, group);
    return group;
}

// A quest checked by the server relies on its flag alone. For the others all goals must be met,
// and the first one that fails ends the check; a quest without goals counts as complete.
bool QuestsSystem::CheckQuestCompletion(const Quest& quest) const {
    if (quest.IsCheckedInServer())
        return quest.IsCompleted();
    for (int i = 0; i < quest.ChecksCount(); ++i) {
        // A LOCAL goal passes on its starting amount: with a start of 10, a current value of 14
        // and a target of 5, CheckValue gets 10, 14 and 5. In other contexts the first number is
        // 0.
        const int initial = quest.GetContext(i) == Quest::EContext::LOCAL ? quest.GetInitialValue(i) : 0;
        if (!CheckGoal(quest.GetCheckType(i), quest.GetParameter(i), initial, quest.GetTargetValue(i)))
            return false;
    }
    return true;
}

bool QuestsSystem::CheckGoal(const std::string& checkType, const std::string& parameter, int initialValue,
                             int targetValue) const {
    // This check is a yes or no without a number behind it, so it is answered here and not in
    // CurrentValue. It reads the other quest's flag without evaluating its goals, and a quest that
    // the warehouse lacks counts as not completed.
    if (checkType == "CHECK_QUEST_COMPLETED") {
        const auto quest = _questsWarehouse->Find(parameter);
        return quest && quest->IsCompleted();
    }
    const std::optional<int> current = CurrentValue(checkType, parameter);
    // No current value, from an unknown check name or a missing progress record, means that the
    // goal is not met, whatever its target.
    return current && CheckValue(initialValue, *current, targetValue);
}

int QuestsSystem::GetCurrentProgress(const std::string& checkType, Quest::EContext context,
                                     const std::string& parameter, int initialValue) const {
    // Where CheckGoal treats a missing value as a failure, here it counts as 0. For LOCAL, a
    // current value of 14 with a start of 10 gives 4.
    const int current = CurrentValue(checkType, parameter).value_or(0);
    return context == Quest::EContext::LOCAL ? current - initialValue : current;
}

// Maps a check name to a number. Empty means that there is nothing to compare, which differs from
// a real value of 0. A new kind of numeric check needs its branch here, and then works for both
// CheckGoal and GetCurrentProgress.
std::optional<int> QuestsSystem::CurrentValue(const std::string& checkType, const std::string& parameter) const {
    const auto progress = [this](const std::string& id) -> std::optional<int> {
        const auto record = _gameDynamicModel->GetProgressByTemplateId(id);
        return record ? std::optional(record->currentLevel) : std::nullopt;
    };
    if (checkType == "CHECK_RESOURCE_AMOUNT")
        return _userController->GetResourceAmount(parameter);
    // Collected totals are progress records under the resource's id plus a suffix, so "GOLD" is
    // looked up as "GOLD_COLLECTED".
    if (checkType == "CHECK_RESOURCE_COLLECTION_AMOUNT")
        return progress(parameter + "_COLLECTED");
    if (checkType == "CHECK_PROGRESS_AMOUNT")
        return progress(parameter);
    if (checkType == "CHECK_BUILDING_LEVEL") {
        std::vector<int> levels;
        for (const auto& building : *_buildingsWarehouse)
            if (building->TemplateId() == parameter)
                levels.push_back(building->Level());
        return HighestLevel(levels);
    }
    if (checkType == "CHECK_CHARACTER_LEVEL") {
        std::vector<int> levels;
        for (const auto& character : *_charactersWarehouse)
            if (character->TemplateId() == parameter)
                levels.push_back(character->Level());
        return HighestLevel(levels);
    }
    if (checkType == "CHECK_ITEM_QUANTITY")
        return int(std::ranges::distance(
            _itemsWarehouse->Find([&](const Item& item) { return item.TemplateId() == parameter; })));
    if (checkType == "CHECK_STATISTIC")
        return _statisticsSystem->GetProgressValue(parameter, 0);
    if (checkType == "CHECK_ARENA_LEVEL")
        return ArenaLevel();
    return std::nullopt;
}

// Levels are stored from zero, so one is added to tell a first-level object from none at all: no
// levels give 0, a single level 0 gives 1, and levels 0 and 2 give 3.
int QuestsSystem::HighestLevel(const std::vector<int>& levels) {
    return levels.empty() ? 0 : std::ranges::max(levels) + 1;
}

// The result is the arena's position in the static list, not a field of the arena. An elo outside
// every range gives 0, the same as the first arena.
int QuestsSystem::ArenaLevel() const {
    const int elo = _userController->GetElo();
    int level = 0;
    int position = 0;
    for (const std::string& id : _gameStaticModel->Arenas()) {
        const auto arena = _arenasWarehouse->Find(id);
        // The lower bound belongs to the arena and the upper one does not, so with ranges 0 to 100
        // and 100 to 200 an elo of 100 falls in the second and gives 1. If ranges overlap, the
        // last match wins.
        if (arena && arena->MinElo() <= elo && elo < arena->MaxElo())
            level = position;
        // Ids that the warehouse lacks are counted too, so the later arenas keep their positions.
        ++position;
    }
    return level;
}

bool QuestsSystem::CheckQuestsCompletion(const QuestGroup& questGroup) const {
    // The stored flag is tried first and spares evaluating the goals. A group without linked
    // quests passes.
    return std::ranges::all_of(questGroup.Quests, [this](const auto& entry) {
        return entry.second->IsCompleted() || CheckQuestCompletion(*entry.second);
    });
}

bool QuestsSystem::CheckQuestsCompletion() const {
    return std::ranges::all_of(*_questsGroupWarehouse, [this](const auto& group) {
        // Groups outside their dates are passed over, so they cannot hold back the result; with no
        // group on offer it is true.
        return !IsGroupAvailable(*group) || CheckQuestsCompletion(*group);
    });
}

bool QuestsSystem::IsGroupAvailable(const QuestGroup& group) const {
    const int now = _serverTimeController->GetServerTimestamp();
    // Both ends are inclusive, so a group is still available at its exact end time.
    return group.StartTime() <= now && now <= group.EndTime();
}

bool QuestsSystem::IsQuestAvailable(const QuestGroup& group, const Quest& quest) const {
    // The quest's own start time can hold it back within a group that is already on offer. A
    // claimed quest is unavailable, but a completed one stays available until it is claimed.
    return IsGroupAvailable(group) && _serverTimeController->GetServerTimestamp() >= quest.StartTime() &&
           !quest.IsClaimed();
}

void DIQuestsSystemInstaller::InstallBindings(Container& container) {
    container.BindFactory<Quest, std::shared_ptr<QuestStaticModel>, std::shared_ptr<QuestDynamicModel>>();
    container
        .BindFactory<QuestGroup, std::shared_ptr<QuestGroupStaticModel>, std::shared_ptr<QuestGroupDynamicModel>>();
    // Bound under their interfaces, because QuestsGroupsWarehouse asks for IWarehouse<Quest> and
    // not for the concrete class.
    container.Bind<QuestsWarehouse>().As<IWarehouse<Quest>>();
    container.Bind<QuestsGroupsWarehouse>().As<IWarehouse<QuestGroup>>();
    // The system has to exist before the first OnCallBaseOk, since it hears of new quests only
    // through the subscription made in Initialize.
    container.Bind<QuestsSystem>().Eager();
}

} // namespace Velkaro::Core
