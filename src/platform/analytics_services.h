#pragma once

#include "engine/core/delegate.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/json/json.h"

#include <optional>

namespace Velkaro::Platform {

/// The game-analytics service.
class IGameAnalyticsService {
public:
    enum class Flow { Source, Sink };
    enum class Severity { Info, Warning, Error, Critical, Debug };
    enum class AdAction { Show, RewardReceived };
    enum class AdType { Undefined, RewardedVideo, Interstitial };

    struct Purchase {
        std::string currency;
        int cents = 0;
        std::string itemType;
        std::string itemId;
        std::string cartType;
        std::string receipt;
        std::string signature;
    };

    virtual ~IGameAnalyticsService() = default;

    virtual void Initialize() = 0;
    /// The currencies that its settings announce. It takes only letters in them.
    virtual std::vector<std::string>& ResourceCurrencies() = 0;
    virtual void SendDesign(const std::string& name, std::optional<float> value) = 0;
    virtual void SendPurchase(const Purchase& purchase) = 0;
    virtual void SendResource(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                              const std::string& itemId) = 0;
    virtual void SendError(Severity severity, const std::string& message) = 0;
    virtual void SendAd(AdAction action, AdType type, const std::string& network, const std::string& placement) = 0;
};

/// The mobile analytics service, which also keeps the crash reports' custom keys.
class IMobileAnalyticsService {
public:
    enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };

    virtual ~IMobileAnalyticsService() = default;

    static constexpr const char* SignUpMethodProperty = "sign_up_method";
    static constexpr const char* LoginEventName = "login";

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetAnalyticsUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(ConsentType type, bool granted) = 0;
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
    /// `parameters` is an object of texts and numbers, or null.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
};

/// A social network's app events.
class ISocialEventsService {
public:
    virtual ~ISocialEventsService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action<> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const Json& parameters) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value, const Json& parameters) = 0;
};

/// Hears where an install, or a start of the app, came from.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The install-attribution service.
class IAttributionService {
public:
    using Values = OrderedMap<std::string, std::string>;
    enum class Store { Android, Apple };
    /// The numbers are the service's own.
    enum class MediationNetwork { AdMediation = 3, Custom = 13 };

    struct AdRevenue {
        std::string monetizationNetwork;
        MediationNetwork mediationNetwork = MediationNetwork::Custom;
        std::string currency;
        double amount = 0;
    };

    virtual ~IAttributionService() = default;

    /// Where this build comes from, and whether it was made for debugging the service.
    virtual Store GetStore() const = 0;
    virtual bool IsDebugBuild() const = 0;

    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            Ref<IConversionDataListener> listener) = 0;
    virtual void EnableConsentDataCollection() = 0;
    virtual void EnableDebug() = 0;
    virtual void Start() = 0;

    virtual std::string DeviceId() const = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetCurrencyCode(const std::string& code) = 0;
    /// Goes with every later event.
    virtual void SetAdditionalData(const Values& data) = 0;
    virtual void SendEvent(const std::string& name, const Values& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Values& parameters) = 0;
    /// The service's own log.
    virtual void Log(const std::string& tag, const std::string& text) = 0;
};

} // namespace Velkaro::Platform
