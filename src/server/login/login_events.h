#pragma once

namespace Velkaro::Core {

/// The player is registered or logged in, and the game data is there.
struct LoginOkEvent {};

struct LoginErrorEvent {
    int result = 0;
    int errorCode = 0;
};

/// Follows `LoginOkEvent`.
struct EventUserLoaded {};

/// Asks the push service to fetch and register its token.
struct EventRequestToken {};

} // namespace Velkaro::Core
