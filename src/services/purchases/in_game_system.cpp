/*
 * Buys an offer with in-game resources through a single server call. Purchase marks itself as in
 * process and sends the offer's id and context; the answer then sets the result, reports a granted
 * purchase to analytics and calls back, in that order. The class credits no resources itself.
 */
#include "services/purchases/in_game_system.h"

#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "kernel/analytics/analytics_provider.h"
#include "model/records/store_records.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/purchase_calls.h"

namespace Velkaro::Core {

void InGameSystem::Describe(Type<InGameSystem>& type) {
    type.Inject<&InGameSystem::_analyticsProvider>();
    type.Inject<&InGameSystem::_callFactory>();
}

void InGameSystem::Purchase(std::shared_ptr<InGameStaticModel> inGame, std::string context, OnPurchase onFinished) {
    // Reading the member is enough, as the other overload sets it before it calls back.
    Purchase(std::move(inGame), std::move(context),
             OnInGamePurchaseEnds{this, [this, onFinished](CallInGame&) { onFinished(_lastPurchaseResult); }});
}

void InGameSystem::Purchase(std::shared_ptr<InGameStaticModel> inGame, std::string context,
                            OnInGamePurchaseEnds onEnds) {
    if (_lastPurchaseResult == PURCHASE_RESULT::IN_PROCESS)
        return;
    // Thrown before the state changes, so that a later purchase is not blocked.
    if (!inGame)
        throw Error("A purchase needs an offer");
    _inGame = inGame;
    _lastPurchaseResult = PURCHASE_RESULT::IN_PROCESS;

    const auto call = _callFactory->Create<CallInGame>();
    call->SetInGame(inGame->id);
    call->SetPurchaseContext(context);
    // Offer and context are copied into the callback, which may outlive this function.
    const CallBase::Callback onAnswer{this, [=, this](CallBase& ended) {
                                          const bool granted = ended.result == CallBase::RESULT_OK;
                                          _lastPurchaseResult =
                                              granted ? PURCHASE_RESULT::SUCCESS : PURCHASE_RESULT::ERROR;
                                          if (granted)
                                              SendEvents(*inGame, context);
                                          onEnds(ended.As<CallInGame>());
                                      }};
    call->Call(onAnswer, onAnswer);
}

void InGameSystem::SendEvents(const InGameStaticModel& offer, const std::string& context) {
    using enum ResourceEvent::EType;
    _analyticsProvider->SendEvent(DesignEvent(offer.id, {}, {context, "InGame"}));
    // Both amounts are sent as they stand and the type gives the direction: an offer of 1000 coins
    // for 50 gems reports 50 gems as Substraction and 1000 coins as Addition.
    _analyticsProvider->SendEvent(ResourceEvent(Substraction, context, offer.id, float(offer.amount), offer.resource));
    _analyticsProvider->SendEvent(
        ResourceEvent(Addition, context, offer.id, float(offer.amount_result), offer.result_resource));
}

} // namespace Velkaro::Core
