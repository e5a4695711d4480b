/*
 * Describes the player's quest records to reflection and turns the completion of a quest into a
 * message. `InitSubscriptions` attaches to `is_completed` once; from then on, a true value
 * reported there posts `EventQuestCompleted` on the bus.
 */
#include "model/records/quest_records.h"

#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"

namespace Velkaro::Core {

void QuestDynamicModel::Describe(Type<QuestDynamicModel>& type) {
    type.Field<&QuestDynamicModel::id>("id");
    type.Field<&QuestDynamicModel::template_id>("template_id");
    type.Field<&QuestDynamicModel::start_time>("start_time");
    type.Field<&QuestDynamicModel::progress>("progress");
    type.Field<&QuestDynamicModel::visual_progress>("visual_progress");
    type.Field<&QuestDynamicModel::goal_start_amount>("goal_start_amount");
    type.Field<&QuestDynamicModel::goal_completed>("goal_completed");
    type.Field<&QuestDynamicModel::is_completed>("is_completed");
    type.Field<&QuestDynamicModel::is_claimed>("is_claimed");
}

void QuestGroupDynamicModel::Describe(Type<QuestGroupDynamicModel>& type) {
    type.Field<&QuestGroupDynamicModel::id>("id");
    type.Field<&QuestGroupDynamicModel::template_id>("template_id");
    type.Field<&QuestGroupDynamicModel::start_date>("start_date");
    type.Field<&QuestGroupDynamicModel::end_date>("end_date");
    type.Field<&QuestGroupDynamicModel::quests>("quests");
}

void QuestDynamicModel::InitSubscriptions(IMessageBus& messageBus) {
    // `std::exchange` sets the flag and returns its old value, false on the first call and true
    // later. Without it, a second call would subscribe again and post the event twice.
    if (std::exchange(_alreadySubscribed, true))
        return;
    // The callback holds the record by pointer and the bus by reference, so both must stay in
    // place while it can run. It reads `id` when it posts, not now.
    SubscribeToCompletion({&messageBus, [this, &messageBus](bool completed) {
                               if (completed)
                                   messageBus.Notify(EventQuestCompleted{id});
                           }});
}

} // namespace Velkaro::Core
