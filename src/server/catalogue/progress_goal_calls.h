/*
 * Holds the calls to the `/ProgressGoal` service. The two goal calls share a milestone base, which
 * adds the session and the app's version as it sends; the other two build on `CallSessionBinded`
 * and carry no version. Setters turn their values into named parameters and are meant to run
 * before `Call`.
 */
#pragma once

#include "platform/fwd.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// Reports a milestone, with the version of the app that reached it.
class CallMilestone : public CallBase {
public:
    static void Describe(Type<CallMilestone>& type);

    void Call(Callback actionOnOk = {}, Callback actionOnFail = {}) override;
    void SetExtraBody(std::string body) { AddParameter("extra_body", std::move(body)); }
    /// `number` is 1 to 4.
    void SetPlayerTag(int number, std::string tag) {
        // The number becomes part of the name: 2 gives `player_tag_2`, so each tag is a parameter
        // of its own.
        AddParameter("player_tag_" + std::to_string(number), std::move(tag));
    }

protected:
    using CallBase::CallBase;

private:
    // Has to be injected before `Call`, which reads the version through it.
    Injected<Platform::IDeviceInfo> _device;
};

struct CallProgressGoalReached : CallMilestone {
    CallProgressGoalReached() : CallMilestone("/ProgressGoal/ProgressGoalReached") {}
    void SetGoal(std::string id) { AddParameter("goal", std::move(id)); }
};

struct CallEventGoalCompleted : CallMilestone {
    CallEventGoalCompleted() : CallMilestone("/ProgressGoal/EventGoalCompleted") {}
    void SetEvent(std::string id) { AddParameter("event", std::move(id)); }
};

struct CallAdViewed : CallSessionBinded {
    CallAdViewed() : CallSessionBinded("/ProgressGoal/AdViewed", DynamicData) {}
    void SetRevenue(double revenue) { AddParameter("revenue", revenue); }
    void SetExtraInfo(std::string info) { AddParameter("extra_info", std::move(info)); }
};

struct CallNoAdsConverted : CallSessionBinded {
    CallNoAdsConverted() : CallSessionBinded("/ProgressGoal/NoAdsConverted") {}
};

} // namespace Velkaro::Core
