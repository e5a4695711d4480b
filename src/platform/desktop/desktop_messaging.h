#pragma once

#include "engine/container/container.h"
#include "platform/desktop/journal.h"
#include "platform/notifications.h"
#include "platform/push.h"

namespace Velkaro::Platform {

/// Shows nothing: it keeps the notifications of this run, and writes them in its journal.
class DesktopNotifications : public ILocalNotificationService, public ITickable {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const NotificationRecord& record, const std::string& channel, std::optional<int> id) override;
    void CancelScheduled(int id) override;
    void RemoveShown(int id) override;
    void CancelAllScheduled() override;
    void RemoveAllShown() override { _shown.clear(); }
    std::optional<NotificationIntent> OpeningIntent() const override { return _tapped; }
    bool AreEnabled(const std::optional<std::string>& channel) const override;
    void Tick() override;

    const std::vector<NotificationIntent>& Scheduled() const { return _scheduled; }
    const std::vector<NotificationIntent>& Shown() const { return _shown; }
    /// As if the player had opened the app with it.
    void Tap(NotificationIntent notification) { _tapped = std::move(notification); }

private:
    Journal _journal{"notifications"};
    std::vector<std::string> _channels;
    std::vector<NotificationIntent> _scheduled;
    std::vector<NotificationIntent> _shown;
    std::optional<NotificationIntent> _tapped;
    int _lastId = 0;
};

/// Gives this installation a token. No message comes unless one is handed in.
class DesktopPush : public Object, public IPushService {
public:
    void CheckAndFixDependencies(Action<DependencyStatus> onDone) override;
    void Subscribe(Action<const std::string&> onToken, Action<const PushMessage&> onMessage) override;
    void Unsubscribe(const Object& owner) override;

    std::string Token() const;
    /// As the service does now and then.
    void RenewToken();
    void Receive(const PushMessage& message) const { _messageReceived.Emit(message); }

private:
    Signal<const std::string&> _tokenReceived;
    Signal<const PushMessage&> _messageReceived;
};

} // namespace Velkaro::Platform
