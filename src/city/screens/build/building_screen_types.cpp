/*
 * Registers in one call the types behind three menus: choosing a zone to build, placing it, and
 * managing it once it stands. Widgets that change their look by state are listed together with
 * their state classes.
 */
#include "city/screens/build/building_screen_types.h"

#include "city/screens/build/build_menu.h"
#include "city/screens/placement/placeholder_menu.h"
#include "city/screens/placement/placement_widgets.h"
#include "city/screens/zone/zone_info_widgets.h"
#include "city/screens/zone/zone_menu.h"
#include "city/screens/zone/zone_slider_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterBuildingScreenTypes(TypeRegistry& types) {
    types.Add<BuildMenu, ZoneBuildWidget, ZoneBuildWidgetPool>();
    // ZoneBuildBaseState is not listed; ZoneBuildLockedState names it as its base in its own
    // description.
    types.Add<ZoneBuildLockedState, ZoneBuildNotEnoughMoneyState, ZoneBuildAvailableState>();
    types.Add<PlaceholderMenu, AttributeWidget, AttributeWidgetsPool, RestrictionWidget, RestrictionWidgetPool>();
    types.Add<WorldZonePerformancePreview>();
    types.Add<ZoneMenu, ZoneRankWidget, ZoneAttributesWidget, ZoneFeatureWidget, ZoneFeatureWidgetPool>();
    // The action button has a state for each thing it can offer, from levelling up to having
    // reached the maximum.
    types.Add<ZoneMenuActionButtonWidget, ZoneMenuActionButtonLevelUpState, ZoneMenuActionButtonRankUpState,
              ZoneMenuActionButtonBuildingState, ZoneMenuActionButtonSearchState, ZoneMenuActionButtonMaxState>();
    types.Add<ZoneSliderWidget, ZoneSliderBuildingState, ZoneSliderUpgradingState, ZoneSliderLevelingState,
              ZoneSliderRankUpReadyState, ZoneSliderMaxState>();
}

} // namespace Velkaro::Kelm
