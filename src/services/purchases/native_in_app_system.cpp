/*
 * Runs a purchase against the store and holds its transaction open until the server has judged the
 * receipt. Purchase starts the routine WaitForPurchase, which asks the store through DoPurchase
 * and waits for _lastPurchaseResult to leave IN_PROCESS. The store's callbacks change that field
 * through OnBought, OnBoughtUnreadable and OnNotBought. ProcessPurchase files each readable
 * receipt with its transaction in _unconfirmed, and SettlePurchase confirms and removes it once
 * the server's answer is a verdict. DoPurchase refuses until the store has reported itself
 * initialised.
 */
#include "services/purchases/native_in_app_system.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/text/numbers.h"
#include "kernel/restart/restart_manager.h"
#include "rules/error_codes.h"
#include "server/catalogue/purchase_calls.h"
#include "services/purchases/native_subscription.h"

namespace Velkaro::Core {

using enum PURCHASE_RESULT;

namespace {

/// Null for any other text.
Json ParseObject(std::string_view text) {
    try {
        Json parsed = Json::Parse(text);
        return parsed.IsObject() ? parsed : Json();
    } catch (const ParseError&) {
        return {};
    }
}

std::string TextOr(const Json& value, const std::string& fallback) {
    return value.IsText() ? value.AsText() : fallback;
}

/// A refusal of the session or of the request as a whole says nothing about the receipt. Nor does that of a sale, which
/// may just have ended: its product is still owed.
bool HasJudgedReceipt(const CallInApp& call) {
    if (call.result == CallBase::RESULT_OK)
        return true;
    // Codes up to and including ResultSessionAnotherDevice are read as refusals of the session or
    // request, higher ones as a verdict on the receipt.
    return call.result == CallBase::RESULT_CALL_ERROR && call.errorCode > ErrorCodes::ResultSessionAnotherDevice &&
           !dynamic_cast<const CallPurchaseSale*>(&call);
}

// Stops at the first listener found, in the order of the scene's roots.
void NotifyListenerInScene(void (INativeInAppEventsListener::*notify)()) {
    for (const SceneObject* root : Scenes::Active().Roots())
        if (auto* listener = root->GetComponentInChildren<INativeInAppEventsListener>())
            return Guarded([&] { (listener->*notify)(); });
}

} // namespace

void NativeInAppSystem::Describe(Type<NativeInAppSystem>& type) {
    type.Field<&NativeInAppSystem::_skus>("Skus");
    type.Inject<&NativeInAppSystem::_settings>();
    type.Inject<&NativeInAppSystem::_restartManager>();
    type.Inject<&NativeInAppSystem::_analyticsProvider>();
}

Routine NativeInAppSystem::Initialize() {
    Log::Message("#InApp# Initialize");
    // A purchase that a restart has overtaken would take this result for a failure, and ask the player again.
    _waitRoutine.Stop();
    _purchasing = false;
    // With the wait over, a late delivery for the old purchase no longer counts as awaited, and
    // OnBought passes it on through unclaimedPurchase.
    _lastPurchaseResult = ERROR;
    co_return;
}

void NativeInAppSystem::RequestInAppsData() {
    Log::Message("#InApp# RequestInAppsData");
    _areNativeInAppsLoaded = false;
}

void NativeInAppSystem::Purchase(const std::string& sku, OnPurchase callback) {
    // Tests and claims in one step. A second request gets no callback, which is why InAppSystem
    // asks IsPurchasing first.
    if (std::exchange(_purchasing, true))
        return;
    _lastPurchaseSku = sku;
    _tries = 0;
    _charged = false;
    Report("Start");
    _waitRoutine = StartRoutine(WaitForPurchase(std::move(callback)));
}

void NativeInAppSystem::ForcePurchase() {
    Log::Message("ForcePurchase productId: {}", _lastPurchaseSku);
    _restartManager->SetMinimizedCheckDisabled(true);
    Report("Try", {{"tries", ToText(++_tries)}});
    // Set before DoPurchase, as an answer given inside that call would be overwritten and leave
    // WaitForPurchase waiting.
    _lastPurchaseResult = IN_PROCESS;
    if (!DoPurchase(_lastPurchaseSku))
        _lastPurchaseResult = ERROR;
}

Routine NativeInAppSystem::WaitForPurchase(OnPurchase callback) {
    // Only an ERROR without a charge is tried again: a cancel is the player's choice, and a repeat
    // after a charge could take the money twice.
    do {
        ForcePurchase();
        co_await Until([this] { return _lastPurchaseResult != IN_PROCESS; });
    } while (_lastPurchaseResult == ERROR && !_charged && _tries <= _settings->maxPurchaseTries);

    if (_lastPurchaseResult != PURCHASING_UNAVAILABLE)
        Report(_lastPurchaseResult == SUCCESS ? "Success" : _lastPurchaseResult == CANCEL ? "Canceled" : "Failed");
    // Released before the callback, which may start the next purchase.
    _purchasing = false;
    StartRoutine(WaitAndEnableMinimizedCheck());
    callback(_lastPurchaseResult);
    Log::Message("Purchase finished");
}

Routine NativeInAppSystem::WaitAndEnableMinimizedCheck() {
    // The return from the store's screen may be reported in this very frame.
    co_await NextFrame();
    // Another purchase may have begun during that frame, and it still needs the check off.
    if (!_purchasing)
        _restartManager->SetMinimizedCheckDisabled(false);
}

bool NativeInAppSystem::IsWaitingFor(const std::string& sku) const {
    return _lastPurchaseResult == IN_PROCESS && sku == _lastPurchaseSku;
}

// Sorts a delivery into three cases. An awaited one ends the wait. One that comes with no purchase
// open is recorded and also emitted as unclaimed. One that comes while another product is being
// bought is only emitted: if gems arrive during a purchase of coins, the coins keep their own
// receipt and result.
void NativeInAppSystem::OnBought(const StorePurchase& purchase) {
    const bool awaited = IsWaitingFor(purchase.sku);
    if (awaited || !_purchasing) {
        _lastPurchase = purchase;
        _lastPurchaseResult = SUCCESS;
    }
    if (!awaited)
        unclaimedPurchase.Emit(purchase);
}

// The _charged flag keeps WaitForPurchase from buying again after this ERROR. A delivery for
// another product is ignored, as it must not end the open purchase.
void NativeInAppSystem::OnBoughtUnreadable(const StorePurchase& purchase) {
    if (_purchasing && !IsWaitingFor(purchase.sku))
        return;
    _lastPurchase = purchase;
    _lastPurchaseResult = ERROR;
    _charged = true;
}

void NativeInAppSystem::OnNotBought(const std::string& sku, PURCHASE_RESULT result) {
    // A late failure, or one of another product, must not replace a result that is already
    // decided.
    if (IsWaitingFor(sku))
        _lastPurchaseResult = result;
}

void NativeInAppSystem::Report(const char* step, DesignEvent::Parameters more) {
    DesignEvent event(_lastPurchaseSku, {{"sku", _lastPurchaseSku}}, {"InApps", "Client", step});
    event.parameters.insert(more.begin(), more.end());
    _analyticsProvider->SendEvent(event);
}

void NativeInAppSystemStore::Describe(Type<NativeInAppSystemStore>& type) {
    type.Base<NativeInAppSystem>();
    type.Inject<&NativeInAppSystemStore::_billing>();
}

Routine NativeInAppSystemStore::Initialize() {
    co_await NativeInAppSystem::Initialize();
    // Cleared before the request, so that a repeated Initialize waits for the new answer and an
    // immediate answer is not lost. An error is logged but counts as an answer, so the store is
    // started all the same.
    _onlineServicesAnswered = false;
    _billing->InitializeOnlineServices({this, [this](const std::optional<std::string>& error) {
                                            if (error)
                                                Log::Error("{}", *error);
                                            _onlineServicesAnswered = true;
                                        }});
    co_await Until([this] { return _onlineServicesAnswered; });
    _billing->Initialize(_billing->LoadDefaultCatalog(), this);
}

void NativeInAppSystemStore::OnInitialized() {
    _storeInitialized = true;
    // The products are filled in before the listener is told, so that it can read them.
    SetNativeInApps();
    NotifyListenerInScene(&INativeInAppEventsListener::OnNativeInAppInitialized);
}

void NativeInAppSystemStore::OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string&) {
    _analyticsProvider->SendEvent(
        ErrorEvent("INAPP_SYSTEM_INIT_FAILED", ErrorEvent::ESeverity::Critical,
                   "The native in-app system failed to initialise.\nReason: " + EnumName(reason)));
    NotifyListenerInScene(&INativeInAppEventsListener::OnNativeInAppInitializeFailed);
}

