#pragma once

#include "engine/fwd.h"

#include <memory>
#include <string>

namespace Velkaro::Core {

class CallBase;

// Posted by the call itself.

struct OnCallBaseOk {
    std::shared_ptr<CallBase> callObject;
};

/// The session now belongs to another device.
struct OnCallAnotherDeviceError {
    std::shared_ptr<CallBase> callObject;
};

// Posted by the call engine. A reply may hold the session.

/// Once for each try.
struct CallStartedEvent {
    std::shared_ptr<CallBase> call;
};

struct CallSuccessEvent {
    std::shared_ptr<CallBase> call;
    std::string reply;
};

struct CallServerErrorEvent {
    std::string ErrorId() const { return std::to_string(errorCode); }

    std::shared_ptr<CallBase> call;
    int errorCode = 0;
    std::string reply;
};

/// The reply could not be deciphered or read, or a callback threw.
struct CallClientErrorEvent {
    std::shared_ptr<CallBase> call;
    /// The exception's message.
    std::string exception;
    std::string reply;
};

/// A web page came back instead of a reply.
struct CallProxyErrorEvent {
    static constexpr std::string_view ErrorId = "PROXY_ERROR";
    /// `ConnectionError`, although the call itself ends with `ProxyError`.
    static constexpr int ErrorCode = 4;
    static constexpr std::string_view Reply = "Your ISP or proxy is blocking the connection to the game servers.";

    std::shared_ptr<CallBase> call;
};

} // namespace Velkaro::Core
