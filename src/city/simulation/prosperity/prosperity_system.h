#pragma once

#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"
#include "modules/resources/resource_controller.h"

#include <optional>
#include <vector>

namespace Velkaro::Kelm {

class GameStaticModel;

struct ProsperityLevelStaticModel {
    static void Describe(Type<ProsperityLevelStaticModel>& type);

    std::string id;
    int level = 0;
    int requiredProsperity = 0;
    /// Resource names, and in the same order their amounts.
    std::vector<std::string> rewards;
    std::vector<float> rewardsAmount;
};

struct ProsperityPersistentModel {
    static void Describe(Type<ProsperityPersistentModel>& type);

    int lastClaimedProsperityLevel = 0;
};

class ProsperityEventsEmitter;

/// The city's level, by the prosperity that has landed in the header, and the last level whose rewards were paid.
class ProsperitySystem : public Core::Singleton<ProsperitySystem>, public Prototype::IResourceObserver {
public:
    static void Describe(Type<ProsperitySystem>& type);

    static constexpr int BASE_PROSPERITY_CLAIM_LEVEL = 1;

    int CurrentProsperity() const;
    /// What is owned but still flying.
    int CacheValue() const;
    int Level() const { return GetProsperityLevelForProsperity(CurrentProsperity()); }
    /// A gap in the table ends the climb.
    int GetProsperityLevelForProsperity(int prosperity) const;
    /// Null when the table has no such row.
    const ProsperityLevelStaticModel* GetProsperityLevel(int level) const;
    /// The largest int at the highest level.
    int RequiredProsperityForNextLevel() const;
    /// What the current level required; 0 without a row.
    int ProsperityFloor() const;

    int LastClaimedRewardLevel() const { return _lastClaimedProsperityLevel; }
    void SetLevelRewardsAsClaimed(int level) { _lastClaimedProsperityLevel = level; }

    ProsperityPersistentModel GeneratePersistentModel() const { return {_lastClaimedProsperityLevel}; }
    void LoadPersistentModel(const std::optional<ProsperityPersistentModel>& model);

    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    Injected<GameStaticModel> _gameStaticModel;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    int _maxLevel = 0;
    int _lastClaimedProsperityLevel = 0;
    int _lastLevel = 0;
    Injected<Prototype::ValueCacheSystem> _valueCacheSystem;
    Injected<ProsperityEventsEmitter> _prosperityEventsEmitter;
};

} // namespace Velkaro::Kelm
