#pragma once

#include "engine/core/delegate.h"

#include <string>

namespace Velkaro::Platform {

/// The sign-in of the platform's games service.
class ISignInService {
public:
    virtual ~ISignInService() = default;

    /// Answers on a later frame, with whether it worked and the platform's own words if not.
    virtual void SignIn(Action<bool, const std::string&> onDone) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerId() const = 0;
};

} // namespace Velkaro::Platform
