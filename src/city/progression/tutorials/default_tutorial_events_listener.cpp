/*
 * Tries to open the prosperity rewards menu whenever it is told of a return to gameplay, by
 * passing the call on to ProsperityUseCases.
 */
#include "city/progression/tutorials/default_tutorial_events_listener.h"

#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void DefaultTutorialEventsListener::Describe(Type<DefaultTutorialEventsListener>& type) {
    type.Inject<&DefaultTutorialEventsListener::_prosperityUseCases>();
}

void DefaultTutorialEventsListener::OnReturnToGameplay() {
    _prosperityUseCases->TryShowProsperityRewardsMenu();
}

} // namespace Velkaro::Kelm
