/*
 * Declares how game code reports milestones: goals, completed events, viewed ads and the no-ads
 * conversion. Callers use the interface, and the installer binds the one implementation to it,
 * which builds its calls with the injected factory.
 */
#pragma once

#include "engine/scene/installer.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

// Declared only, as this header needs no more than a reference or an `Injected` of them; the
// source file includes the full classes.
class CallFactory;
class CallMilestone;

/// What a milestone's report may carry. An empty text is not sent. The first tag is always the user model's.
struct MilestoneDetails {
    std::string extraData;
    // Sent under the number in its name. There is no `tag1` here, since the user model supplies
    // it.
    std::string tag2;
    std::string tag3;
    std::string tag4;
};

/// Reports the player's milestones to the server.
class IProgressGoalsSystem {
public:
    virtual ~IProgressGoalsSystem() = default;

    // Not virtual, so an implementation overrides only the long form. Both callbacks are empty
    // here, which that form has to accept.
    void SendGoal(const std::string& goalId) { SendGoalWithExtraData(goalId, {}, {}, {}); }
    virtual void SendGoalWithExtraData(const std::string& goalId, const MilestoneDetails& details,
                                       CallBase::Callback onSuccess, CallBase::Callback onFail) = 0;
    virtual void SendEventCompletedWithExtraData(const std::string& eventId, const MilestoneDetails& details,
                                                 CallBase::Callback onSuccess, CallBase::Callback onFail) = 0;
    virtual void SendNoAdsConverted() = 0;
    virtual void SendAdViewed(double revenue, const std::string& extraInfo) = 0;
};

class ProgressGoalsSystem : public IProgressGoalsSystem {
public:
    static void Describe(Type<ProgressGoalsSystem>& type);

    void SendGoalWithExtraData(const std::string& goalId, const MilestoneDetails& details, CallBase::Callback onSuccess,
                               CallBase::Callback onFail) override;
    void SendEventCompletedWithExtraData(const std::string& eventId, const MilestoneDetails& details,
                                         CallBase::Callback onSuccess, CallBase::Callback onFail) override;
    void SendNoAdsConverted() override;
    void SendAdViewed(double revenue, const std::string& extraInfo) override;

private:
    void AddDetails(CallMilestone& call, const MilestoneDetails& details) const;

    Injected<CallFactory> _callFactory;
    // Read anew for each goal or event, so a changed first tag goes out with the next one.
    Injected<UserModel> _userModel;
};

class ProgressGoalsModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
