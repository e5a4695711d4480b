/*
 * Lets the reply fill `message` beside the members of CallBase.
 */
#include "server/calls/call_echo.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void CallEcho::Describe(Type<CallEcho>& type) {
    type.Base<CallBase>();
    type.Field<&CallEcho::message>("message");
}

} // namespace Velkaro::Core
