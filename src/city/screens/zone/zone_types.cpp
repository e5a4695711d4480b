/*
 * Registers the zone menu, its widgets and the concrete faces of the action button and the level
 * bar. Shared base faces such as `ZoneMenuActionButtonBuyState` are not in the lists, so a new
 * concrete face needs its own entry here.
 */
#include "city/types.h"

#include "city/screens/zone/zone_info_widgets.h"
#include "city/screens/zone/zone_menu.h"
#include "city/screens/zone/zone_menu_action_button.h"
#include "city/screens/zone/zone_slider_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterZoneScreenTypes(TypeRegistry& types) {
    types.Add<ZoneMenu, ZoneRankWidget, ZoneAttributesWidget, ZoneFeatureWidget, ZoneFeatureWidgetPool>();
    types.Add<ZoneMenuActionButtonWidget, ZoneMenuActionButtonLevelUpState, ZoneMenuActionButtonRankUpState>();
    types.Add<ZoneMenuActionButtonBuildingState, ZoneMenuActionButtonSearchState, ZoneMenuActionButtonMaxState>();
    types.Add<ZoneSliderWidget, ZoneSliderBuildingState, ZoneSliderUpgradingState, ZoneSliderLevelingState>();
    types.Add<ZoneSliderRankUpReadyState, ZoneSliderMaxState>();
}

} // namespace Velkaro::Kelm
