/*
 * Carries out a step of population growth and shows it as flights that start from the header.
 * OnReadyToGrowPopulation spends the food and sends one POPULATION. The callback of that flight
 * refreshes the header and may send PROSPERITY, whose own callback refreshes the header again. The
 * second flight thus depends on the first one's callback.
 */
#include "city/screens/hud/header_widget.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/population/population_system.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

void PopulationEventsEmitter::Describe(Type<PopulationEventsEmitter>& type) {
    type.Inject<&PopulationEventsEmitter::_resourcesSystem>();
    type.Inject<&PopulationEventsEmitter::_populationSystem>();
    type.Inject<&PopulationEventsEmitter::_flyingRewardsService>();
    type.Inject<&PopulationEventsEmitter::_uiSystem>();
}

void PopulationEventsEmitter::OnReadyToGrowPopulation(int currentPopulation) {
    const double cost = _populationSystem->GetFoodRequiredForPopulationLevelUp(currentPopulation);
    const auto food = _resourcesSystem->Find(eResource::FOOD);
    if (_growing || !food->HasEnough(cost))
        return;

    // A cost of 0 leaves the store full, and its change would start the next step from inside this one.
    _growing = true;
    Guarded([&] {
        food->Spend(cost);
        GivePopulationReward(currentPopulation);
    });
    // Reset after the guarded block, so that a later full store can start the next step.
    _growing = false;
}

void PopulationEventsEmitter::GivePopulationReward(int populationLevel) {
    // The level is captured by value, since the callback may run after this method has returned.
    // It is the population before the step: growing from 4 to 5 pays the reward of row 4, the same
    // row that set the food cost.
    const auto onLanded = [this, populationLevel] {
        Header().RefreshResource(eResource::POPULATION);
        const double reward = _populationSystem->GetProsperityRewardForReachingPopulation(populationLevel);
        if (reward > 0)
            GiveProsperityReward(reward);
    };
    _flyingRewardsService->SendRewardFlyingFromUI(eResource::POPULATION, 1,
                                                  PositionOf(Header().PopulationFromFoodOrigin()), {this, onLanded});
}

void PopulationEventsEmitter::GiveProsperityReward(double prosperityReward) {
    _flyingRewardsService->SendRewardFlyingFromUI(eResource::PROSPERITY, prosperityReward,
                                                  PositionOf(Header().ProsperityFromPopulationOrigin()),
                                                  {this, [this] { Header().RefreshResource(eResource::PROSPERITY); }});
}

HeaderWidget& PopulationEventsEmitter::Header() {
    return *_uiSystem->header;
}

} // namespace Velkaro::Kelm
