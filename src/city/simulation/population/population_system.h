#pragma once

#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"
#include "modules/resources/resource_controller.h"

namespace Velkaro::Kelm {

class GameStaticModel;

/// What growing from `level` inhabitants to one more costs and pays.
struct PopulationLevelStaticModel {
    static void Describe(Type<PopulationLevelStaticModel>& type);

    std::string key;
    int level = 0;
    double food_to_level_up = 0;
    double prosperity_reward = 0;
};

class PopulationEventsEmitter;

/// Grows the POPULATION resource by one whenever a change leaves the food store full.
class PopulationSystem : public Core::Singleton<PopulationSystem>, public Prototype::IResourceObserver {
public:
    static void Describe(Type<PopulationSystem>& type);

    int CurrentPopulation() const;
    int MaxPopulation() const;
    /// Null when the table has no such row.
    const PopulationLevelStaticModel* GetPopulationLevel(int population) const;
    /// Without a row, more than any store holds.
    double GetFoodRequiredForPopulationLevelUp(int population) const;
    double GetProsperityRewardForReachingPopulation(int population) const;
    /// The population has no state besides its resource, so there is nothing to bring up to date.
    void RefreshPopulation() const {}

    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    Injected<GameStaticModel> _gameStaticModel;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<PopulationEventsEmitter> _populationEventsEmitter;
};

class FlyingRewardsService;
class HeaderWidget;
class UISystem;

/// One step of growth, and the flights that show it.
class PopulationEventsEmitter : public Core::Singleton<PopulationEventsEmitter> {
public:
    static void Describe(Type<PopulationEventsEmitter>& type);

    /// Grows only if the food could be spent, and never from inside another step.
    void OnReadyToGrowPopulation(int currentPopulation);
    void GivePopulationReward(int populationLevel);
    void GiveProsperityReward(double prosperityReward);

private:
    HeaderWidget& Header();

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    bool _growing = false;
    Injected<PopulationSystem> _populationSystem;
    Injected<FlyingRewardsService> _flyingRewardsService;
    Injected<UISystem> _uiSystem;
};

class PopulationUseCases : public Core::Singleton<PopulationUseCases> {
public:
    static void Describe(Type<PopulationUseCases>& type);

    bool DoesItReachTargetPopulation(int targetPopulation) const;

private:
    Injected<PopulationSystem> _populationSystem;
};

} // namespace Velkaro::Kelm
