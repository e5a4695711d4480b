#pragma once

#include "kernel/tasks/task.h"
#include "server/analytics/bi_game_event_system.h"

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class ILevelsSystem;

/// Tells business intelligence where the player stands: the goal is the level the player is on.
class DrovaneBiGameEventModelProvider final : public Object, public Core::IBiGameEventModelProvider {
public:
    static void Describe(Type<DrovaneBiGameEventModelProvider>& type);

    /// "LEVEL_0007".
    std::string GetCurrentGoal() const override;
    std::vector<std::string> GetCurrentSubGoals() const override { return {"CORE_SUB_GOAL"}; }
    bool GetNoAds() const override { return false; }
    int GetAdsViewed() const override { return 0; }
    std::vector<std::string> GetPlayerTags() const override;
    int GetVariant() const override { return 0; }
    /// Money, lives and experience; empty before the resources are there.
    OrderedMap<std::string, double> GetCurrentResources() const override;
    /// Only "end_game".
    bool ShouldStoreUniqueEvent(const std::string& eventName) override { return eventName == "end_game"; }

private:
    Injected<Core::UserModel> _player;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ILevelsSystem> _levelsSystem;
};

class TaskSetDrovaneBiGameEventDataProvider final : public Core::Task {
public:
    static void Describe(Type<TaskSetDrovaneBiGameEventDataProvider>& type);

private:
    void DoStart() override;

    Injected<Core::IBiGameEventSystem> _biGameEventSystem;
    Injected<Container> _container;
    std::shared_ptr<DrovaneBiGameEventModelProvider> _provider;
};

} // namespace Velkaro::Drovane
