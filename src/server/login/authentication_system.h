#pragma once

#include "engine/core/delegate.h"

#include <string>

namespace Velkaro::Core {

/// The player's sign-in to the platform's games service.
class IAuthenticationSystem {
public:
    using Callback = Action<const std::string&>;

    virtual ~IAuthenticationSystem() = default;

    virtual std::string SocialNetworkName() const = 0;
    /// `onSucceed` gets the player's id, and `onError` what the platform had to say.
    virtual void Authenticate(Callback onSucceed, Callback onError) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string GetUserId() const = 0;
    virtual void SignOff() = 0;
};

} // namespace Velkaro::Core
