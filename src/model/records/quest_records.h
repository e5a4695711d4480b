#pragma once

#include "engine/core/observable.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

class IMessageBus;

/// Posted when the record of a quest turns completed.
struct EventQuestCompleted {
    std::string IdQuestCompleted;
};

/// One quest of the player. The lists have an entry for each goal.
struct QuestDynamicModel {
    static void Describe(Type<QuestDynamicModel>& type);

    std::string id;
    std::string template_id;
    int start_time = 0;
    std::vector<float> progress;
    std::vector<std::string> visual_progress;
    /// What each goal stood at when the quest began.
    std::vector<int> goal_start_amount;
    std::vector<bool> goal_completed;
    Observable<bool> is_completed;
    Observable<bool> is_claimed;

    /// From the first call on, posts `EventQuestCompleted` whenever the quest is or becomes completed.
    void InitSubscriptions(IMessageBus& messageBus);
    void SubscribeToCompletion(Action<const bool&> onCompletion) { is_completed.Subscribe(std::move(onCompletion)); }
    void SubscribeToClaimed(Action<const bool&> onClaimed) { is_claimed.Subscribe(std::move(onClaimed)); }

private:
    bool _alreadySubscribed = false;
};

/// The player's current round of a quest group, in Unix seconds.
struct QuestGroupDynamicModel {
    static void Describe(Type<QuestGroupDynamicModel>& type);

    std::string id;
    std::string template_id;
    int start_date = 0;
    int end_date = 0;
    std::vector<std::string> quests;
};

} // namespace Velkaro::Core
