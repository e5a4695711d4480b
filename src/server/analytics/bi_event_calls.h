#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

class IAnalyticsAppsFlyerInfo;

/// Does nothing but carry the queue, for when no other call has for a while.
struct CallGameDataEventsSend : CallWithSession {
    CallGameDataEventsSend() : CallWithSession("/GameDataEvents/SendEvents") {}
};

/// Carries events of its own from before there is a session.
class CallSendAnonimousEvents : public CallBase {
public:
    static void Describe(Type<CallSendAnonimousEvents>& type);
    CallSendAnonimousEvents() : CallBase("GameDataEvents/SendEventsAnonymous") {}

private:
    void OnInject() override;

    Injected<IAnalyticsAppsFlyerInfo> _appsFlyerInfo;
};

} // namespace Velkaro::Core
