/*
 * Turns the game's events into calls on the AppsFlyer service. Once the fields are injected,
 * TakeBoundCollectors looks for the three collectors, and Initialize configures and starts the
 * service. For an event, SendEvent first refreshes the player's data on the service through
 * SetAdditionalData, then Translate chooses a name and parameters by the event's type. All
 * translated events but the purchase leave through Send, which adds the app version. The callback
 * receiver works the other way and logs what the service reports back.
 */
#include "server/analytics/attribution_provider.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "kernel/utils/string_extensions.h"
#include "model/game_static_model.h"
#include "platform/device_info.h"
#include "rules/resources/resource_static_model.h"
#include "server/analytics/analytics_settings.h"
#include "server/analytics/attribution_collectors.h"

namespace Velkaro::Core {

void AppsFlyerCallbackReceiver::Describe(Type<AppsFlyerCallbackReceiver>& type) {
    type.Inject<&AppsFlyerCallbackReceiver::_service>();
}

void AppsFlyerCallbackReceiver::onConversionDataSuccess(const std::string& conversionData) {
    // The label differs from the method's name, here and in the failure case below, so search the
    // log for the label. The two attribution callbacks log under their own names.
    _service->Log("didReceiveConversionData", conversionData);
}

void AppsFlyerCallbackReceiver::onConversionDataFail(const std::string& error) {
    _service->Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerCallbackReceiver::onAppOpenAttribution(const std::string& attributionData) {
    _service->Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerCallbackReceiver::onAppOpenAttributionFailure(const std::string& error) {
    _service->Log("onAppOpenAttributionFailure", error);
}

void AppsFlyerAnalyticsProvider::Describe(Type<AppsFlyerAnalyticsProvider>& type) {
    using Self = AppsFlyerAnalyticsProvider;
    type.Inject<&Self::_container>();
    type.Inject<&Self::_service>();
    type.Inject<&Self::_device>();
    type.Inject<&Self::_appsFlyerSettings>();
    type.Inject<&Self::_callbackReceiver>();
    type.Inject<&Self::_analyticsSettings>();
    type.Inject<&Self::_gameStaticModel>();
    // Has to wait for injection, because the collectors are resolved through `_container`, itself
    // an injected field.
    type.AfterInject<&Self::TakeBoundCollectors>();
}

void AppsFlyerAnalyticsProvider::TakeBoundCollectors() {
    // A collector may be unbound. Its reference is then empty until a setter fills it, which is
    // why SetAdditionalData tests all three.
    _playerTagCollector = _container->TryResolve<IAppsFlyerPlayerTagCollector>();
    _progressCollector = _container->TryResolve<IAppsFlyerProgressCollector>();
    _statisticsCollector = _container->TryResolve<IAppsFlyerStatisticsCollector>();
}

void AppsFlyerAnalyticsProvider::Initialize(const std::string&, const std::string&) {
    // `exchange` sets the flag and returns its old value: the first call gets false and goes on,
    // later ones get true and leave. The flag is set before the work, so an attempt that fails
    // halfway is not repeated.
    if (std::exchange(_initialized, true))
        return;
    // Any store other than Apple takes the Android path.
    const bool apple = _service->GetStore() == Platform::IAttributionService::Store::Apple;
    Log::Message("{}", apple ? "#AppsFlyer# Initializing for iOS." : "#AppsFlyer# Initializing for Android.");
    // The key is shared by both stores, only the app id differs. `&*` turns the injected handle
    // into the plain pointer that the service takes as its listener.
    _service->Initialize(_appsFlyerSettings->AppKey,
                         apple ? _appsFlyerSettings->AppleId : _appsFlyerSettings->AndroidId, &*_callbackReceiver);
    // Consent collection and debug mode are set before Start, so that they already apply when the
    // service begins to report.
    _service->EnableConsentDataCollection();
    Log::Message("#AppsFlyer# Initialization done.");
    if (_service->IsDebugBuild()) {
        Log::Message("#AppsFlyer# Enabling debug for AppsFlyer.");
        _service->EnableDebug();
    }
    _service->Start();
}

void AppsFlyerAnalyticsProvider::StartAnalytics() {
    // Guards repeated calls of this method only; the Start in `Initialize` does not touch the
    // flag.
    if (!std::exchange(_started, true))
        _service->Start();
}

void AppsFlyerAnalyticsProvider::SetUserId(const std::string& userId) {
    Log::Message("#AppsFlyer# Setting user ID as {}", userId);
    _service->SetCustomerUserId(userId);
}

void AppsFlyerAnalyticsProvider::SetCurrencyCode(const std::string& currencyCode) {
    Log::Message("#AppsFlyer# Setting currency code as {}", currencyCode);
    _service->SetCurrencyCode(currencyCode);
}

std::string AppsFlyerAnalyticsProvider::GetAppsFlyerId() const {
    return _service->DeviceId();
}

bool AppsFlyerAnalyticsProvider::SendEvent(const IEvent& event) {
    if (_analyticsSettings->AreAnalyticsEnabled()) {
        // Comes before the event, so that the service holds current figures when the event goes
        // out. If a collector is missing, the event is still sent.
        SetAdditionalData();
        Translate(event);
    }
    // Also true when analytics are off or Translate has no match, so the result is no proof that
    // anything was sent.
    return true;
}

void AppsFlyerAnalyticsProvider::SetAdditionalData() {
    // All three collectors are needed. The first one missing ends the method, so the service keeps
    // the data it had and one call logs one error at most. Returning the call is allowed because
    // both functions are void.
    if (!_playerTagCollector)
        return Log::Error(
            "FATAL ERROR: No IAppsFlyerPlayerTagCollector provided, use SetPlayerTagCollector or inject it.");
    if (!_progressCollector)
        return Log::Error(
            "FATAL ERROR: No IAppsFlyerProgressCollector provided, use SetProgressCollector or inject it.");
    if (!_statisticsCollector)
        return Log::Error(
            "FATAL ERROR: No IAppsFlyerStatisticsCollector provided, use SetStatisticsCollector or inject it.");

    const IAppsFlyerStatisticsCollector& statistics = *_statisticsCollector;
    // The values are all text, so numbers pass through ToText. These keys are what the reports are
    // read by: renaming one splits its history.
    const Values data{{"player_tag_1", _playerTagCollector->GetPlayerTag1()},
                      {"player_tag_2", _playerTagCollector->GetPlayerTag2()},
                      {"player_tag_3", _playerTagCollector->GetPlayerTag3()},
                      {"player_tag_4", _playerTagCollector->GetPlayerTag4()},
                      {"current_goal", _progressCollector->GetCurrentGoal()},
                      {"first_version", ToText(statistics.GetFirstVersion())},
                      {"total_purchases", ToText(statistics.GetTotalPurchases())},
                      {"sessions", ToText(statistics.GetTotalSessions())},
                      {"bought_gems", ToText(statistics.GetBoughtGems())},
                      {"earned_gems", ToText(statistics.GetEarnedGems())},
                      {"spent_gems", ToText(statistics.GetSpentGems())},
                      {"ads_viewed", ToText(statistics.GetAdsViewed())},
                      {"total_usd", ToText(statistics.GetTotalUsd())}};
    Log::Message("#AppsFlyer# Setting additional data as:");
    for (const auto& [key, value] : data)
        Log::Message("#AppsFlyer# {}={}", key, value);
    _service->SetAdditionalData(data);
}

void AppsFlyerAnalyticsProvider::Translate(const IEvent& event) {
    // The first match ends the chain, and an event that matches nothing is dropped without a
    // message. A ResourceEvent has a second condition: if it is not premium spending, its branch
    // is passed over and the later tests are tried.
    if (const auto* sale = As<BusinessEvent>(event)) {
        // Calls the service directly, so a purchase goes without af_param_1. One BusinessEvent
        // counts as one item, and its price is the revenue, in the sale's own currency.
        _service->SendEvent("af_purchase", {{"af_content_type", sale->itemType},
                                            {"af_content_id", sale->itemId},
                                            {"af_currency", sale->currency},
                                            {"af_quantity", "1"},
                                            {"af_revenue", ToText(sale->price)}});
    } else if (const auto* design = As<DesignEvent>(event)) {
        // A design event has no standard counterpart, so its own name, converted, becomes the
        // event's name.
        Send(ToDashSeparated(design->name));
    } else if (const auto* spent = As<ResourceEvent>(event); spent && IsPremiumSpending(*spent)) {
        Send("af_spent_credits", {{"af_price", ToText(spent->resourceAmount)},
                                  {"af_content_type", spent->itemType},
                                  {"af_content_id", spent->itemId}});
    } else if (const auto* level = As<LevelAchievedEvent>(event)) {
        Send("af_level_achieved", {{"af_level", ToText(level->level)}, {"af_score", ToText(level->score)}});
    } else if (As<CompleteRegistrationEvent>(event)) {
        Send("af_complete_registration");
    } else if (const auto* tutorial = As<TutorialCompletionEvent>(event)) {
        Send("af_tutorial_completion",
             {{"af_success", ToText(tutorial->success)}, {"af_content_id", tutorial->tutorialId}});
    } else if (const auto* rate = As<RateEvent>(event)) {
        Send("af_rate", {{"af_rating_value", ToText(rate->ratingValue)},
                         {"af_content_type", rate->contentType},
                         {"af_content_id", rate->contentId},
                         {"af_max_rating_value", ToText(rate->maxRatingValue)}});
    } else if (const auto* achievement = As<Analytics::AchievementUnlockedEvent>(event)) {
        Send("af_achievement_unlocked", {{"af_description", achievement->description}});
    } else if (const auto* share = As<SocialShareEvent>(event)) {
        Send("af_share", {{"af_description", share->description}});
    } else if (const auto* invite = As<SocialInviteEvent>(event)) {
        Send("af_invite", {{"af_description", invite->description}});
    } else if (As<LoginEvent>(event)) {
        Send("af_login");
    } else if (As<OpenedFromPushNotificationEvent>(event)) {
        Send("af_opened_from_push_notification");
    } else if (const auto* ad = As<ImpressionDataAdEvent>(event)) {
        // The name is passed on as it is. The pattern allows up to five decimals and no trailing
        // zeros, since the revenue of one impression is often a small fraction: 0.0025 stays
        // "0.0025" and 0.5 gives "0.5".
        Send(ad->name, {{"af_currency", ad->currency},
                        {"af_revenue", FormatNumber(ad->value, "0.#####")},
                        {"Precision", ad->precision},
                        {"AdNetwork", ad->adNetwork},
                        {"Country", ad->country}});
    }
}

bool AppsFlyerAnalyticsProvider::IsPremiumSpending(const ResourceEvent& event) const {
    const auto resource = _gameStaticModel->GetResource(event.resourceType);
    // The null test comes first, so an unknown resource type counts as not premium. The operation
    // type decides what spending is, not the sign of the amount.
    return resource && resource->premium && event.operationType == ResourceEvent::EType::Substraction;
}

void AppsFlyerAnalyticsProvider::Send(const std::string& name, Values parameters) {
    // `parameters` is the method's own copy, so the caller's values stay untouched. The key is
    // reserved: a value that a caller put under it is overwritten here.
    parameters["af_param_1"] = _device->AppVersion();
    _service->SendEvent(name, parameters);
}

} // namespace Velkaro::Core
