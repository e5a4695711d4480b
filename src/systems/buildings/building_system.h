#pragma once

#include "engine/scene/installer.h"
#include "kernel/analytics/analytics_events.h"
#include "rules/buildings/buildings_controller.h"
#include "systems/objects/building.h"

namespace Velkaro::Core {

class CallBase;
class CallBuildingsBase;
class CallFactory;
class Character;
class IAnalyticsProvider;
class IGameDynamicModel;
class IGameStaticModel;
class ServerTimeController;
class UserController;

/// Applies building operations at once through the rules, then has the server repeat them. The server's refusal only
/// goes to analytics: the next reply brings its state.
class BuildingSystem : public Object {
public:
    static void Describe(Type<BuildingSystem>& type);

    /// Shares the dynamic model's records with the rules. Runs before any operation.
    void Init();
    void UpdateTime();
    void UpdateResources();
    void Update() {
        UpdateTime();
        UpdateResources();
    }

    /// Never below the resource's own least capacity.
    int GetMaxCapacity(const std::string& resourceName) const;
    int GetPremiumForResource(const std::string& resourceName, int amount) const;
    /// The main building has a fixed id; any other gets a new one.
    std::string GetNewBuildingId(const std::string& templateId) const;
    bool CheckBuildCompletion(const std::string& id) { return _buildingsController->CheckBuildCompletion(id); }
    int CalculateBuildRemainingTime(const std::string& id, int level);
    int CalculateRemainingBoostTime(const std::string& id);
    bool UpdateBoostState(const std::string& id);
    void AddBuilding(const std::string& id);
    /// Building operations raise no sync error.
    void SendSyncErrorEvent() {}

    // Each gives a code of `ErrorCodes`; `BuildingsNone` when applied and sent. `level` is the building's level now.
    int Create(const std::string& id, const std::string& templateId, bool spendResources);
    int CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources);
    int Build(const std::string& id, int level, bool spendResources);
    int BuildInstantly(const std::string& id, int level, bool spendResources);
    int CancelBuild(const std::string& id);
    int FinishBuild(const std::string& id, bool spendResources);
    int FinishBuildInstantly(const std::string& id, bool spendResources);
    int BoostProduction(const std::string& id);
    /// The amount collected, which the server's reply brings to the player's resources; 0 for an unknown id.
    virtual int CollectResources(const std::string& id);
    int ProduceAndCollectResources(const std::string& id);

    // Whether the merged record shows what the operation led to; each is false without a record.
    bool ValidateCreate(const std::string& id, const std::string& templateId) const;
    bool ValidateCreateInstantly(const std::string& id, const std::string& templateId) const;
    bool ValidateBuild(const std::string& id, int newLevel) const;
    bool ValidateBuildInstantly(const std::string& id, int newLevel) const;
    bool ValidateCancelBuild(const std::string& id, int oldLevel) const;
    bool ValidateFinishBuild(const std::string& id, int level) const;
    bool ValidateFinishBuildInstantly(const std::string& id, int level) const { return ValidateFinishBuild(id, level); }
    bool ValidateBoostProduction(const std::string& id) const;
    static bool CommonValidateCallCreate(const BuildingDynamicModel* record, const std::string& templateId);

    /// In the order of the dynamic model's records, then as they were added.
    const std::vector<std::shared_ptr<Building>>& Buildings() const { return buildings; }
    BuildingsController& Rules() { return *_buildingsController; }

    virtual ~BuildingSystem() = default;

private:
    using Check = std::function<bool()>;

    std::shared_ptr<BuildingDynamicModel> Record(const std::string& id) const;
    Character* User();
    void ApplyResourceCosts(const BuildingOperationRecord& record);
    void ApplyResourceRewards(const BuildingOperationRecord& record);
    void GrantExperience(const BuildingOperationRecord& record);
    void TrackBuildEvents(const std::string& itemType, const BuildingOperationRecord& record,
                          const std::string& buildingId);
    void TrackBuildingEvents(ResourceEvent::EType eventType, const std::string& itemType, const std::string& itemId,
                             const BuildingOperationRecord& record);
    void SendError(const std::string& name, const std::string& message, int errorCode);
    /// Sends the call with the rules' clock; on success the check decides whether `track` runs.
    void Send(const std::shared_ptr<CallBuildingsBase>& call, const std::string& id, Check check,
              std::function<void()> track, std::string failureName, std::string failureMessage);
    void RemoveBuilding(const std::string& id);

    Injected<BuildingsController> _buildingsController;
    Injected<IWarehouse<Building>> _buildingWarehouse;
    Injected<IWarehouse<Character>> _charactersWarehouse;
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<UserController> _userController;
    Injected<ServerTimeController> _serverTime;
    Injected<CallFactory> _callFactory;
    Injected<Building::Factory> _buildingFactory;
    std::vector<std::shared_ptr<Building>> buildings;
    std::shared_ptr<Character> _user;
};

/// Binds the calls of the building service.
class DIBuildingServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Binds the rules, the building factory and the system.
class DIBuildingInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
