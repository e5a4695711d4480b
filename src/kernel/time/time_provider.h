#pragma once

namespace Velkaro::Core {

/// The game's idea of now, which moves on also while the app is paused. The server clock implements it.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// In whole Unix seconds.
    virtual int Time() const = 0;
};

} // namespace Velkaro::Core
