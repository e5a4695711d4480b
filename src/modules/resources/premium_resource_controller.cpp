/*
 * Reads the premium balance from the user model and changes it through server calls. Adding and
 * spending each prepare their own call, then share one path that reports the result, announces the
 * signed change and records it for analytics. Nothing here writes the balance itself.
 */
#include "modules/resources/premium_resource_controller.h"

#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "model/user_model.h"
#include "modules/resources/resources_system.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/premium_calls.h"

namespace Velkaro::Prototype {
namespace {

// Only this resource is reported to analytics. The comparison ignores case, but the event always
// carries this spelling.
constexpr char TrackedResource[] = "money";

} // namespace

void PremiumResourceController::Describe(Type<PremiumResourceController>& type) {
    type.Inject<&PremiumResourceController::_userModel>();
    type.Inject<&PremiumResourceController::_callFactory>();
    type.Inject<&PremiumResourceController::_eventsEmitter>();
    type.Inject<&PremiumResourceController::_capacityService>();
    type.InjectOptional<&PremiumResourceController::_levelsSystem>();
    type.InjectOptional<&PremiumResourceController::_biGameEventUseCases>();
}

PremiumResourceController::PremiumResourceController(std::shared_ptr<const IResourceStaticModel> staticModel)
    : _staticModel(std::move(staticModel)) {
    // Rejected at construction, so an existing controller always has a definition.
    if (!_staticModel)
        throw Error("The premium resource has no definition");
}

double PremiumResourceController::Amount() const {
    return _userModel->ResourceAmount(Resource());
}

double PremiumResourceController::MaxAmount() const {
    return _capacityService->GetCapacityForResource(Resource());
}

void PremiumResourceController::Add(double amount, Action<bool> onComplete) {
    // Adding nothing succeeds at once without a server call, yet listeners still get a change of
    // 0.
    if (amount == 0) {
        onComplete(true);
        _eventsEmitter->OnResourceChanged(*this, 0);
    } else if (const auto call = _callFactory->Create<Core::CallAddPremium>()) {
        call->SetCurrency(Resource());
        call->SetAmount(ToInt(amount));
        Send(*call, Flow::Earned, amount, onComplete);
    } else {
        // No call could be created, so the caller hears of the failure straight away, before this
        // method returns.
        onComplete(false);
    }
}

// Takes the amount as a positive number; the sign is applied when the change is announced, so
// spending 30 is reported as -30.
void PremiumResourceController::Spend(double amount, Action<bool> onComplete) {
    if (const auto call = _callFactory->Create<Core::CallUsePremium>()) {
        call->SetAmount(ToInt(amount));
        call->SetCurrency(Resource());
        Send(*call, Flow::Spent, amount, onComplete);
    } else {
        onComplete(false);
    }
}

// The completion callback is copied into both handlers, as the reply may come after the caller's
// reference has gone. On success the caller is told first, then listeners, then analytics. On
// failure only the caller hears of it.
void PremiumResourceController::Send(Core::CallBase& call, Flow flow, double amount, const Action<bool>& onComplete) {
    const auto onOk = [this, flow, amount, onComplete](Core::CallBase&) {
        onComplete(true);
        _eventsEmitter->OnResourceChanged(*this, flow == Flow::Earned ? amount : -amount);
        Track(flow, amount);
    };
    call.Call({this, onOk}, {this, [onComplete](Core::CallBase&) { onComplete(false); }});
}

// The event names the current level, so without a levels system there is nothing to record. Level
// numbers are padded to four digits: 7 becomes LEVEL_0007, while 12345 keeps all its digits.
void PremiumResourceController::Track(Flow flow, double amount) const {
    if (!_levelsSystem || !Strings::EqualsIgnoreCase(Resource(), TrackedResource))
        return;
    _biGameEventUseCases->EnqueueResourceEvent(
        flow == Flow::Earned ? Core::eResourceEventType::EARN : Core::eResourceEventType::SINK, amount, TrackedResource,
        {"complete_level", fmt::format("LEVEL_{:04}", _levelsSystem->CurrentLevel())});
}

} // namespace Velkaro::Prototype
