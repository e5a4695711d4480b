/*
 * Takes a real-money purchase through the store and then the server, one at a time. Purchase keeps
 * the offer, context and callback in members and passes the sku to the native system. A success
 * there sends the receipt through RequestInApp, a failure is put into a call that stays on the
 * device, and both end in CallPurchaseEvent, which sets the result and calls back. A purchase the
 * store delivers unasked enters at OnUnclaimedPurchase; it shares RequestInApp but carries its own
 * Order, so it leaves the state of an open purchase alone.
 */
#include "services/purchases/in_app_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "kernel/restart/restart_manager.h"
#include "model/game_static_model.h"
#include "model/records/store_records.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/purchase_calls.h"

namespace Velkaro::Core {

using enum PURCHASE_RESULT;

namespace {

PURCHASE_RESULT ResultOf(const CallInApp& call) {
    switch (call.result) {
    case PurchasingUnavailableResult: return PURCHASING_UNAVAILABLE;
    case PurchaseCanceledResult: return CANCEL;
    case CallBase::RESULT_OK: return SUCCESS;
    default: return ERROR;
    }
}

// The reverse of ResultOf, so that a failure survives the trip through a call: CANCEL becomes
// PurchaseCanceledResult and is read back as CANCEL. A failure without a code of its own comes
// back as ERROR.
int CallResultOf(PURCHASE_RESULT failure) {
    if (failure == PURCHASING_UNAVAILABLE)
        return PurchasingUnavailableResult;
    return failure == CANCEL ? PurchaseCanceledResult : int{CallBase::RESULT_CALL_ERROR};
}

} // namespace

void InAppSystem::Describe(Type<InAppSystem>& type) {
    type.Inject<&InAppSystem::_nativeInAppSystem>();
    type.Inject<&InAppSystem::_analyticsProvider>();
    type.Inject<&InAppSystem::_restartManager>();
    type.Inject<&InAppSystem::_callFactory>();
    type.Inject<&InAppSystem::_gameStaticModel>();
    type.Inject<&InAppSystem::_device>();
}

void InAppSystem::Initialize() {
    _lastPurchaseResult = SUCCESS;
    _nativeInAppSystem->unclaimedPurchase.AddOnce({this, &InAppSystem::OnUnclaimedPurchase});
}

void InAppSystem::Purchase(std::shared_ptr<InAppStaticModel> inApp, std::string context, OnPurchase onFinished) {
    Purchase(std::move(inApp), std::move(context),
             OnPurchaseEnds{this, [onFinished](CallInApp& call) { onFinished(ResultOf(call)); }});
}

void InAppSystem::Purchase(std::shared_ptr<InAppStaticModel> inApp, std::string context, OnPurchaseEnds onEnds) {
    // The open purchase keeps its offer, context and callback; the new caller gets no answer.
    if (_lastPurchaseResult == IN_PROCESS)
        return;
    _inApp = std::move(inApp);
    _context = std::move(context);
    _onPurchaseEnds = std::move(onEnds);
    // A sale may have the store, which would then never answer this purchase.
    if (!_inApp || !_nativeInAppSystem->AreNativeInAppsLoaded() || _nativeInAppSystem->IsPurchasing())
        return OnPurchaseFinished(ERROR);

    // Set before the store is asked: an answer given inside that call would otherwise be
    // overwritten, and later purchases would be ignored.
    _lastPurchaseResult = IN_PROCESS;
    _restartManager->SetInactivityCheckDisabled(true);
    if (const NativeInApp* product = FindValue(_nativeInAppSystem->NativeInApps(), _inApp->sku))
        _analyticsProvider->SendEvent(
            CheckoutInitiatedEvent(_inApp->code, _inApp->id, product->priceValue, product->currencyCode));
    _nativeInAppSystem->Purchase(_inApp->sku, {this, &InAppSystem::OnPurchaseFinished});
}

void InAppSystem::OnPurchaseFinished(PURCHASE_RESULT result) {
    if (result == SUCCESS) {
        // The result stays IN_PROCESS until the server has answered, so no other purchase can
        // replace the members meanwhile.
        RequestInApp({_inApp, _context, {_inApp->sku, _nativeInAppSystem->Receipt(), _nativeInAppSystem->Signature()}},
                     {this, &InAppSystem::CallPurchaseEvent});
        return;
    }
    // This call is not sent. It only carries the result, so that the callback receives a CallInApp
    // on failure too.
    const auto unsent = _callFactory->Create<CallInApp>();
    unsent->result = CallResultOf(result);
    CallPurchaseEvent(*unsent);
}

void InAppSystem::OnUnclaimedPurchase(const StorePurchase& purchase) {
    for (const std::shared_ptr<InAppStaticModel>& inApp : RecordsOf(_gameStaticModel->Tables().inApps))
        if (inApp->sku == purchase.sku)
            return RequestInApp({inApp, RedeliveredContext, purchase}, {});
    // With nothing sent, SettlePurchase does not run for this purchase and its transaction stays
    // unconfirmed.
    Log::Error("#InApp# The store delivered {}, which the game data does not know", purchase.sku);
}

void InAppSystem::RequestInApp(const Order& order, OnPurchaseEnds onEnds) {
    const NativeInApp product = ValueOr(_nativeInAppSystem->NativeInApps(), order.purchase.sku);
    const auto call = _callFactory->Create<CallInApp>();
    call->SetInApp(order.inApp->id);
    call->SetReceipt(order.purchase.receipt);
    call->SetPurchaseContext(order.context);
    call->SetIdfa(_device->GetIDFA());
    call->SetQuantity(ToText(product.priceValue));
    call->SetQuantityFloat(product.priceValue);
    call->SetQuantityStrign(product.price);
    call->SetCurrencyCode(product.currencyCode);
    call->SetPackName(order.inApp->id);
    if (!order.purchase.signature.empty())
        call->SetKey(order.purchase.signature);

    // The order is captured by value, because _inApp and _context may belong to another purchase
    // when the answer arrives. One callback serves both outcomes, as SettlePurchase decides for
    // itself whether a refusal closes the store's transaction.
    const CallBase::Callback onAnswer{this, [this, order, onEnds](CallBase& ended) {
                                          _nativeInAppSystem->SettlePurchase(ended.As<CallInApp>());
                                          if (ended.result == CallBase::RESULT_OK)
                                              SendEventsToAnalytics(order);
                                          onEnds(ended.As<CallInApp>());
                                      }};
    call->Call(onAnswer, onAnswer);
}

void InAppSystem::SendEventsToAnalytics(const Order& order) {
    const InAppStaticModel& inApp = *order.inApp;
    const NativeInApp product = ValueOr(_nativeInAppSystem->NativeInApps(), inApp.sku);
    _analyticsProvider->SendEvent(DesignEvent(inApp.id, {}, {order.context, "InApp"}));
    _analyticsProvider->SendEvent(BusinessEvent(inApp.code, inApp.id, product.priceValue, product.price,
                                                product.currencyCode, order.context, order.purchase.receipt,
                                                order.purchase.signature));
    for (int slot = 0; slot < inApp.GetResourcesCount(); ++slot) {
        const std::string resource = inApp.GetResourceType(slot);
        // A slot with 100 gold is reported; one with amount 0, an empty type or the type "-" is
        // skipped.
        if (const int amount = inApp.GetResourceAmount(slot); amount > 0 && !resource.empty() && resource != "-")
            _analyticsProvider->SendEvent(
                ResourceEvent(ResourceEvent::EType::Addition, order.context, inApp.id, float(amount), resource));
    }
}

void InAppSystem::CallPurchaseEvent(CallInApp& call) {
    _restartManager->SetInactivityCheckDisabled(false);
    _lastPurchaseResult = ResultOf(call);
    // The member is emptied before the callback runs, so that a purchase started from inside it
    // keeps its own callback. The result is set by then and no longer blocks such a purchase.
    std::exchange(_onPurchaseEnds, {})(call);
}

} // namespace Velkaro::Core
