#pragma once

#include <string>

namespace Velkaro::Core {

class IAnalyticsAppsFlyerInfo {
public:
    virtual ~IAnalyticsAppsFlyerInfo() = default;

    /// The attribution service's id for this device.
    virtual std::string GetAppsFlyerId() const = 0;
};

} // namespace Velkaro::Core
