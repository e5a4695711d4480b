#pragma once

#include <string>

namespace Velkaro::Platform {

/// The language and region that the device is set to.
class ILocale {
public:
    virtual ~ILocale() = default;

    /// Such as "es-ES", or "es" without a region.
    virtual std::string CultureName() const = 0;
};

} // namespace Velkaro::Platform
