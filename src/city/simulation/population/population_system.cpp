/*
 * Watches the resources and decides when the population may grow. A change of FOOD that leaves the
 * store full, with the population below its maximum, is passed to PopulationEventsEmitter, which
 * in turn asks here for the cost and the reward. Both come from the static table, while the
 * population itself is read from its resource on each call.
 */
#include "city/simulation/population/population_system.h"

#include "city/simulation/game/game_static_model.h"
#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "modules/resources/resources_system.h"

#include <limits>

namespace Velkaro::Kelm {

void PopulationLevelStaticModel::Describe(Type<PopulationLevelStaticModel>& type) {
    type.Field<&PopulationLevelStaticModel::key>("key");
    type.Field<&PopulationLevelStaticModel::level>("level");
    type.Field<&PopulationLevelStaticModel::food_to_level_up>("food_to_level_up");
    type.Field<&PopulationLevelStaticModel::prosperity_reward>("prosperity_reward");
}

void PopulationSystem::Describe(Type<PopulationSystem>& type) {
    type.Inject<&PopulationSystem::_gameStaticModel>();
    type.Inject<&PopulationSystem::_resourcesSystem>();
    type.Inject<&PopulationSystem::_populationEventsEmitter>();
}

void PopulationSystem::InitializeInternal() {
    // The emitter is made ready before this starts to observe, so the first change reported finds
    // it initialized.
    _populationEventsEmitter->Initialize();
    _resourcesSystem->AddObserver(this);
}

void PopulationSystem::DisposeInternal() {
    _resourcesSystem->RemoveObserver(this);
}

int PopulationSystem::CurrentPopulation() const {
    return ToInt(_resourcesSystem->Find(eResource::POPULATION)->Amount());
}

int PopulationSystem::MaxPopulation() const {
    return ToInt(_resourcesSystem->Find(eResource::POPULATION)->MaxAmount());
}

const PopulationLevelStaticModel* PopulationSystem::GetPopulationLevel(int population) const {
    // Matches the level field and not the map key; null rows are skipped, and of two rows with the
    // same level the first met is used.
    for (const auto& [id, row] : _gameStaticModel->population)
        if (row && row->level == population)
            return row.get();
    return nullptr;
}

double PopulationSystem::GetFoodRequiredForPopulationLevelUp(int population) const {
    const PopulationLevelStaticModel* row = GetPopulationLevel(population);
    return row ? row->food_to_level_up : std::numeric_limits<double>::max();
}

double PopulationSystem::GetProsperityRewardForReachingPopulation(int population) const {
    const PopulationLevelStaticModel* row = GetPopulationLevel(population);
    // Without a row the reward is 0, and the emitter then sends no prosperity flight.
    return row ? row->prosperity_reward : 0;
}

void PopulationSystem::OnResourceChanged(Prototype::IResourceController& resource, double) {
    if (ResourcesUtils::ToResource(resource.Resource()) != eResource::FOOD)
        return;
    // With food at 50 of 50 and a population of 9 out of 10, growth starts from 9. At 10 out of 10
    // the food just stays full.
    if (resource.Amount() >= resource.MaxAmount() && CurrentPopulation() < MaxPopulation())
        _populationEventsEmitter->OnReadyToGrowPopulation(CurrentPopulation());
}

void PopulationUseCases::Describe(Type<PopulationUseCases>& type) {
    type.Inject<&PopulationUseCases::_populationSystem>();
}

// Reaching the target exactly counts.
bool PopulationUseCases::DoesItReachTargetPopulation(int targetPopulation) const {
    return _populationSystem->CurrentPopulation() >= targetPopulation;
}

} // namespace Velkaro::Kelm
