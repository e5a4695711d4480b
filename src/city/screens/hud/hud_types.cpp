/*
 * Adds the main menu, the header, the resource widgets and the installer for their model service
 * to the type registry in one call.
 */
#include "city/types.h"

#include "city/screens/hud/header_widget.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/hud/resource_ui_models.h"
#include "city/screens/hud/resource_widgets.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterHudScreenTypes(TypeRegistry& types) {
    types.Add<UISystemInstaller, HeaderWidget, ResourceWidget, ProsperityResourceWidget, MainMenu>();
}

} // namespace Velkaro::Kelm
