#include "city/progression/tutorials/default_tutorial_events_listener.h"

#include "city/simulation/prosperity/prosperity_use_cases.h"

namespace Velkaro::Kelm {

void DefaultTutorialEventsListener::OnReturnToGameplay() {
    ProsperityUseCases::Instance()->TryShowProsperityRewardsMenu();
}

} // namespace Velkaro::Kelm
