/*
 * Turns what happens in the game into named events and passes them to the queue. Almost all of
 * them go through EnqueueCustomEvent, which has Make take a base event from the data provider and
 * fill in name, parameters and values; without a provider the event is dropped. Playtime goes to
 * the session list instead, and the goal duration is built step by step because it needs the
 * scene's tracker and the event's own goal.
 */
#include "server/analytics/bi_game_event_use_cases.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_dynamic_model.h"
#include "model/records/progress_records.h"
#include "server/analytics/bi_game_event_module.h"
#include "server/analytics/bi_game_event_system.h"

namespace Velkaro::Core {

namespace {

// Puts the subject of an event at index 0: "gems" with {"shop"} becomes {"gems", "shop"}.
BiGameEventUseCases::Texts Prepend(const std::string& first, BiGameEventUseCases::Texts rest) {
    rest.insert(rest.begin(), first);
    return rest;
}

} // namespace

void BiGameEventUseCases::Describe(Type<BiGameEventUseCases>& type) {
    type.Inject<&BiGameEventUseCases::_biGameEventSystem>();
    type.Inject<&BiGameEventUseCases::_gameDynamicModel>();
    type.Inject<&BiGameEventUseCases::_coreServerSettings>();
}

void BiGameEventUseCases::EnqueueSessionStart() {
    EnqueueCustomEvent("session_start", {}, {SessionCount()});
}

void BiGameEventUseCases::EnqueueEndSessionEvent(float sessionTime) {
    // The session as sole parameter is what the queue compares, so a later call in the same
    // session replaces this event. It is also how the queue tells whether the session is over.
    if (auto event = Make("playtime", {_coreServerSettings->Session()}, {sessionTime, SessionCount()}))
        _biGameEventSystem->EnqueueSessionEvent(std::move(*event));
}

void BiGameEventUseCases::EnqueueGoalDurationEvent() {
    auto* gameSystem = Scenes::FindComponent<BiGameEventGameSystem>();
    std::optional<BiGameEventModel> event = gameSystem ? Make("ingoal_time", {}, {}) : std::nullopt;
    // Leaves before the tracker is touched: without a component or provider the time keeps adding
    // up for the next event.
    if (!event)
        return;
    ActiveTimeTracker& tracker = gameSystem->GoalSessionActiveTimeTracker();
    // A goal without subgoals gives a null parameter, which keeps the session at index 2.
    const auto subGoal =
        event->current_subgoals.empty() ? std::nullopt : std::optional(event->current_subgoals.front());
    event->event_values = {tracker.GetActiveTime(), SessionCount()};
    event->event_params = {event->current_goal, subGoal, _coreServerSettings->Session()};
    _biGameEventSystem->EnqueueEvent(std::move(*event));
    // Reset after the reading, so the next event covers just the time from here on and no second
    // is reported twice.
    tracker.ResetActiveTime();
}

void BiGameEventUseCases::EnqueueGoalEvent() {
    // The goal is not a parameter; it travels in current_goal, as the provider names it now. Call
    // this before the provider moves on to the next goal.
    EnqueueCustomEvent("goal_reached", {}, {});
}

void BiGameEventUseCases::EnqueueUniqueObjectiveEvent(const std::string& objectiveName, Values values,
                                                      Texts parameters) {
    IBiGameEventModelProvider* provider = _biGameEventSystem->DataProvider();
    // The provider decides whether the objective is still to be stored; nothing here remembers
    // earlier ones.
    if (provider && provider->ShouldStoreUniqueEvent(objectiveName))
        EnqueueCustomEvent("unique_objective", Prepend(objectiveName, std::move(parameters)), std::move(values));
}

void BiGameEventUseCases::EnqueueMultipleObjectiveEvent(const std::string& objectiveName, Values values,
                                                        Texts parameters) {
    EnqueueCustomEvent("multiple_objective", Prepend(objectiveName, std::move(parameters)), std::move(values));
}

void BiGameEventUseCases::EnqueueRewardedAdEvent(double price, const Texts& parameters) {
    EnqueueCustomEvent("ad_rewarded", parameters, {price});
}

void BiGameEventUseCases::EnqueueInterstitialAdEvent(double price, const Texts& parameters) {
    EnqueueCustomEvent("ad_interstitial", parameters, {price});
}

void BiGameEventUseCases::EnqueueBannerAdEvent(double price) {
    EnqueueCustomEvent("ad_banner", {}, {price});
}

void BiGameEventUseCases::EnqueueResourceEvent(eResourceEventType eventType, double amount, const std::string& resource,
                                               Texts eventParams) {
    // The direction lies in the name alone, and the amount is passed on as given. The model's
    // IsResourceEvent knows these two names, so they must change together.
    EnqueueCustomEvent(eventType == eResourceEventType::SINK ? "sink" : "earn",
                       Prepend(resource, std::move(eventParams)), {amount});
}

void BiGameEventUseCases::EnqueueCustomEvent(std::string eventName, const Texts& eventParams, Values eventValues) {
    if (auto event = Make(std::move(eventName), eventParams, std::move(eventValues)))
        _biGameEventSystem->EnqueueEvent(std::move(*event));
}

void BiGameEventUseCases::EnqueueErrorEvent(const std::string& errorMessage, const std::string& stackTrace,
                                            const std::string& errorType) {
    // The order message, stack, type is also that of PlatformAnonymousErrorReporter; keep both the
    // same.
    EnqueueCustomEvent("error", {errorMessage, stackTrace, errorType}, {});
}

std::optional<BiGameEventModel> BiGameEventUseCases::Make(std::string name, const Texts& parameters,
                                                          Values values) const {
    const IBiGameEventModelProvider* provider = _biGameEventSystem->DataProvider();
    if (!provider)
        return std::nullopt;
    BiGameEventModel event = provider->CreateEventModelBase();
    event.event_name = std::move(name);
    // The model's parameters are optional texts, so the plain ones are converted one by one, and
    // none of them becomes null.
    event.event_params.assign(parameters.begin(), parameters.end());
    event.event_values = std::move(values);
    return event;
}

double BiGameEventUseCases::SessionCount() const {
    const auto sessions = _gameDynamicModel->GetStatistic(NUM_SESSIONS);
    // Event values are doubles, so the count is widened; a missing statistic counts as 0.
    return sessions ? sessions->int_value : 0;
}

} // namespace Velkaro::Core
