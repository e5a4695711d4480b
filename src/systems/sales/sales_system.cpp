/*
 * Sells the server's offers in two steps: the device store takes the payment, then the server gets
 * the receipt and grants the goods. Purchase chains the two through callbacks. A successful reply,
 * from a purchase or a refresh, first drops the model's sales if none are left and then rebuilds
 * the warehouse from the model. The outcome stays in LastOperationError and LastServerErrorCode,
 * and analytics report assignments, purchases and failures along the way.
 */
#include "systems/sales/sales_system.h"

#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "engine/text/numbers.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/restart/restart_manager.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "platform/device_info.h"
#include "server/analytics/funnel_system.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/purchase_calls.h"
#include "systems/sales/incremental_sale_calls.h"
#include "systems/store/store_systems.h"

namespace Velkaro::Core {

void SalesSystem::Describe(Type<SalesSystem>& type) {
    type.Inject<&SalesSystem::_callFactory>();
    type.Inject<&SalesSystem::_saleFactory>();
    type.Inject<&SalesSystem::_salesWarehouse>();
    type.Inject<&SalesSystem::_gameDynamicModel>();
    type.Inject<&SalesSystem::_gameStaticModel>();
    type.Inject<&SalesSystem::_analyticsProvider>();
    type.Inject<&SalesSystem::_restartManager>();
    type.Inject<&SalesSystem::_nativeInAppSystem>();
    type.Inject<&SalesSystem::_deviceInfo>();
    type.Inject<&SalesSystem::_userModel>();
    type.Inject<&SalesSystem::_funnelSystem>();
}

// The warehouse is emptied and refilled with new objects, so a sale fetched earlier is no longer
// the registered one afterwards. An id whose record is missing is skipped.
void SalesSystem::RefreshWarehouses() {
    _salesWarehouse->Clear();
    for (const std::string& id : _gameDynamicModel->Sales()) {
        const auto record = _gameDynamicModel->GetSale(id);
        if (!record)
            continue;
        const auto sale = _saleFactory->Create();
        sale->AssociateWith(record);
        _salesWarehouse->Register(id, sale);
        AssignSale(*sale);
    }
    // Waits until the loop has registered all the sales, so that references are resolved against
    // the full set.
    _salesWarehouse->ResolveAllReferences();
}

// The preference outlives the session and holds a single id. A sale with that same id is not
// reported again after a restart or a refresh; a different id is reported and takes its place.
void SalesSystem::AssignSale(const ISale& sale) {
    if (Preferences::GetString(CurrentSaleKey) == sale.Id())
        return;
    SendSaleAssignedAnalytic(sale);
    Preferences::SetString(CurrentSaleKey, sale.Id());
}

// Touches the model only. The warehouse still lists the old sales until RefreshWarehouses runs,
// which is why the reply handlers call that straight after.
void SalesSystem::RemoveAllSales() {
    for (const std::string& id : _gameDynamicModel->Sales())
        _gameDynamicModel->RemoveSale(id);
}

// An unknown id fails at once and leaves the last error fields as they were. Either callback may
// be empty.
void SalesSystem::Purchase(const std::string& id, OnPurchased onSuccess, std::function<void()> onFailure) {
    const auto sale = _salesWarehouse->Find(id);
    if (!sale) {
        if (onFailure)
            onFailure();
        return;
    }
    // Clears what an earlier attempt left, so a cancelled or failed store step does not show an
    // old server code.
    LastServerErrorCode = 0;
    LastOperationError = EError::NONE;
    // The callbacks hold the sale by shared pointer, because a refresh during the store dialog may
    // clear the warehouse that it came from.
    PurchaseInAppInDevice(
        sale->InApp(), [this, sale, onSuccess, onFailure] { PurchaseSaleInServer(sale, onSuccess, onFailure); },
        [this, sale, onFailure](bool cancelled) {
            LastOperationError = cancelled ? EError::NATIVE_CANCELED : EError::NATIVE_ERROR;
            SendPurchaseFailedAnalytic(*sale, LastOperationError);
            if (onFailure)
                onFailure();
        });
}

// Both callbacks must be set: they are called without a check, and an empty std::function throws.
// A null in-app reports false, which Purchase records as NATIVE_ERROR and not as a cancellation.
void SalesSystem::PurchaseInAppInDevice(const std::shared_ptr<InAppStaticModel>& inApp, std::function<void()> onSuccess,
                                        std::function<void(bool)> onFailure) {
    if (!inApp) {
        onFailure(false);
        return;
    }
    // A long store dialog is no idle player.
    _restartManager->SetInactivityCheckDisabled(true);
    _nativeInAppSystem->Purchase(inApp->sku, {this, [this, onSuccess, onFailure](PURCHASE_RESULT result) {
                                                  // Comes before the branch, so the inactivity check
                                                  // is back on for success, cancellation and error
                                                  // alike.
                                                  _restartManager->SetInactivityCheckDisabled(false);
                                                  if (result == PURCHASE_RESULT::SUCCESS)
                                                      onSuccess();
                                                  else
                                                      onFailure(result == PURCHASE_RESULT::CANCEL);
                                              }});
}

// Has to follow a store purchase, since the receipt and signature are read from the native
// system's current state. A null sale fails before any call is created.
void SalesSystem::PurchaseSaleInServer(const std::shared_ptr<ISale>& sale, OnPurchased onSuccess,
                                       std::function<void()> onFailure) {
    if (!sale) {
        if (onFailure)
            onFailure();
        return;
    }
    const auto call = _callFactory->Create<CallPurchaseSale>();
    const std::string inAppId = sale->InAppId();
    call->SetSaleId(sale->Id());
    call->SetInApp(inAppId);
    call->SetReceipt(_nativeInAppSystem->Receipt());
    if (!_nativeInAppSystem->Signature().empty())
        call->SetKey(_nativeInAppSystem->Signature());
    call->SetIdfa(_deviceInfo->GetIDFA());
    // Price and currency come from the store's product list, looked up by sku. If the product is
    // not listed, the call goes out without them.
    if (const auto inApp = sale->InApp())
        if (const NativeInApp* product = FindValue(_nativeInAppSystem->NativeInApps(), inApp->sku)) {
            call->SetQuantity(ToText(product->priceValue));
            call->SetQuantityFloat(product->priceValue);
            call->SetQuantityStrign(product->price);
            call->SetCurrencyCode(product->currencyCode);
        }
    call->SetPackName(inAppId);
    call->Call({this,
                [this, sale, onSuccess](CallBase& done) {
                    auto& reply = done.As<CallPurchaseSale>();
                    _nativeInAppSystem->SettlePurchase(reply);
                    // The model has to be emptied before the rebuild below, or the warehouse would
                    // be filled again with the sales that are gone.
                    if (reply.noSales)
                        RemoveAllSales();
                    RefreshWarehouses();
                    LastOperationError = EError::NONE;
                    SendPurchaseAnalytic(*sale);
                    if (onSuccess)
                        onSuccess(reply);
                }},
               {this, [this, sale, onFailure](CallBase& failed) {
                    // The native side is settled on failure too, with the failed call itself,
                    // before the error is recorded and reported.
                    _nativeInAppSystem->SettlePurchase(failed.As<CallPurchaseSale>());
                    LastServerErrorCode = failed.errorCode;
                    LastOperationError = EError::SERVER_ERROR;
                    SendPurchaseFailedAnalytic(*sale, LastOperationError);
                    if (onFailure)
                        onFailure();
                }});
}

// Records the server code on both outcomes but leaves LastOperationError alone. On failure the
// warehouse keeps its present sales.
void SalesSystem::Refresh(OnCall onSuccess, OnCall onFailure) {
    _callFactory->Create<CallRefreshSales>()->Call({this,
                                                    [this, onSuccess](CallBase& done) {
                                                        LastServerErrorCode = done.errorCode;
                                                        if (done.As<CallRefreshSales>().noSales)
                                                            RemoveAllSales();
                                                        RefreshWarehouses();
                                                        if (onSuccess)
                                                            onSuccess(done);
                                                    }},
                                                   {this, [this, onFailure](CallBase& failed) {
                                                        LastServerErrorCode = failed.errorCode;
                                                        if (onFailure)
                                                            onFailure(failed);
                                                    }});
}

void SalesSystem::SendSaleAssignedAnalytic(const ISale& sale) {
    _analyticsProvider->SendEvent(DesignEvent(sale.Id(), {}, {"Sales", "Assigned"}));
}

// A sale without an in-app sends nothing at all. If the store does not list the product, the
// business event still goes out, with price 0 and empty price text and currency.
void SalesSystem::SendPurchaseAnalytic(const ISale& sale) {
    const auto inApp = sale.InApp();
    if (!inApp)
        return;
    const NativeInApp* product = FindValue(_nativeInAppSystem->NativeInApps(), inApp->sku);
    _analyticsProvider->SendEvent(BusinessEvent(inApp->code, inApp->id, product ? product->priceValue : 0.0f,
                                                product ? product->price : std::string(),
                                                product ? product->currencyCode : std::string(), "SALE",
                                                _nativeInAppSystem->Receipt(), _nativeInAppSystem->Signature()));
    _analyticsProvider->SendEvent(DesignEvent(sale.Id(), {}, {"Sales", _funnelSystem->FunnelId(), "Purchased"}));
    // Reports at most three resources: with five in the in-app, slots 0, 1 and 2 are sent; with
    // two, slots 0 and 1.
    for (int slot = 0; slot < std::min(inApp->GetResourcesCount(), 3); ++slot)
        _analyticsProvider->SendEvent(ResourceEvent(ResourceEvent::EType::Addition, inApp->code, inApp->id,
                                                    float(inApp->GetResourceAmount(slot)),
                                                    inApp->GetResourceType(slot)));
}

// A cancellation is the player's choice, so it goes out as a design event and not as an error. A
// second event with the funnel id is added only when the user's funnel is 0 or more.
void SalesSystem::SendPurchaseFailedAnalytic(const ISale& sale, EError error) {
    if (error == EError::NATIVE_CANCELED) {
        _analyticsProvider->SendEvent(DesignEvent(sale.Id(), {}, {"Sales", "Canceled"}));
        if (_userModel->funnel >= 0)
            _analyticsProvider->SendEvent(DesignEvent(sale.Id(), {}, {"Sales", _funnelSystem->FunnelId(), "Canceled"}));
        return;
    }
    // The error's name ends both the event code and the message. Store errors are logged as Info,
    // the others as Error.
    const std::string name = EnumName(error);
    _analyticsProvider->SendEvent(
        ErrorEvent("SALE_ERROR_" + name,
                   error == EError::NATIVE_ERROR ? ErrorEvent::ESeverity::Info : ErrorEvent::ESeverity::Error,
                   "Failed to purchase sale with error " + name));
}

// SalesSystem and the warehouses are bound under their interfaces, while the factories are given
// the concrete class to build.
void DISalesInstaller::InstallBindings(Container& container) {
    container.Bind<SalesSystem>().As<ISalesSystem>();
    container.Bind<SalesWarehouse>().As<IWarehouse<ISale>>();
    container.BindFactory<ISale>(std::type_identity<Sale>());
    container.Bind<IncrementalSalesWarehouse>().As<IWarehouse<IIncrementalSale>>();
    container.BindFactory<IIncrementalSale>(std::type_identity<IncrementalSale>());
    BindCalls<CallRefreshIncrementalSales, CallPurchaseIncrementalSale>(container);
}

} // namespace Velkaro::Core
