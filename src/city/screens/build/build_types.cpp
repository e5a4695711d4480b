/*
 * Registers the build menu, its zone cards, their pool and the states that a card can take with
 * the type registry.
 */
#include "city/types.h"

#include "city/screens/build/build_menu.h"
#include "city/screens/build/zone_build_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterBuildScreenTypes(TypeRegistry& types) {
    types.Add<BuildMenu, ZoneBuildWidget, ZoneBuildWidgetPool, ZoneBuildLockedState, ZoneBuildNotEnoughMoneyState>();
    types.Add<ZoneBuildAvailableState>();
}

} // namespace Velkaro::Kelm