void NativeInAppSystemStore::SetNativeInApps() {
    const std::vector<Platform::StoreProduct> products = _billing->Products();
    Log::Message("Setting native in apps with products = {}", products.size());
    for (const Platform::StoreProduct& product : products) {
        // The first entry for an id wins, also when the store is initialised again.
        if (_nativeInApps.count(product.id))
            continue;
        Log::Message("Product with sku {0} id {0} title {1} desc {2} price {3}", product.id, product.title,
                     product.description, product.priceText);
        _nativeInApps[product.id] = {.sku = product.id,
                                     .title = product.title,
                                     .description = product.description,
                                     .price = product.priceText,
                                     .currencyCode = product.currencyCode,
                                     .priceValue = static_cast<float>(product.price)};
        if (product.type == Platform::ProductType::Subscription)
            SetSubscription(product);
    }
    _areNativeInAppsLoaded = true;
}

void NativeInAppSystemStore::SetSubscription(const Platform::StoreProduct& product) {
    // An empty receipt means that the product is not owned, the same test as in HasPurchased.
    if (product.receipt.empty()) {
        Log::Message("the product should have a valid receipt");
        return;
    }
    if (product.type != Platform::ProductType::Subscription) {
        Log::Message("the product is not a subscription product");
        return;
    }
    // Introductory prices are looked up by the store's own id, while subscriptions are filed under
    // the product's id.
    const std::string introductoryPrice = ValueOr(_billing->IntroductoryPrices(), product.storeSpecificId);
    _nativeSubcriptions[product.id] =
        std::make_shared<NativeSubscriptionStore>(_billing->ReadSubscription(product, introductoryPrice));
}

