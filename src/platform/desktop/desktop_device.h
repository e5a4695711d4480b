#pragma once

#include "platform/device_info.h"
#include "platform/locale.h"

#include <string_view>
#include <utility>

namespace Velkaro::Platform {

/// A computer in the role of the device. Its identifier is drawn by chance and kept in the preferences, so it says
/// nothing about the machine.
class DesktopDeviceInfo : public IDeviceInfo {
public:
    explicit DesktopDeviceInfo(std::string appVersion) : _appVersion(std::move(appVersion)) {}

    std::string DeviceName() const override { return "Desktop"; }
    std::string DeviceModel() const override;
    std::string DeviceUniqueIdentifier() const override;
    std::string AdvertisingId() const override { return {}; }
    std::string AppVersion() const override { return _appVersion; }

private:
    std::string _appVersion;
};

/// The locale that the environment names: LC_ALL, or else LANG.
class DesktopLocale : public ILocale {
public:
    std::string CultureName() const override;

    /// "es-ES" for "es_ES.UTF-8@euro"; "en-US" for a locale that names no language.
    static std::string CultureNameOf(std::string_view posixLocale);
};

} // namespace Velkaro::Platform
