/*
 * Reads a quest's parallel lists of goals and rewards by index, with a fallback beyond their ends,
 * and links quest groups to their quests.
 */
#include "systems/quests/quest.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {
namespace {

// The fallback has the same type as the elements, so callers passing a string literal must name
// std::string explicitly or the deduction of T conflicts.
template <class T>
T At(const std::vector<T>& values, int index, T fallback) {
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : fallback;
}

} // namespace

// GoalCheck reads the member Template, as the parameter has been moved from by then; this relies
// on Template being declared before GoalCheck. The template must not be null.
Quest::Quest(std::shared_ptr<QuestStaticModel> questTemplate, std::shared_ptr<QuestDynamicModel> data)
    : Template(std::move(questTemplate)), Data(std::move(data)), GoalCheck(Template->goal_check) {
    // An unknown context is stored as NONE instead of being skipped, so that each context keeps
    // the index of its goal.
    for (const std::string& context : Template->goal_context)
        GoalContext.push_back(ParseEnum<EContext>(context).value_or(EContext::NONE));
}

std::string Quest::GetResourceRewardId(int index) const {
    return At<std::string>(Template->reward_resource, index, "none");
}

int Quest::GetResourceRewardAmount(int index) const {
    return At(Template->reward_amount, index, 0);
}

Quest::EContext Quest::GetContext(int index) const {
    return At(GoalContext, index, EContext::NONE);
}

int Quest::GetInitialValue(int index) const {
    return At(Data->goal_start_amount, index, 0);
}

std::string Quest::GetCheckType(int index) const {
    return At<std::string>(GoalCheck, index, "none");
}

std::string Quest::GetParameter(int index) const {
    return At<std::string>(Template->goal_parameter, index, "");
}

int Quest::GetTargetValue(int index) const {
    return At(Template->goal_value, index, 0);
}

float Quest::GetProgress(int index) const {
    return At(Data->progress, index, 0.0f);
}

std::string Quest::GetVisualProgress(int index) const {
    return At<std::string>(Data->visual_progress, index, "");
}

void QuestsGroupsWarehouse::Describe(Type<QuestsGroupsWarehouse>& type) {
    type.Inject<&QuestsGroupsWarehouse::_questsWarehouse>();
}

bool QuestsGroupsWarehouse::ResolveReferences(QuestGroup& group) {
    bool resolved = true;
    // Quests that are found get linked even when others are missing. Entries are only added or
    // replaced, so a caller that needs old links gone must clear the map first.
    for (const std::string& id : group.Data->quests) {
        if (const auto quest = _questsWarehouse->Find(id))
            group.Quests[quest->Id()] = quest;
        else
            resolved = false;
    }
    return resolved;
}

} // namespace Velkaro::Core
