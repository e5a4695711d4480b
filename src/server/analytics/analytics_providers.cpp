/*
 * Translates the game's events into the calls of the game analytics, Firebase and Facebook
 * services, and into log text for the editor. Each SendEvent tries the event against the types it
 * knows and makes the matching call, while the helpers at the top build the names and texts. The
 * providers differ in what they answer for a type they have no branch for: the editor returns
 * false, the service providers mostly true. Firebase takes events only after Initialize, whereas
 * game analytics and Facebook check the analytics settings on each event.
 */
#include "server/analytics/analytics_providers.h"

#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "kernel/diagnostics/debug.h"
#include "platform/analytics_services.h"
#include "platform/consent.h"
#include "server/analytics/analytics_settings.h"

namespace Velkaro::Core {

namespace {

using AdAction = VideoAdEvent::VIDEO_AD_EVENT_ACTION;
using GameService = Platform::IGameAnalyticsService;

constexpr const char* USER_ID_KEY = "UserId";

// Keeps ASCII letters only, so "gold_2" becomes "gold" and a text without letters becomes empty.
// Names that differ only in digits or signs end up the same.
std::string LettersOf(std::string text) {
    std::erase_if(text, [](char c) { return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')); });
    return text;
}

// "Sword & Shield" becomes "SwordAndShield". Game analytics and Firebase get ids in this form;
// Facebook gets them unchanged.
std::string CleanItemId(const std::string& itemId) {
    return Strings::Replace(Strings::Replace(itemId, " ", ""), "&", "And");
}

/// The action, for a video that was seen its provider, the placement or else `statistics`, and "VIDEO".
std::string VideoEventName(const VideoAdEvent& event, std::string_view separator, const std::string& statistics) {
    // For these three actions the zone is left out and the caller's word takes its place, as in
    // Available:Statistics:VIDEO for game analytics and V_Available_Stat_VIDEO for Firebase.
    const bool isAboutSupply = event.action == AdAction::Available || event.action == AdAction::NoVideos ||
                               event.action == AdAction::MaxVideos;
    std::vector<std::string> parts{EnumName(event.action), isAboutSupply ? statistics : event.zone, event.name};
    // Inserted right after the action, which gives action, provider, zone, name. The position
    // counts on the action being the first part.
    if (event.action == AdAction::Saw)
        parts.insert(parts.begin() + 1, event.adProvider);
    return Strings::Join(parts, separator);
}

GameService::Severity SeverityOf(ErrorEvent::ESeverity severity) {
    switch (severity) {
    case ErrorEvent::ESeverity::Info: return GameService::Severity::Info;
    case ErrorEvent::ESeverity::Warning: return GameService::Severity::Warning;
    case ErrorEvent::ESeverity::Critical: return GameService::Severity::Critical;
    case ErrorEvent::ESeverity::Debug: return GameService::Severity::Debug;
    // A severity without a case of its own is reported as an error.
    default: return GameService::Severity::Error;
    }
}

// The categories come first and the name last, joined by slashes; each parameter follows on its
// own line, then the value. The test is for the presence of a value, so a value of 0 is still
// printed.
std::string DesignText(const DesignEvent& event) {
    std::vector<std::string> path = event.categories;
    path.push_back(event.name);
    std::string text = fmt::format("#Analytics# [Design -> {}]", Strings::Join(path, "/"));
    for (const auto& [key, value] : event.parameters)
        text += fmt::format("\n{}:{}", key, value);
    return event.value ? text + "\n" + ToText(*event.value) : text;
}

} // namespace

void GameAnalyticsProvider::Describe(Type<GameAnalyticsProvider>& type) {
    type.Inject<&GameAnalyticsProvider::_service>();
    type.Inject<&GameAnalyticsProvider::_analyticsSettings>();
}

void GameAnalyticsProvider::Initialize(const std::string&, const std::string&) {
    _service->Initialize();
    // The loop takes each currency by reference, so the entry itself is rewritten. Send applies
    // the same LettersOf to the currency of a resource event, which keeps the two spellings equal;
    // change one and the other must follow.
    for (std::string& currency : _service->ResourceCurrencies()) {
        if (currency == LettersOf(currency))
            continue;
        Debug::LogFormat("Resource {} has no valid format for GA. Generating a valid name.", currency);
        currency = LettersOf(currency);
    }
}

bool GameAnalyticsProvider::SendEvent(const IEvent& event) {
    // AnalyticsController::SendEvent makes the same check. This one covers a caller that holds the
    // provider directly.
    if (!_analyticsSettings->AreAnalyticsEnabled())
        return true;
    if (const auto* design = As<DesignEvent>(event)) {
        // The path runs from the categories to the name: categories "shop" and "weapons" with the
        // name "buy" give shop:weapons:buy. The event's parameters are not sent.
        std::vector<std::string> path = design->categories;
        path.push_back(design->name);
        _service->SendDesign(Strings::Join(path, ":"), design->value);
    } else if (const auto* sale = As<BusinessEvent>(event)) {
        // The nearest cent: as a float, 4.99 lies a little below itself.
        _service->SendPurchase({sale->currency, RoundToInt(sale->price * 100.0), sale->itemType,
                                CleanItemId(sale->itemId), sale->screen, sale->receipt, sale->signature});
    } else if (const auto* resource = As<ResourceEvent>(event)) {
        Send(*resource);
    } else if (const auto* error = As<ErrorEvent>(event)) {
        Send(*error);
    } else if (const auto* video = As<VideoAdEvent>(event)) {
        Send(*video);
    }
    // Also the answer for an event that no branch took, so true does not prove that the service
    // received something.
    return true;
}

void GameAnalyticsProvider::Send(const ResourceEvent& event) {
    // Addition becomes a source and Substraction a sink. Any other operation throws, so that it is
    // not silently counted as spending.
    const bool gained = event.operationType == ResourceEvent::EType::Addition;
    if (!gained && event.operationType != ResourceEvent::EType::Substraction)
        throw Error("No defined cast from {} to type GAResourceFlowType", EnumName(event.operationType));
    _service->SendResource(gained ? GameService::Flow::Source : GameService::Flow::Sink, LettersOf(event.resourceType),
                           event.resourceAmount, event.itemType, event.itemId);
}

void GameAnalyticsProvider::Send(const ErrorEvent& event) {
    // The limit counts code points, not bytes, which is why the message is decoded first: a cut in
    // the UTF-8 text could split a character. A message of 8192 passes unchanged, and one of 8193
    // is cut to 8191.
    constexpr std::size_t longest = 8192;
    const std::u32string message = Utf8::Decode(event.message);
    _service->SendError(SeverityOf(event.severity),
                        message.size() > longest ? Utf8::Encode(message.substr(0, longest - 1)) : event.message);
}

// Each video event is sent as a design event, and some also as ad events. Cancelled adds a Show;
// Saw adds a Show and then a RewardReceived; the other actions add nothing.
void GameAnalyticsProvider::Send(const VideoAdEvent& event) {
    _service->SendDesign(VideoEventName(event, ":", "Statistics"), std::nullopt);

    using AdType = VideoAdEvent::VIDEO_AD_TYPE;
    const auto type = event.adType == AdType::Rewarded       ? GameService::AdType::RewardedVideo
                      : event.adType == AdType::Interstitial ? GameService::AdType::Interstitial
                                                             : GameService::AdType::Undefined;
    if (event.action == AdAction::Cancelled || event.action == AdAction::Saw)
        _service->SendAd(GameService::AdAction::Show, type, event.adProvider, event.zone);
    if (event.action == AdAction::Saw)
        _service->SendAd(GameService::AdAction::RewardReceived, type, event.adProvider, event.zone);
}

void FirebaseAnalyticsProvider::Describe(Type<FirebaseAnalyticsProvider>& type) {
    type.Inject<&FirebaseAnalyticsProvider::_service>();
    // Optional, so the provider also works without a consent object; Initialize then treats
    // consent as not given.
    type.InjectOptional<&FirebaseAnalyticsProvider::_consent>();
}

void FirebaseAnalyticsProvider::Initialize(const std::string& country, const std::string& continent) {
    Log::Message("#Firebase# Initializing analytics");
    // Where no consent is required, SetConsent is not called and the service keeps the state it
    // has. Where it is required, all four types get the same answer, and any status but Obtained
    // counts as denied.
    if (AnalyticsConsentRegionCheck::CountryRequireConsent(country, continent)) {
        using enum Platform::IMobileAnalyticsService::ConsentType;
        const bool granted = _consent && _consent->Status() == Platform::ConsentStatus::Obtained;
        for (const auto type : {AnalyticsStorage, AdStorage, AdUserData, AdPersonalization})
            _service->SetConsent(type, granted);
        Log::Message("#Firebase# Consent status set to {}", granted ? "Granted" : "Denied");
    }
    // Set last, so that no event is accepted before the consent state has been passed on.
    _initialized = true;
}

// The id is attached to crash reports as a key, not to the analytics events, and this does not
// wait for Initialize.
void FirebaseAnalyticsProvider::SetUserId(const std::string& userId) {
    _service->SetCrashKey(USER_ID_KEY, userId);
}

bool FirebaseAnalyticsProvider::SendEvent(const IEvent& event) {
    if (!_initialized)
        return false;
    // The type and the cleaned id become part of the event's name: type "GEMS" and id "Pack 1"
    // give BUSSINESS_GEMS_Pack1. Price and currency are not sent.
    if (const auto* sale = As<BusinessEvent>(event))
        return SendName("BUSSINESS_" + sale->itemType + "_" + CleanItemId(sale->itemId));
    if (const auto* video = As<VideoAdEvent>(event))
        return SendName(video->action == AdAction::Printed ? "AD_IMPRESSION"
                                                           : "V_" + VideoEventName(*video, "_", "Stat"));
    if (As<TutorialCompletionEvent>(event))
        return SendName("TUTORIAL_COMPLETE");

    // These two types carry parameters, so they call the service directly instead of through
    // SendName. An exception from the service therefore reaches the caller here.
    if (const auto* watch = As<AdWatchEvent>(event)) {
        _service->LogEvent(watch->name, Json::MakeObject({{"currency", watch->currency},
                                                          {"value", watch->value},
                                                          {"source", watch->precision},
                                                          {"aclid", watch->adNetwork},
                                                          {"location", watch->country}}));
    } else if (const auto* impression = As<AdImpressionEvent>(event)) {
        _service->LogEvent(impression->name, Json::MakeObject({{"ad_platform", impression->adPlatform},
                                                               {"ad_source", impression->adSource},
                                                               {"ad_unit_name", impression->adUnit},
                                                               {"ad_format", impression->adFormat},
                                                               {"currency", impression->currency},
                                                               {"value", impression->value}}));
    }
    // Types without a branch, such as design, resource and error events, also end here: nothing is
    // logged, but the answer is true and does not lower the controller's result.
    return true;
}

bool FirebaseAnalyticsProvider::SendName(const std::string& name) {
    // A failure in the service is logged and turned into false, which
    // AnalyticsController::SendEvent passes on to its caller.
    try {
        _service->LogEvent(name, {});
        return true;
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("ERROR Firebase sending event {}: {}", name, error.what());
        return false;
    }
}

void FacebookAnalyticsProvider::Describe(Type<FacebookAnalyticsProvider>& type) {
    type.Inject<&FacebookAnalyticsProvider::_service>();
    type.Inject<&FacebookAnalyticsProvider::_analyticsSettings>();
}

void FacebookAnalyticsProvider::Initialize(const std::string&, const std::string&) {
    // A service that already runs is activated at once. Otherwise activation is left to the
    // callback handed to its Initialize.
    if (_service->IsInitialized())
        _service->ActivateApp();
    else
        _service->Initialize({this, [this] { _service->ActivateApp(); }});
}

// A resume before the service is initialized does nothing, since the callback from Initialize will
// activate the app.
void FacebookAnalyticsProvider::Resume() {
    if (_service->IsInitialized())
        _service->ActivateApp();
}

bool FacebookAnalyticsProvider::SendEvent(const IEvent& event) {
    if (!_analyticsSettings->AreAnalyticsEnabled())
        return true;
    // These three types are refused with false. Other types without a branch below, such as an
    // error event, send nothing either but return true.
    if (As<DesignEvent>(event) || As<ResourceEvent>(event) || As<LevelAchievedEvent>(event))
        return false;

    // Describes a single item, so the count is fixed at 1. Purchases and checkouts share it, which
    // keeps their parameters alike.
    const auto oneItem = [](const std::string& type, const std::string& id, const std::string& currency) {
        return Json::MakeObject(
            {{"fb_num_items", 1}, {"fb_content_type", type}, {"fb_content_id", id}, {"fb_currency", currency}});
    };
    if (const auto* sale = As<BusinessEvent>(event)) {
        // The price goes out in whole currency units, unlike the cents that game analytics gets:
        // 4.99 stays 4.99 here and is 499 there.
        _service->LogPurchase(sale->price, sale->currency, oneItem(sale->itemType, sale->itemId, sale->currency));
    } else if (As<CompleteRegistrationEvent>(event)) {
        _service->LogAppEvent("fb_mobile_complete_registration", std::nullopt, {});
    } else if (const auto* tutorial = As<TutorialCompletionEvent>(event)) {
        // The int conversion sends the flag as 1 or 0 instead of a JSON true or false; the
        // checkout below does the same.
        _service->LogAppEvent(
            "fb_mobile_tutorial_completion", std::nullopt,
            Json::MakeObject({{"fb_success", int{tutorial->success}}, {"fb_content_id", tutorial->tutorialId}}));
    } else if (const auto* checkout = As<CheckoutInitiatedEvent>(event)) {
        Json parameters = oneItem(checkout->itemType, checkout->itemId, checkout->currency);
        parameters["fb_payment_info_available"] = int{checkout->isPaymentInfoAvailable};
        _service->LogAppEvent("fb_mobile_initiated_checkout", checkout->price, parameters);
    } else if (const auto* rate = As<RateEvent>(event)) {
        // The rating itself is the event's value, and the highest possible rating goes along as a
        // parameter to give it a scale.
        _service->LogAppEvent("fb_mobile_rate", rate->ratingValue,
                              Json::MakeObject({{"fb_content_type", rate->contentType},
                                                {"fb_content_id", rate->contentId},
                                                {"fb_max_rating_value", rate->maxRatingValue}}));
    } else if (const auto* achievement = As<Analytics::AchievementUnlockedEvent>(event)) {
        _service->LogAppEvent("fb_mobile_achievement_unlocked", std::nullopt,
                              Json::MakeObject({{"fb_description", achievement->description}}));
    }
    return true;
}

// Only logs the outcome and stores nothing. It asks the same check as the Firebase provider, so
// the log shows whether that provider will set consent for this place.
void EditorAnalyticsProvider::Initialize(const std::string& country, const std::string& continent) {
    Log::Message("{}{} ({})",
                 AnalyticsConsentRegionCheck::CountryRequireConsent(country, continent)
                     ? "#geoip# Detected required consent beacuse the player is in "
                     : "#geoip# Player DO NOT require consent beacuse they are in ",
                 country, continent);
}

// The answer tells whether TextOf knows the type: an event without a text is not logged and
// returns false.
bool EditorAnalyticsProvider::SendEvent(const IEvent& event) {
    const std::optional<std::string> text = TextOf(event);
    if (text)
        Debug::Log(*text);
    return text.has_value();
}

// Only notes the request in the log; false says that nothing was sent.
bool EditorAnalyticsProvider::SendEventToAppsflyer(const IEvent&) {
    Log::Message("Sending event to appsflyer...");
    return false;
}

// Builds the text without logging it. In a resource event any operation but Addition shows a
// minus, where the game analytics provider would throw for an unknown one. A purchase shows the
// event's own price text, not the numeric price.
std::optional<std::string> EditorAnalyticsProvider::TextOf(const IEvent& event) {
    if (const auto* design = As<DesignEvent>(event))
        return DesignText(*design);
    if (const auto* resource = As<ResourceEvent>(event))
        return fmt::format("#Analytics# [Resource -> {0}{1} {2} in {3} ({4})",
                           resource->operationType == ResourceEvent::EType::Addition ? "+" : "-",
                           ToText(resource->resourceAmount), resource->resourceType, resource->itemId,
                           resource->itemType);
    if (const auto* error = As<ErrorEvent>(event))
        return fmt::format("#Analytics# [Error -> {0}: {1}", error->name, error->message);
    if (const auto* sale = As<BusinessEvent>(event))
        return fmt::format("#Analytics# [Business -> Purchased {0} ({1}) for {2} ", sale->itemId, sale->itemType,
                           sale->priceString);
    if (const auto* video = As<VideoAdEvent>(event))
        return fmt::format("#Analytics# [Video -> Video type {0} Action '{1}' with context '{2}' from provider '{3}' ",
                           EnumName(video->adType), EnumName(video->action), video->zone, video->adProvider);
    return std::nullopt;
}

} // namespace Velkaro::Core
