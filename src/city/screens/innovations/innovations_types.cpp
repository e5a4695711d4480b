/*
 * Adds the widgets, pools, states and menus of the innovation screens to the type registry.
 * InnovationsMenuModel, a plain struct that the menu builds in code and that has no Describe, is
 * not among them.
 */
#include "city/types.h"

#include "city/screens/innovations/innovation_category_menu.h"
#include "city/screens/innovations/innovation_category_widget.h"
#include "city/screens/innovations/innovation_tier_widget.h"
#include "city/screens/innovations/innovations_button.h"
#include "city/screens/innovations/innovations_menu.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterInnovationsScreenTypes(TypeRegistry& types) {
    types.Add<InnovationsButton, InnovationsMenu, InnovationsTreeWidget, InnovationsTreeRowWidget>();
    types.Add<InnovationTierWidget, InnovationTierWidgetPool, InnovationLineWidget, InnovationCategoryWidget>();
    // The states of a category widget are types in their own right, so a new state needs its own
    // entry here.
    types.Add<InnovationCategoryLockedState, InnovationCategoryUnlockedState, InnovationCategoryMaxState>();
    types.Add<InnovationCategoryMenu, InnovationInfoWidget, InnovationInfoWidgetsPool>();
}

} // namespace Velkaro::Kelm
