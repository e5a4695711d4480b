#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Platform {

/// Binds every device service to its desktop form. A port brings its own installer in place of this one.
class DesktopPlatformInstaller : public Installer {
public:
    static void Describe(Type<DesktopPlatformInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::string _appVersion = "1.0.0";
};

} // namespace Velkaro::Platform
