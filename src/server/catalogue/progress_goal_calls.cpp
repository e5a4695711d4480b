/*
 * Adds the session and the app's version to a milestone just as it is sent, then hands the
 * callbacks on to the base.
 */
#include "server/catalogue/progress_goal_calls.h"

#include "engine/reflect/type.h"
#include "platform/device_info.h"

namespace Velkaro::Core {

void CallMilestone::Describe(Type<CallMilestone>& type) {
    type.Base<CallBase>();
    type.Inject<&CallMilestone::_device>();
}

void CallMilestone::Call(Callback actionOnOk, Callback actionOnFail) {
    // The parent is plain `CallBase`, so the session is added by hand.
    AddSession();
    AddParameter("app_version", _device->AppVersion());
    CallBase::Call(std::move(actionOnOk), std::move(actionOnFail));
}

} // namespace Velkaro::Core
