#pragma once

#include "engine/core/delegate.h"

#include <optional>
#include <string>

namespace Velkaro::Platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Asks the player whether their data may be used, where the law wants that.
class IConsentService {
public:
    /// Gets what went wrong, or nothing.
    using Callback = Action<const std::optional<std::string>&>;

    virtual ~IConsentService() = default;

    virtual ConsentStatus Status() const = 0;
    virtual void DeliverCallbacksOnMainThread() = 0;
    /// Finds out whether this player has to be asked.
    virtual void RequestUpdate(bool underAgeOfConsent, Callback onUpdated) = 0;
    virtual void LoadAndShowFormIfRequired(Callback onDismissed) = 0;
};

} // namespace Velkaro::Platform
