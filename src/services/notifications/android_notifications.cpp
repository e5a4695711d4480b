/*
 * Carries game notifications to the device's notification service and back. The constructor
 * registers the converted channels, then forwards what the service receives to
 * notificationReceived. An outgoing notification is made by CreateNotification, filled by the
 * caller and handed to ScheduleNotification, which sends its record. Incoming ones are built from
 * the service's intents.
 */
#include "services/notifications/android_notifications.h"

#include "engine/core/error.h"

namespace Velkaro::Core {

namespace {

// Styles and privacy modes go over as their numbers, so Popup arrives as importance 4 and Secret
// as visibility -1; renumbering either enum changes what the device is told.
Platform::NotificationChannel ToPlatform(const GameNotificationChannel& channel) {
    Platform::NotificationChannel converted{.id = channel.id,
                                            .name = channel.name,
                                            .description = channel.description,
                                            .importance = static_cast<int>(channel.style),
                                            .bypassDoNotDisturb = channel.highPriority,
                                            .showBadge = channel.showsBadge,
                                            .lights = channel.showLights,
                                            .vibration = channel.vibrates,
                                            .lockScreenVisibility = static_cast<int>(channel.privacy)};
    if (channel.vibrationPattern)
        converted.vibrationPattern.emplace(channel.vibrationPattern->begin(), channel.vibrationPattern->end());
    return converted;
}

} // namespace

// The record marks a missing badge with NoNumber, which must not reach callers as a count.
std::optional<int> AndroidGameNotification::BadgeNumber() const {
    return _record.number == _record.NoNumber ? std::nullopt : std::optional(_record.number);
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> time) {
    if (!time)
        throw Error("A delivery time needs a value");
    _record.fireTime = *time;
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform(Platform::ILocalNotificationService& service,
                                                           const std::vector<GameNotificationChannel>& channels)
    : _service(service), _defaultChannelId(channels.empty() ? "" : channels.front().id) {
    for (const GameNotificationChannel& channel : channels)
        service.RegisterChannel(ToPlatform(channel));
    service.received.Add({this, [this](const Platform::NotificationIntent& intent) {
                              // The notification is a temporary, so listeners must not keep a
                              // reference to it after the call.
                              notificationReceived.Emit(AndroidGameNotification(intent));
                          }});
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    return std::make_shared<AndroidGameNotification>(_defaultChannelId);
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
    auto* ours = dynamic_cast<AndroidGameNotification*>(&notification);
    if (!ours)
        throw Error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    // The current id goes along and the returned one replaces it, so scheduling the same object
    // again passes the id from the first time.
    ours->SetId(_service.Send(ours->Record(), ours->Group(), ours->Id()));
    ours->OnScheduled();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    // Builds a new object on each call, so callers have to compare ids or times, not pointers.
    const std::optional<Platform::NotificationIntent> intent = _service.OpeningIntent();
    return intent ? std::make_shared<AndroidGameNotification>(*intent) : nullptr;
}

} // namespace Velkaro::Core
