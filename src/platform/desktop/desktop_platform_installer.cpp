/*
 * Binds the desktop services in one place, with the app version as a field that the scene data can
 * set.
 */
#include "platform/desktop/desktop_platform_installer.h"

#include "engine/reflect/type.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_services.h"

namespace Velkaro::Platform {

void DesktopPlatformInstaller::Describe(Type<DesktopPlatformInstaller>& type) {
    type.Field<&DesktopPlatformInstaller::_appVersion>("appVersion");
}

void DesktopPlatformInstaller::InstallBindings(Container& container) {
    // Bound as a finished instance because its constructor takes the version; the locale needs no
    // argument.
    container.BindInstance(std::make_shared<DesktopDeviceInfo>(_appVersion)).As<IDeviceInfo>();
    container.Bind<DesktopLocale>().As<ILocale>();
    BindDesktopAnalytics(container);
    BindDesktopServices(container);
}

} // namespace Velkaro::Platform
