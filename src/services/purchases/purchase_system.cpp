/*
 * Turns a purchase by id into a purchase of the matching model, and passes the outcome on to the
 * game's emitter. The id is looked up in the static data first; the callback keeps the model
 * found, and picks the emitter's method when the result arrives. In-app and in-game purchases take
 * the same path through different systems. Without an emitter purchases still run, and their
 * outcomes are dropped.
 */
#include "services/purchases/purchase_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/game_static_model.h"
#include "model/records/store_records.h"

namespace Velkaro::Core {

void PurchaseSystem::Describe(Type<PurchaseSystem>& type) {
    type.Inject<&PurchaseSystem::_gameStaticModel>();
    type.Inject<&PurchaseSystem::_inAppSystem>();
    type.Inject<&PurchaseSystem::_nativeInAppSystem>();
    type.Inject<&PurchaseSystem::_inGameSystem>();
    // Optional, so both report methods must check for it before use.
    type.InjectOptional<&PurchaseSystem::_emitter>();
}

void PurchaseSystem::PurchaseInApp(const std::string& inAppId) {
    const std::shared_ptr<InAppStaticModel> inApp = _gameStaticModel->GetInApp(inAppId);
    if (!inApp) {
        Log::Error("Tried to purchase inapp with non existent id {}", inAppId);
        // Null may go only with `ERROR`: the cancel and success branches dereference the pointer.
        ReportInApp(nullptr, PURCHASE_RESULT::ERROR);
        return;
    }
    // The lambda holds the shared pointer, so the model is still there however late the result
    // comes.
    _inAppSystem->Purchase(inApp, SHOP_CONTEXT, OnPurchase{this, [this, inApp](PURCHASE_RESULT result) {
                                                               ReportInApp(inApp.get(), result);
                                                           }});
}

void PurchaseSystem::ReportInApp(const InAppStaticModel* inApp, PURCHASE_RESULT result) {
    if (!_emitter)
        return;
    if (result == PURCHASE_RESULT::CANCEL)
        _emitter->OnPurchaseInAppCancel(*inApp);
    else if (result == PURCHASE_RESULT::SUCCESS)
        _emitter->OnPurchaseInAppSuccess(*inApp);
    else
        _emitter->OnPurchaseInAppError(inApp);
}

void PurchaseSystem::PurchaseInGame(const std::string& inGameId) {
    const std::shared_ptr<InGameStaticModel> inGame = _gameStaticModel->GetInGame(inGameId);
    if (!inGame) {
        Log::Error("Tried to purchase inGame with non existent id {}", inGameId);
        // Only the log hears of this, as `OnPurchaseInGameError` takes a reference and there is no
        // model to pass.
        return;
    }
    _inGameSystem->Purchase(inGame, SHOP_CONTEXT,
                            {this, [this, inGame](PURCHASE_RESULT result) { ReportInGame(*inGame, result); }});
}

void PurchaseSystem::ReportInGame(const InGameStaticModel& inGame, PURCHASE_RESULT result) {
    if (!_emitter)
        return;
    // Unlike in `ReportInApp`, where every other result counts as an error, a result that is none
    // of these three is not reported.
    if (result == PURCHASE_RESULT::CANCEL)
        _emitter->OnPurchaseInGameCancel(inGame);
    else if (result == PURCHASE_RESULT::SUCCESS)
        _emitter->OnPurchaseInGameSuccess(inGame);
    else if (result == PURCHASE_RESULT::ERROR)
        _emitter->OnPurchaseInGameError(inGame);
}

void PurchaseSystem::RestorePurchases() {
    for (const std::shared_ptr<InAppStaticModel>& inApp : RecordsOf(_gameStaticModel->Tables().inApps))
        if (_nativeInAppSystem->HasPurchased(inApp->sku))
            Log::Message("#InApp# The store has a receipt for {}", inApp->sku);
}

} // namespace Velkaro::Core
