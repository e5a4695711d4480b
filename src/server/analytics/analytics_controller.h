#pragma once

#include "engine/scene/installer.h"
#include "kernel/analytics/analytics_provider.h"
#include "server/analytics/analytics_apps_flyer_info.h"

namespace Velkaro::Core {

class AnalyticsSettings;
class AppsFlyerAnalyticsProvider;
class AppsFlyerCallbackReceiver;
class AppsFlyerSettings;
class EditorAnalyticsProvider;
class FacebookAnalyticsProvider;
class FirebaseAnalyticsProvider;
class GameAnalyticsProvider;
class IGameStaticModel;

/// The provider that every module reports to. It decides which of the outside services hear what.
class AnalyticsController : public Object, public IAnalyticsProvider, public IAnalyticsAppsFlyerInfo {
public:
    static void Describe(Type<AnalyticsController>& type);

    /// The attribution service is not among those that this starts: it has tasks of its own.
    void Initialize(const std::string& country, const std::string& continent) override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    bool SendEvent(const IEvent& event) override;
    bool SendEventToAppsflyer(const IEvent& event) override;
    std::string GetAppsFlyerId() const override;

private:
    Injected<GameAnalyticsProvider> _gameAnalytics;
    Injected<FacebookAnalyticsProvider> _facebookAnalytics;
    Injected<AppsFlyerAnalyticsProvider> _appsFlyerAnalytics;
    Injected<FirebaseAnalyticsProvider> _firebaseAnalytics;
    Injected<EditorAnalyticsProvider> _editorAnalytics;
    Injected<AnalyticsSettings> _analyticsSettings;
    Injected<IGameStaticModel> _gameStaticModel;
};

/// In a development build, its settings take the place of the installer's.
class SettingsHack : public Component {
public:
    static void Describe(Type<SettingsHack>& type);

    std::shared_ptr<AnalyticsSettings> analyticsSettings;
};

class DIAnalyticsControllerInstaller : public Installer {
public:
    static void Describe(Type<DIAnalyticsControllerInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<AnalyticsSettings> _analyticsSettings;
    std::shared_ptr<AppsFlyerSettings> _appsFlyerSettings;
    Ref<AppsFlyerCallbackReceiver> _callbackReceiver;
};

/// For the buttons of a test scene: each operation sends one example.
class TestAnalyticsController : public Component {
public:
    static void Describe(Type<TestAnalyticsController>& type);

    void SendErrorEvent();
    void SendResourceEvent();
    void SendBusinessEvent();
    void SendDesignEvent();

private:
    void OnFirstFrame() override;

    Injected<IAnalyticsProvider> _analyticsController;
};

} // namespace Velkaro::Core
