#pragma once

#include "engine/core/signal.h"
#include "engine/text/date_time.h"

#include <memory>

namespace Velkaro::Core {

/// A notification, whatever the platform. A platform drops what it cannot show.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(std::string subtitle) = 0;
    /// Comes back with a tap.
    virtual std::string Data() const = 0;
    virtual void SetData(std::string data) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> number) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool autoCancel) = 0;
    /// Local time.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> time) = 0;
    /// Whether the platform has it.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
};

using GameNotifications = std::vector<std::shared_ptr<IGameNotification>>;

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    /// Takes only what `CreateNotification` made.
    virtual void ScheduleNotification(IGameNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The one whose tap opened the app, or null.
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;

    Signal<const IGameNotification&> notificationReceived;
};

/// A notification that the manager knows of.
struct PlatformPendingNotification {
    /// Throws without one.
    explicit PlatformPendingNotification(std::shared_ptr<IGameNotification> notification);

    const std::shared_ptr<IGameNotification> notification;
    /// Whether it is scheduled again after the app has come to the front.
    bool reschedule = false;
};

using PendingNotificationList = std::vector<std::shared_ptr<PlatformPendingNotification>>;

struct GameNotificationChannel {
    // The numbers are the platform's.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    NotificationStyle style = NotificationStyle::Popup;
    bool showsBadge = true;
    bool showLights = false;
    bool vibrates = true;
    bool highPriority = false;
    PrivacyMode privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> vibrationPattern;
};

} // namespace Velkaro::Core
