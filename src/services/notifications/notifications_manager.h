#pragma once

#include "platform/notifications.h"
#include "services/notifications/notification_file.h"

namespace Velkaro::Core {

/// Queues notifications while the app is in front, and numbers their badges and hands them to the platform when it
/// leaves. Coming back cancels them all, and queues again those that were marked `reschedule`.
class GameNotificationsManager : public Object {
public:
    enum OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        RescheduleAfterClearing = 4,
        QueueAndClear = 3,
        QueueClearAndReschedule = 7
    };

    static constexpr std::string_view DefaultFilename = "notifications.bin";
    /// A notification that is due within this many seconds of leaving is dropped.
    static constexpr double MinimumNotificationTime = 2;

    explicit GameNotificationsManager(Platform::ILocalNotificationService& service,
                                      OperatingMode mode = QueueClearAndReschedule)
        : _service(service), _mode(mode) {}

    void Initialize(const std::vector<GameNotificationChannel>& channels);
    bool Initialized() const { return _platform != nullptr; }
    void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) {
        _serializer = std::move(serializer);
    }
    const PendingNotificationList& PendingNotifications() const { return _pending; }

    // These throw before `Initialize`.
    std::shared_ptr<IGameNotification> CreateNotification();
    /// Null for null.
    std::shared_ptr<PlatformPendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification> notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    std::shared_ptr<IGameNotification> GetLastNotification();

    void OnFocusChanged(bool hasFocus);
    void Tick();
    void Shutdown();

    Signal<const PlatformPendingNotification&> localNotificationDelivered;
    /// Its time passed while it was still queued.
    Signal<const PlatformPendingNotification&> localNotificationExpired;

private:
    bool Has(OperatingMode flag) const { return (_mode & flag) != 0; }
    IGameNotificationsPlatform& RequirePlatform();
    /// Removes the first pending notification with that id, and gives it or null.
    std::shared_ptr<PlatformPendingNotification> TakePending(std::optional<int> id);
    int NewId() const;
    void OnForegrounding();
    void OnBackgrounding();
    void HandOverQueue();
    void NumberBadges();
    bool ShouldStore(const PlatformPendingNotification& pending) const;
    void OnNotificationReceived(const IGameNotification& notification);

    Platform::ILocalNotificationService& _service;
    OperatingMode _mode;
    std::unique_ptr<IGameNotificationsPlatform> _platform;
    std::unique_ptr<IPendingNotificationsSerializer> _serializer;
    PendingNotificationList _pending;
    bool _inForeground = true;
};

} // namespace Velkaro::Core
