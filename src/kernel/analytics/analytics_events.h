#pragma once

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"

#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Core {

/// The base of the analytics records. A provider tells them apart by their class.
struct IEvent {
    virtual ~IEvent() = default;
};

/// Something named that happened in the game.
struct DesignEvent : IEvent {
    using Parameters = OrderedMap<std::string, std::string>;

    explicit DesignEvent(std::string name, Parameters parameters = {}, std::vector<std::string> categories = {},
                         std::optional<float> value = {})
        : name(std::move(name)), value(value), parameters(std::move(parameters)), categories(std::move(categories)) {}

    std::string name;
    std::optional<float> value;
    Parameters parameters;
    std::vector<std::string> categories;
};

/// A resource was gained or spent.
struct ResourceEvent : IEvent {
    VELKARO_ENUM(EType, Addition, Substraction);

    ResourceEvent(EType operationType, std::string itemType, std::string itemId, float resourceAmount,
                  std::string resourceType)
        : operationType(operationType), itemType(std::move(itemType)), itemId(std::move(itemId)),
          resourceAmount(resourceAmount), resourceType(std::move(resourceType)) {}

    EType operationType;
    std::string itemType;
    std::string itemId;
    float resourceAmount;
    /// The resource's id.
    std::string resourceType;
};

/// Something went wrong.
struct ErrorEvent : IEvent {
    VELKARO_ENUM(ESeverity, Info, Warning, Error, Critical, Debug);

    ErrorEvent(std::string name, ESeverity severity, std::string message)
        : name(std::move(name)), severity(severity), message(std::move(message)) {}

    std::string name;
    ESeverity severity;
    std::string message;
};

/// A purchase with real money.
struct BusinessEvent : IEvent {
    BusinessEvent(std::string itemType, std::string itemId, float price, std::string priceString, std::string currency,
                  std::string screen, std::string receipt, std::string signature)
        : itemType(std::move(itemType)), itemId(std::move(itemId)), price(price), priceString(std::move(priceString)),
          currency(std::move(currency)), screen(std::move(screen)), receipt(std::move(receipt)),
          signature(std::move(signature)) {}

    std::string itemType;
    std::string itemId;
    float price;
    std::string priceString;
    std::string currency;
    std::string screen;
    std::string receipt;
    std::string signature;
};

/// A step in the life of a video advertisement.
struct VideoAdEvent : IEvent {
    // The providers put these names into their own.
    VELKARO_ENUM(VIDEO_AD_EVENT_ACTION, Printed, Cancelled, Saw, Available, NoVideos, MaxVideos);
    VELKARO_ENUM(VIDEO_AD_TYPE, Rewarded, Interstitial);

    VideoAdEvent(VIDEO_AD_EVENT_ACTION action, std::string zone, std::string adProvider, VIDEO_AD_TYPE adType)
        : action(action), zone(std::move(zone)), adProvider(std::move(adProvider)), adType(adType) {}

    std::string name = "VIDEO";
    VIDEO_AD_EVENT_ACTION action;
    /// The placement or context.
    std::string zone;
    std::string adProvider;
    VIDEO_AD_TYPE adType;
};

/// The player finished a tutorial.
struct TutorialCompletionEvent : IEvent {
    explicit TutorialCompletionEvent(std::string tutorialId) : tutorialId(std::move(tutorialId)) {}

    std::string tutorialId;
    bool success = true;
};

/// The player began a purchase.
struct CheckoutInitiatedEvent : IEvent {
    CheckoutInitiatedEvent(std::string itemType, std::string itemId, float price, std::string currency)
        : itemType(std::move(itemType)), itemId(std::move(itemId)), price(price), currency(std::move(currency)) {}

    std::string itemType;
    std::string itemId;
    float price;
    std::string currency;
    bool isPaymentInfoAvailable = true;
};

/// An account was created.
struct CompleteRegistrationEvent : IEvent {};

/// The player logged in.
struct LoginEvent : IEvent {};

/// A push message opened the app.
struct OpenedFromPushNotificationEvent : IEvent {};

/// The player rated the app.
struct RateEvent : IEvent {
    RateEvent(float maxRatingValue, float ratingValue) : ratingValue(ratingValue), maxRatingValue(maxRatingValue) {}

    std::string contentId = "APP_RATE";
    std::string contentType = "APP_RATE";
    float ratingValue;
    float maxRatingValue;
};

/// The player reached a level.
struct LevelAchievedEvent : IEvent {
    LevelAchievedEvent(int level, int score) : level(level), score(score) {}

    int level;
    int score;
};

/// The player shared something.
struct SocialShareEvent : IEvent {
    explicit SocialShareEvent(std::string description) : description(std::move(description)) {}

    std::string description;
};

/// The player invited someone.
struct SocialInviteEvent : IEvent {
    explicit SocialInviteEvent(std::string description) : description(std::move(description)) {}

    std::string description;
};

/// An advertisement was shown, with what it earned.
struct AdImpressionEvent : IEvent {
    AdImpressionEvent(std::string name, std::string adPlatform, std::string adSource, std::string adUnit,
                      std::string adFormat, std::string currency, double value)
        : name(std::move(name)), adPlatform(std::move(adPlatform)), adSource(std::move(adSource)),
          adUnit(std::move(adUnit)), adFormat(std::move(adFormat)), currency(std::move(currency)), value(value) {}

    std::string name;
    std::string adPlatform;
    std::string adSource;
    std::string adUnit;
    std::string adFormat;
    std::string currency;
    double value;
};

/// The revenue of one advertisement, as the mediation reports it.
struct AdRevenueEvent : IEvent {
    AdRevenueEvent(std::string name, std::string currency, double value, std::string precision, std::string adNetwork,
                   std::string country, std::string idfa, std::string idfv)
        : name(std::move(name)), currency(std::move(currency)), value(value), precision(std::move(precision)),
          adNetwork(std::move(adNetwork)), country(std::move(country)), idfa(std::move(idfa)), idfv(std::move(idfv)) {}

    std::string name;
    std::string currency;
    double value;
    std::string precision;
    std::string adNetwork;
    std::string country;
    std::string idfa;
    std::string idfv;
};

/// Advertising revenue for the mobile analytics.
struct AdWatchEvent : AdRevenueEvent {
    using AdRevenueEvent::AdRevenueEvent;
};

/// Advertising revenue for the attribution service.
struct ImpressionDataAdEvent : AdRevenueEvent {
    using AdRevenueEvent::AdRevenueEvent;
};

// The bus has an event of the same name.
namespace Analytics {

/// The player earned an achievement.
struct AchievementUnlockedEvent : IEvent {
    explicit AchievementUnlockedEvent(std::string description) : description(std::move(description)) {}

    std::string description;
};

} // namespace Analytics

} // namespace Velkaro::Core
