#pragma once

#include "engine/scene/component.h"
#include "platform/analytics_services.h"
#include "platform/fwd.h"
#include "server/analytics/analytics_apps_flyer_info.h"
#include "server/analytics/analytics_providers.h"

namespace Velkaro::Core {

class AppsFlyerSettings;
class IAppsFlyerPlayerTagCollector;
class IAppsFlyerProgressCollector;
class IAppsFlyerStatisticsCollector;
class IGameStaticModel;

/// Where the attribution service reports to. It only passes the reports on to the service's own log.
class AppsFlyerCallbackReceiver : public Component, public Platform::IConversionDataListener {
public:
    static void Describe(Type<AppsFlyerCallbackReceiver>& type);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    Injected<Platform::IAttributionService> _service;
};

/// Translates events into the attribution service's standard ones, each with a block of data about the player.
class AppsFlyerAnalyticsProvider : public AnalyticsProviderBase, public IAnalyticsAppsFlyerInfo {
public:
    static void Describe(Type<AppsFlyerAnalyticsProvider>& type);

    void Initialize(const std::string& country, const std::string& continent) override;
    /// Starts the service once, whether or not `Initialize` has too.
    void StartAnalytics();
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    bool SendEvent(const IEvent& event) override;
    std::string GetAppsFlyerId() const override;
    /// Hands the service the player's tags, progress and statistics from the collectors.
    void SetAdditionalData();

    // These take the place of the bound collectors.
    void SetPlayerTagCollector(Ref<IAppsFlyerPlayerTagCollector> collector) { _playerTagCollector = collector; }
    void SetProgressCollector(Ref<IAppsFlyerProgressCollector> collector) { _progressCollector = collector; }
    void SetStatisticsCollector(Ref<IAppsFlyerStatisticsCollector> collector) { _statisticsCollector = collector; }

private:
    using Values = Platform::IAttributionService::Values;

    void TakeBoundCollectors();
    void Translate(const IEvent& event);
    bool IsPremiumSpending(const ResourceEvent& event) const;
    /// Adds the app's version.
    void Send(const std::string& name, Values parameters = {});

    Injected<Container> _container;
    Injected<Platform::IAttributionService> _service;
    Injected<Platform::IDeviceInfo> _device;
    Injected<AppsFlyerSettings> _appsFlyerSettings;
    Injected<AppsFlyerCallbackReceiver> _callbackReceiver;
    Injected<AnalyticsSettings> _analyticsSettings;
    Injected<IGameStaticModel> _gameStaticModel;

    Ref<IAppsFlyerPlayerTagCollector> _playerTagCollector;
    Ref<IAppsFlyerProgressCollector> _progressCollector;
    Ref<IAppsFlyerStatisticsCollector> _statisticsCollector;
    bool _initialized = false;
    bool _started = false;
};

} // namespace Velkaro::Core
