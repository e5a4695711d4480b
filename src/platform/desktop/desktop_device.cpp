/*
 * Describes the computer as a device and derives the culture name from the environment. The
 * identifier is made on first use and read from the preferences afterwards.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"

#include <cstdlib>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace Velkaro::Platform {

namespace {

constexpr std::string_view IdentifierKey = "desktop_device_id";

} // namespace

std::string DesktopDeviceInfo::DeviceModel() const {
    // The plus signs turn the char arrays into pointers, so that fmt prints them as C strings, for
    // example "Linux x86_64".
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", +system.sysname, +system.machine) : "Unknown";
}

std::string DesktopDeviceInfo::DeviceUniqueIdentifier() const {
    std::string identifier = Preferences::GetVitalString(IdentifierKey);
    if (identifier.empty()) {
        const std::uint64_t high = Random().NextBits();
        // Two 64-bit numbers, each padded to 16 digits, always make 32 hex digits.
        identifier = fmt::format("{:016x}{:016x}", high, Random().NextBits());
        Preferences::SetVitalString(IdentifierKey, identifier);
    }
    return identifier;
}

std::string DesktopLocale::CultureName() const {
    // A variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return CultureNameOf(value);
    return CultureNameOf({});
}

std::string DesktopLocale::CultureNameOf(std::string_view posixLocale) {
    // The cut comes first, so "C.UTF-8" becomes "C" and then "en-US". A bare "fr" stays "fr".
    std::string name(posixLocale.substr(0, posixLocale.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX")
        return "en-US";
    std::ranges::replace(name, '_', '-');
    return name;
}

} // namespace Velkaro::Platform
