/*
 * Puts the device's notification record and service behind the game's platform-neutral interfaces.
 * AndroidGameNotification reads and writes one record directly and keeps beside it the id, the
 * channel and whether it was scheduled. AndroidNotificationsPlatform creates such objects, passes
 * their record, channel and id to the service, and forwards cancelling and dismissing to it. Only
 * objects of the first class can be scheduled through the second.
 */
#pragma once

#include "platform/notifications.h"
#include "services/notifications/game_notification.h"

namespace Velkaro::Core {

/// One record of the device's service. It keeps no subtitle, and always has a delivery time.
class AndroidGameNotification : public IGameNotification {
public:
    // Has no id until one is set or ScheduleNotification stores the one that the service returns.
    explicit AndroidGameNotification(std::string channel) : _deliveredChannel(std::move(channel)) {}
    // For a notification that comes back from the device. It starts as not scheduled, since the
    // intent does not set that flag.
    explicit AndroidGameNotification(const Platform::NotificationIntent& intent)
        : _record(intent.record), _id(intent.id), _deliveredChannel(intent.channel) {}

    std::optional<int> Id() const override { return _id; }
    void SetId(std::optional<int> id) override { _id = id; }
    std::string Title() const override { return _record.title; }
    void SetTitle(std::string title) override { _record.title = std::move(title); }
    std::string Body() const override { return _record.text; }
    void SetBody(std::string body) override { _record.text = std::move(body); }
    std::string Subtitle() const override { return {}; }
    void SetSubtitle(std::string) override {}
    std::string Data() const override { return _record.intentData; }
    void SetData(std::string data) override { _record.intentData = std::move(data); }
    // The group is the channel: ScheduleNotification sends it as such, so SetGroup before
    // scheduling picks another channel.
    std::string Group() const override { return _deliveredChannel; }
    void SetGroup(std::string group) override { _deliveredChannel = std::move(group); }
    std::optional<int> BadgeNumber() const override;
    // An empty optional is stored as NoNumber, which BadgeNumber turns back into an empty one.
    void SetBadgeNumber(std::optional<int> number) override { _record.number = number.value_or(_record.NoNumber); }
    bool ShouldAutoCancel() const override { return _record.autoCancel; }
    void SetShouldAutoCancel(bool autoCancel) override { _record.autoCancel = autoCancel; }
    std::optional<DateTime> DeliveryTime() const override { return _record.fireTime; }
    /// Throws without one.
    void SetDeliveryTime(std::optional<DateTime> time) override;
    bool Scheduled() const override { return _scheduled; }
    std::string SmallIcon() const override { return _record.smallIcon; }
    void SetSmallIcon(std::string icon) override { _record.smallIcon = std::move(icon); }
    std::string LargeIcon() const override { return _record.largeIcon; }
    void SetLargeIcon(std::string icon) override { _record.largeIcon = std::move(icon); }

    const Platform::NotificationRecord& Record() const { return _record; }
    // Called once Send has returned, so a send that throws leaves the notification unscheduled.
    void OnScheduled() { _scheduled = true; }

private:
    Platform::NotificationRecord _record;
    std::optional<int> _id;
    std::string _deliveredChannel;
    bool _scheduled = false;
};

/// Adapts the device's service, and listens to it for as long as it lives.
class AndroidNotificationsPlatform : public Object, public IGameNotificationsPlatform {
public:
    /// Registers the channels. The first is that of new notifications.
    AndroidNotificationsPlatform(Platform::ILocalNotificationService& service,
                                 const std::vector<GameNotificationChannel>& channels);

    std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(IGameNotification& notification) override;
    // For a notification still waiting for its time; one already shown is a matter for
    // DismissNotification.
    void CancelNotification(int id) override { _service.CancelScheduled(id); }
    void DismissNotification(int id) override { _service.RemoveShown(id); }
    void CancelAllScheduledNotifications() override { _service.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { _service.RemoveAllShown(); }
    std::shared_ptr<IGameNotification> GetLastNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}

private:
    // Not owned: the service must outlive this object.
    Platform::ILocalNotificationService& _service;
    // A copy of the first channel's id, so the vector given to the constructor need not be kept.
    std::string _defaultChannelId;
};

} // namespace Velkaro::Core
