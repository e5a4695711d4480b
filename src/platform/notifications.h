#pragma once

#include "engine/core/signal.h"
#include "engine/text/date_time.h"

namespace Velkaro::Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool bypassDoNotDisturb = false;
    bool showBadge = false;
    bool lights = false;
    bool vibration = false;
    std::optional<std::vector<std::int64_t>> vibrationPattern;
    /// -1 secret, 0 private, 1 public.
    int lockScreenVisibility = 0;
};

struct NotificationRecord {
    static constexpr int NoNumber = -1;

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    DateTime fireTime;
    /// The badge on the app's icon.
    int number = NoNumber;
    bool autoCancel = false;
    std::string intentData;
};

struct NotificationIntent {
    int id = 0;
    std::string channel;
    NotificationRecord record;
};

/// Notifications that the device shows at a set time, also while the app is closed.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a notification with that id. Without one it picks an id; either way it returns it.
    virtual int Send(const NotificationRecord& record, const std::string& channel, std::optional<int> id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void RemoveShown(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveAllShown() = 0;
    /// The notification that was last tapped to open the app.
    virtual std::optional<NotificationIntent> OpeningIntent() const = 0;
    /// Whether the player lets the app, or else this one of its channels, notify them.
    virtual bool AreEnabled(const std::optional<std::string>& channel) const = 0;

    /// One has come due while the app runs.
    Signal<const NotificationIntent&> received;
};

} // namespace Velkaro::Platform
