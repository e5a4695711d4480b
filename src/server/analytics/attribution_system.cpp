/*
 * Tries to learn which campaign brought a new player. TaskAppsflyerAttribution starts the system
 * in the first session; its routine then sends the AppsFlyer id to the server at intervals, until
 * the user model has a campaign or the time allowed is used up. The last two tasks initialise and
 * start the AppsFlyer provider as separate steps.
 */
#include "server/analytics/attribution_system.h"

#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "model/records/progress_records.h"
#include "model/user_model.h"
#include "server/analytics/attribution_provider.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/user_calls.h"

namespace Velkaro::Core {

namespace {

constexpr const char* TRY_TO_ATTRIBUTE_GAME_VARIABLE = "try_to_attribute";
constexpr int secondsBetweenTries = 30;

} // namespace

void AppsflyerAttributionSystem::Describe(Type<AppsflyerAttributionSystem>& type) {
    type.Inject<&AppsflyerAttributionSystem::_userModel>();
    type.Inject<&AppsflyerAttributionSystem::_gameDynamicModel>();
    type.Inject<&AppsflyerAttributionSystem::_callFactory>();
    type.Inject<&AppsflyerAttributionSystem::_appsFlyerAnalyticsProvider>();
}

void AppsflyerAttributionSystem::Initialize() {
    // Without this, a second Initialize would leave two loops sending calls side by side.
    _attribution.Stop();
    _attribution = StartRoutine(TryDoingAttribution());
}

Routine AppsflyerAttributionSystem::TryDoingAttribution() {
    // A budget in seconds, read once. 90 allows three tries, with 90, 60 and 30 left; 100 allows
    // four, as the last 10 still count. The default of 0 allows none.
    std::int64_t remaining = _gameDynamicModel->GetVariableLong(TRY_TO_ATTRIBUTE_GAME_VARIABLE, 0);
    for (; remaining > 0 && _userModel->Campaign.empty(); remaining -= secondsBetweenTries) {
        // The id is asked for again in each round, as it may not be there at first. A round
        // without one sends nothing but still uses up its 30 seconds.
        if (const std::string deviceId = _appsFlyerAnalyticsProvider->GetAppsFlyerId(); !deviceId.empty()) {
            const auto call = _callFactory->Create<CallResolveAttribution>();
            call->SetAppsflyerId(deviceId);
            call->SetResolveTestAB(1);
            // The answer is not read here: the loop sees success only through Campaign, at its
            // next check.
            call->Call();
        }
        co_await Seconds(secondsBetweenTries);
    }
}

void AppsflyerAttributionInstaller::Describe(Type<AppsflyerAttributionInstaller>& type) {
    type.Field<&AppsflyerAttributionInstaller::_attributionSystem>("attributionSystem");
}

void AppsflyerAttributionInstaller::InstallBindings(Container& container) {
    // Binds the component that the field refers to, so its users share one system and one routine
    // handle.
    container.BindInstance(_attributionSystem);
}

void TaskAppsflyerAttribution::Describe(Type<TaskAppsflyerAttribution>& type) {
    type.Base<Task>();
    type.Inject<&TaskAppsflyerAttribution::_attributionSystem>();
    type.Inject<&TaskAppsflyerAttribution::_gameDynamicModel>();
}

void TaskAppsflyerAttribution::DoStart() {
    const auto sessions = _gameDynamicModel->GetStatistic(BiGameEventUseCases::NUM_SESSIONS);
    // No record and a count of 0 both mean the first session.
    if (!sessions || sessions->int_value == 0)
        _attributionSystem->Initialize();
    // Does not wait for the attribution, which goes on in the background.
    Complete();
}

void AppsflyerTask::Describe(Type<AppsflyerTask>& type) {
    type.Base<Task>();
    type.Inject<&AppsflyerTask::_appsflyer>();
}

void TaskInitializeAppsflyer::DoStart() {
    _appsflyer->Initialize("N/A", "N/A");
    Complete();
}

void TaskStartAppsflyer::DoStart() {
    _appsflyer->StartAnalytics();
    Complete();
}

} // namespace Velkaro::Core
