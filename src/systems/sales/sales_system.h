#pragma once

#include "engine/core/enum.h"
#include "engine/scene/installer.h"
#include "platform/fwd.h"
#include "systems/objects/base_models.h"

namespace Velkaro::Core {

class CallBase;
class CallFactory;
class CallPurchaseSale;
class IAnalyticsProvider;
class IFunnelSystem;
class IGameDynamicModel;
class IGameStaticModel;
class INativeInAppSystem;
class RestartManager;
class UserModel;

/// The store offers that the server assigns to the player.
class ISalesSystem {
public:
    using OnPurchased = std::function<void(CallPurchaseSale&)>;
    using OnCall = std::function<void(CallBase&)>;

    virtual ~ISalesSystem() = default;

    /// Buys in the store, then has the server grant it. Every failure ends in one `onFailure`.
    virtual void Purchase(const std::string& id, OnPurchased onSuccess, std::function<void()> onFailure) = 0;
    virtual void Refresh(OnCall onSuccess, OnCall onFailure) = 0;
    /// Rebuilds the warehouse from the dynamic model.
    virtual void RefreshWarehouses() = 0;
};

class SalesSystem : public Object, public ISalesSystem, public IInitializable {
public:
    VELKARO_ENUM(EError, NONE, NATIVE_CANCELED, NATIVE_ERROR, SERVER_ERROR);

    /// The preference that holds the id of the last sale reported as assigned.
    static constexpr const char* CurrentSaleKey = "CURRENT_SALE";

    static void Describe(Type<SalesSystem>& type);

    void Purchase(const std::string& id, OnPurchased onSuccess, std::function<void()> onFailure) override;
    void Refresh(OnCall onSuccess, OnCall onFailure) override;
    void RefreshWarehouses() override;
    void Initialize() override { LastOperationError = EError::NONE; }

    /// `onFailure` hears whether the player cancelled.
    void PurchaseInAppInDevice(const std::shared_ptr<InAppStaticModel>& inApp, std::function<void()> onSuccess,
                               std::function<void(bool)> onFailure);
    void PurchaseSaleInServer(const std::shared_ptr<ISale>& sale, OnPurchased onSuccess,
                              std::function<void()> onFailure);
    void AssignSale(const ISale& sale);
    void SendSaleAssignedAnalytic(const ISale& sale);
    void SendPurchaseAnalytic(const ISale& sale);
    void SendPurchaseFailedAnalytic(const ISale& sale, EError error);

    // What the last purchase or refresh came to, for the menus.
    EError LastOperationError = EError::NONE;
    int LastServerErrorCode = 0;

private:
    void RemoveAllSales();

    Injected<CallFactory> _callFactory;
    Injected<SaleFactory> _saleFactory;
    Injected<IWarehouse<ISale>> _salesWarehouse;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<RestartManager> _restartManager;
    Injected<INativeInAppSystem> _nativeInAppSystem;
    Injected<Platform::IDeviceInfo> _deviceInfo;
    Injected<UserModel> _userModel;
    Injected<IFunnelSystem> _funnelSystem;
};

/// Binds the sales and incremental sales, their warehouses and factories.
class DISalesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
