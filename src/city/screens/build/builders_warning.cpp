/*
 * Gates the start of a build: when the builders system refuses, the player sees a message and the
 * caller gets false and should stop.
 */
#include "city/screens/build/builders_warning.h"

#include "city/screens/kit/ui_system.h"
#include "city/simulation/builders/builders_system.h"
#include "engine/localization/localization.h"

namespace Velkaro::Kelm {

bool RequireFreeBuilder(const BuildersSystem& builders, UISystem& ui) {
    if (builders.CanStartBuilding())
        return true;
    ui.ShowGenericMenu(Localization::Get("UI_BUILDERS_UNAVAILABLE", "UI"), "Warning!");
    return false;
}

} // namespace Velkaro::Kelm
