/*
 * Adds the placement screen's menu, widgets, widget pools and world preview to the type registry,
 * which the caller passes in.
 */
#include "city/types.h"

#include "city/screens/placement/placeholder_menu.h"
#include "city/screens/placement/placement_widgets.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterPlacementScreenTypes(TypeRegistry& types) {
    types.Add<PlaceholderMenu, AttributeWidget, AttributeWidgetsPool, RestrictionWidget, RestrictionWidgetPool>();
    types.Add<WorldZonePerformancePreview>();
}

} // namespace Velkaro::Kelm
