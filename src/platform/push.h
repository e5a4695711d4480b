#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"

namespace Velkaro::Platform {

struct PushMessage {
    std::string from;
    OrderedMap<std::string, std::string> data;
};

/// Lets a server address this device. Whoever has the token can do so: it is never logged.
class IPushService {
public:
    VELKARO_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther);

    virtual ~IPushService() = default;

    /// Answers on the main thread.
    virtual void CheckAndFixDependencies(Action<DependencyStatus> onDone) = 0;
    /// The token comes on a later frame, and again whenever it changes. Throws when the service cannot start.
    virtual void Subscribe(Action<const std::string&> onToken, Action<const PushMessage&> onMessage) = 0;
    virtual void Unsubscribe(const Object& owner) = 0;
};

} // namespace Velkaro::Platform
