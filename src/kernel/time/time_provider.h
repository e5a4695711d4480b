#pragma once

namespace Velkaro::Core {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// In whole Unix seconds.
    virtual int Time() const = 0;
};

} // namespace Velkaro::Core
