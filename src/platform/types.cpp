/*
 * Adds the desktop installer and the sheet component to the registry that the caller passes in.
 */
#include "platform/types.h"

#include "engine/reflect/type_registry.h"
#include "platform/desktop/desktop_platform_installer.h"
#include "platform/desktop/desktop_sheet.h"

namespace Velkaro::Platform {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<DesktopPlatformInstaller, DesktopSheet>();
}

} // namespace Velkaro::Platform
