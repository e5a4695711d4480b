#pragma once

#include <string>

namespace Velkaro::Core {

/// The player's sign-in to the platform's games service.
class IAuthenticationSystem {
public:
    virtual ~IAuthenticationSystem() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual std::string GetUserId() const = 0;
};

} // namespace Velkaro::Core
