#pragma once

namespace Velkaro::Core {

class UserModel;

/// The controller of the account's view, as the login uses it. A game need not bind one.
class IUserController {
public:
    virtual ~IUserController() = default;
    virtual void ShowAccount(UserModel& player) = 0;
};

} // namespace Velkaro::Core
