#pragma once

#include "engine/scene/installer.h"
#include "model/data_warehouse.h"
#include "model/records/prize_records.h"
#include "systems/objects/characters.h"

#include <functional>

namespace Velkaro::Core {

class BuildingsController;
class CallChestsBase;
class CallFactory;
class IGameDynamicModel;
class ServerTimeController;
class UserController;

/// Opens the player's chests over time, at once for premium currency, or free ones. The server draws the prizes; a
/// chest that it has opened leaves the client's model.
class ChestSystem : public Object {
public:
    using OnChestStartOpenSuccess = std::function<void()>;
    using OnChestSuccess = std::function<void(const std::vector<GachaPrizesModel>&)>;
    /// Gets one of `ErrorCodes`.
    using OnChestError = std::function<void(int)>;

    static void Describe(Type<ChestSystem>& type);

    /// A free chest first, then one of the player's; null when there is neither.
    std::shared_ptr<ChestDynamicModel> GetChest(const std::string& chestId, bool& isFreeChest) const;

    void StartOpen(const std::string& chestId, OnChestStartOpenSuccess onSuccess, OnChestError onError);
    void OpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex, OnChestSuccess onSuccess,
                       OnChestError onError);
    void FinishOpen(const std::string& chestId, const std::string& chestInventoryIndex, OnChestSuccess onSuccess,
                    OnChestError onError);
    void FinishOpenFree(const std::string& chestId, OnChestSuccess onSuccess, OnChestError onError);
    void FinishOpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                             OnChestSuccess onSuccess, OnChestError onError);

    /// Seconds; negative once the chest is open.
    double GetOpenTimeLeft(const ChestDynamicModel& chest) const;
    /// A chest that is not opening yet takes its template's whole time.
    double GetOpenTimeLeft(const ChestModel& chest) const;
    /// Premium currency for the whole seconds of a span, priced as the resource "time".
    int GetOpenInstantlyPriceQuantity(double timeLeft) const;
    int GetOpenInstantlyPriceQuantity(const ChestDynamicModel& chest, double& timeLeft) const;
    int GetOpenInstantlyPriceQuantity(const ChestModel& chest, double& timeLeft) const;
    std::string GetOpenInstantlyPriceResource() const;
    /// Whether the player holds the premium price of what is left of the chest's time.
    bool ValidateResources(const ChestDynamicModel& chest) const;

    void RemoveChest(const std::string& chestId, const std::string& chestInventoryIndex, bool isFreeChest);
    static void CallChestErrorCallback(int errorCode, const OnChestError& onError);

private:
    /// Prices a chest by its time left, or by its template's time while it waits to be started.
    int PriceOf(const ChestDynamicModel& chest) const;
    void SendOpening(const std::shared_ptr<CallChestsBase>& call, const std::string& chestId,
                     const std::string& chestInventoryIndex, bool isFreeChest, OnChestSuccess onSuccess,
                     OnChestError onError);

    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<ServerTimeController> _serverTime;
    Injected<BuildingsController> _buildingsController;
    Injected<CallFactory> _callFactory;
    Injected<IWarehouse<ChestModel>> _chestWarehouse;
    Injected<UserController> _userController;
};

/// Binds the chest system and the factory of chest models.
class DIChestInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
