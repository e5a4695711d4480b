#include "platform/types.h"

#include "engine/reflect/type_registry.h"
#include "platform/desktop/desktop_platform_installer.h"

namespace Velkaro::Platform {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<DesktopPlatformInstaller>();
}

} // namespace Velkaro::Platform