std::optional<Platform::StoreProduct> NativeInAppSystemStore::FindProduct(const std::string& id) const {
    for (const Platform::StoreProduct& product : _billing->Products())
        if (product.id == id)
            return product;
    return std::nullopt;
}

bool NativeInAppSystemStore::HasPurchased(const std::string& sku) const {
    if (!_storeInitialized) {
        Log::Error("Controller or products not initialized");
        return false;
    }
    const std::optional<Platform::StoreProduct> product = FindProduct(sku);
    return product && !product->receipt.empty();
}

// True only means that the request went out; the outcome arrives through ProcessPurchase or
// OnPurchaseFailed. ForcePurchase turns false into an ERROR.
bool NativeInAppSystemStore::DoPurchase(const std::string& productId) {
    if (!_storeInitialized || !FindProduct(productId)) {
        Log::Error("Failed to purchase product with ID {}. No product with that ID.", productId);
        return false;
    }
    _billing->InitiatePurchase(productId);
    return true;
}

void NativeInAppSystemStore::ProcessPurchase(const Platform::StoreProduct& product) {
    const Json envelope = ParseObject(product.receipt);
    if (!envelope["Payload"].IsText()) {
        Log::Error("purchase error, receiptDictionary is null = {}", ToText(envelope.IsNull()));
        Log::Error("purchase error, receiptDictionary ContainsKey Payload = False");
        _billing->ConfirmPurchase(product.transactionId);
        OnBoughtUnreadable({product.id, product.receipt, {}});
        return;
    }

    const std::string payloadText = envelope["Payload"].AsText();
    // The payload may itself be JSON held as text. One with "json" A and "signature" B gives
    // receipt A and signature B; a plain text abc becomes the receipt as it stands, with an empty
    // signature, and RequestInApp then sets no key.
    const Json payload = ParseObject(payloadText);
    const StorePurchase purchase{product.id, TextOr(payload["json"], payloadText), TextOr(payload["signature"], {})};
    // Filed before OnBought, whose listeners send the receipt to the server: SettlePurchase finds
    // the transaction by this text. A redelivery with the same receipt replaces the transaction
    // id.
    _unconfirmed[purchase.receipt] = product.transactionId;
    if (product.type == Platform::ProductType::Subscription)
        SetSubscription(product);
    OnBought(purchase);
}

void NativeInAppSystemStore::SettlePurchase(const CallInApp& call) {
    const auto transaction = _unconfirmed.find(TextOr(call.CallParameters()["receipt"], {}));
    // Without a verdict the entry stays for a later answer. A second answer after the verdict
    // finds no entry and changes nothing.
    if (transaction == _unconfirmed.end() || !HasJudgedReceipt(call))
        return;
    _billing->ConfirmPurchase(transaction->second);
    _unconfirmed.erase(transaction);
}

void NativeInAppSystemStore::OnPurchaseFailed(const Platform::StoreProduct& product,
                                              Platform::PurchaseFailureReason reason) {
    using Reason = Platform::PurchaseFailureReason;
    // A declined payment counts as a cancel, so that WaitForPurchase does not try it again.
    const bool canceled = reason == Reason::UserCancelled || reason == Reason::PaymentDeclined;
    OnNotBought(product.id, canceled ? CANCEL : ERROR);
    if (canceled)
        _analyticsProvider->SendEvent(ErrorEvent("PURCHASE_CANCELED", ErrorEvent::ESeverity::Debug,
                                                 product.id + " purchase canceled by the user."));
    else
        _analyticsProvider->SendEvent(ErrorEvent("Purchase failed", ErrorEvent::ESeverity::Error,
                                                 product.id + " purchase failed with error " + EnumName(reason)));
}

} // namespace Velkaro::Core
