#pragma once

#include "engine/fwd.h"

namespace Velkaro::Platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Asks the player whether their data may be used, where the law wants that.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    virtual ConsentStatus Status() const = 0;
};

} // namespace Velkaro::Platform
