/*
 * Turns each milestone into one call to the server: the factory creates it, the setters fill it,
 * and `Call` sends it. Goals and completed events share `AddDetails` for their optional data. The
 * system keeps nothing between reports.
 */
#include "server/social/progress_goals.h"

#include "engine/reflect/type.h"
#include "model/user_model.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/progress_goal_calls.h"

namespace Velkaro::Core {

void ProgressGoalsSystem::Describe(Type<ProgressGoalsSystem>& type) {
    type.Inject<&ProgressGoalsSystem::_callFactory>();
    type.Inject<&ProgressGoalsSystem::_userModel>();
}

void ProgressGoalsSystem::SendGoalWithExtraData(const std::string& goalId, const MilestoneDetails& details,
                                                CallBase::Callback onSuccess, CallBase::Callback onFail) {
    const auto call = _callFactory->Create<CallProgressGoalReached>();
    call->SetGoal(goalId);
    AddDetails(*call, details);
    // Comes last, once the id and the details are on the call.
    call->Call(std::move(onSuccess), std::move(onFail));
}

void ProgressGoalsSystem::SendEventCompletedWithExtraData(const std::string& eventId, const MilestoneDetails& details,
                                                          CallBase::Callback onSuccess, CallBase::Callback onFail) {
    const auto call = _callFactory->Create<CallEventGoalCompleted>();
    call->SetEvent(eventId);
    AddDetails(*call, details);
    call->Call(std::move(onSuccess), std::move(onFail));
}

void ProgressGoalsSystem::SendNoAdsConverted() {
    // No callbacks are given, so the caller does not learn how this report ended.
    _callFactory->Create<CallNoAdsConverted>()->Call();
}

void ProgressGoalsSystem::SendAdViewed(double revenue, const std::string& extraInfo) {
    const auto call = _callFactory->Create<CallAdViewed>();
    call->SetRevenue(revenue);
    call->SetExtraInfo(extraInfo);
    call->Call();
}

void ProgressGoalsSystem::AddDetails(CallMilestone& call, const MilestoneDetails& details) const {
    if (!details.extraData.empty())
        call.SetExtraBody(details.extraData);
    // The position in the array sets the tag's number, and an empty tag leaves a gap. With "a",
    // "", "x" and "", tags 1 and 3 are sent; "x" does not move up to 2.
    const std::string tags[] = {_userModel->player_tag_1(), details.tag2, details.tag3, details.tag4};
    for (int i = 0; i < std::ssize(tags); ++i)
        if (!tags[i].empty())
            call.SetPlayerTag(i + 1, tags[i]);
}

void ProgressGoalsModuleInstaller::InstallBindings(Container& container) {
    // The factory and the user model it injects can come from `DICoreServerInstaller`.
    container.Bind<ProgressGoalsSystem>().As<IProgressGoalsSystem>();
}

} // namespace Velkaro::Core
