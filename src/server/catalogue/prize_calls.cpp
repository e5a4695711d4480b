/*
 * Reads the drawn prizes from the reply and posts them on the bus when the call ends well.
 */
#include "server/catalogue/prize_calls.h"

#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"

namespace Velkaro::Core {

void CallDrawingPrizes::Describe(Type<CallDrawingPrizes>& type) {
    type.Base<CallBase>();
    type.Field<&CallDrawingPrizes::prizes>("prizes");
}

void CallDrawingPrizes::OnTerminatedOk() {
    // The event gets a copy, so `prizes` is still whole for the success callback that runs next.
    _messageBus->Notify(EventGachaCallSuccessful{prizes});
    CallBase::OnTerminatedOk();
}

} // namespace Velkaro::Core
