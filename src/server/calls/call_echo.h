#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// A round trip to the server, for the developer menu.
class CallEcho : public CallBase {
public:
    static void Describe(Type<CallEcho>& type);

    CallEcho() : CallBase("echo") {}
    void SetVoice(std::string voice) { AddParameterOnce("voice", std::move(voice)); }
    bool ChangesServerState() const override { return false; }

    std::string message;
};

} // namespace Velkaro::Core
