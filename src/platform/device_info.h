#pragma once

#include <string>

namespace Velkaro::Platform {

/// What the device says about itself and about the installed app.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    /// The name that its owner gave it.
    virtual std::string DeviceName() const = 0;
    virtual std::string DeviceModel() const = 0;
    /// The same for as long as the app stays installed.
    virtual std::string DeviceUniqueIdentifier() const = 0;
    /// Empty when there is none, or the owner has limited tracking.
    virtual std::string AdvertisingId() const = 0;
    virtual std::string AppVersion() const = 0;

    /// What the server is told as the advertising id: the model stands in where there is none.
    std::string GetIDFA() const {
        const std::string id = AdvertisingId();
        return id.empty() ? DeviceModel() : id;
    }
};

} // namespace Velkaro::Platform
