#pragma once

#include "engine/scene/installer.h"
#include "services/notifications/notifications_manager.h"
#include "services/push/push_registration.h"

namespace Velkaro::Core {

class IAnalyticsProvider;
class LocalPushNotificationGenerator;
class UserModel;

/// A reminder some days after the player has left. Its keys are of the sheet "NATIVE".
struct PlayNotification {
    static void Describe(Type<PlayNotification>& type);

    /// Minutes, in a development build.
    int daysWithoutPlaying = 0;
    std::string titleKey;
    std::string tickerKey;
    std::string trackingType;
};

/// A reminder at a local hour, some days after the first session.
struct WakeUpNotification {
    static void Describe(Type<WakeUpNotification>& type);

    int daysFromRegister = 0;
    int hour = 0;
    std::string titleKey;
    std::string tickerKey;
    std::string trackingType;
};

/// All that a notification can show.
struct NotificationArgs {
    std::string title;
    std::string subTitle;
    std::string tickerText;
    std::string trackingType;
    DateTime date;
    int badgeNumber = 0;
    /// Red, green, blue and alpha.
    std::array<std::uint8_t, 4> notificationColor{};
};

/// Schedules the reminders when the player leaves the app, cancels them when they are back, and reports a tap on one.
class LocalPushNotificationApi : public Component {
public:
    static void Describe(Type<LocalPushNotificationApi>& type);

    /// Null before the first frame.
    GameNotificationsManager* Manager() const { return _manager.get(); }
    void SubscribeNotificationGenerator(LocalPushNotificationGenerator& generator);
    void UnsubscribeNotificationGenerator(LocalPushNotificationGenerator& generator);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
    void OnDestroy() override;

    void RefreshNotifications(bool hasFocus);
    void SendNotifications();
    void SendPlayNotifications();
    void SendWakeUpNotifications();
    void Send(const std::string& title, const std::string& subtitle, DateTime time, const std::string& trackingType);
    void CancelNotifications();
    void ReportTappedNotification();

    std::string _iconSmall = "icon_small";
    std::string _iconLarge = "icon_large";
    std::vector<PlayNotification> _playNotifications;
    std::vector<WakeUpNotification> _wakeUpNotifications;

    Injected<Container> _container;
    Injected<Platform::ILocalNotificationService> _service;
    Injected<UserModel> _userModel;
    Injected<IAnalyticsProvider> _analyticsProvider;

    std::unique_ptr<GameNotificationsManager> _manager;
    std::shared_ptr<PushRegistration> _pushRegistration;
    std::vector<Ref<LocalPushNotificationGenerator>> _generators;
    /// The device goes on naming it for as long as the app runs.
    std::shared_ptr<IGameNotification> _lastTapped;
    bool _notificationsSent = false;
};

/// A scene can send its game events here. None of them, "Notification" included, has anything to show in the game.
class UINotificationController : public Component {
public:
    static void Describe(Type<UINotificationController>& type);

    void OnGameEvent(std::string_view /*gameEvent*/) {}
};

class LocalPushInstaller : public Installer {
public:
    static void Describe(Type<LocalPushInstaller>& type);

    void InstallBindings(Container& container) override { container.BindInstance(_localPush); }

private:
    Ref<LocalPushNotificationApi> _localPush;
};

} // namespace Velkaro::Core
