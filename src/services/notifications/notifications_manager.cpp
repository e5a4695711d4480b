/*
 * Keeps _pending in step with the platform as the app moves between front and back. Under Queue, a
 * timed notification waits in _pending until focus is lost; HandOverQueue then passes it to the
 * platform, and the serializer stores the entries worth restoring. Regaining focus rebuilds
 * _pending from what was stored. In between, Tick takes out entries whose time has passed, and the
 * platform's callback takes out delivered ones. Initialize has to come first, since it creates the
 * platform that the rest works on.
 */
#include "services/notifications/notifications_manager.h"

#include "engine/core/error.h"
#include "engine/crypto/hashes.h"
#include "engine/storage/files.h"
#include "services/notifications/android_notifications.h"

namespace Velkaro::Core {

namespace {

bool IsDueBefore(const PlatformPendingNotification& pending, DateTime limit) {
    const std::optional<DateTime> time = pending.notification->DeliveryTime();
    return time && *time < limit;
}

} // namespace

PlatformPendingNotification::PlatformPendingNotification(std::shared_ptr<IGameNotification> wrapped)
    : notification(std::move(wrapped)) {
    if (!notification)
        throw Error("A pending entry needs a notification");
}

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (Initialized())
        throw Error("NotificationsManager already initialized.");
    _platform = std::make_unique<AndroidNotificationsPlatform>(_service, channels);
    _platform->notificationReceived.Add({this, &GameNotificationsManager::OnNotificationReceived});
    if (!_serializer)
        _serializer = std::make_unique<DefaultSerializer>(Files::DataFolder() / DefaultFilename);
    // Comes last because it uses both the platform and the serializer; a custom serializer has to
    // be set before Initialize to be read here.
    OnForegrounding();
}

void GameNotificationsManager::Shutdown() {
    _platform.reset();
    _inForeground = false;
}

IGameNotificationsPlatform& GameNotificationsManager::RequirePlatform() {
    if (!Initialized())
        throw Error("Must call Initialize() first.");
    return *_platform;
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    return RequirePlatform().CreateNotification();
}

std::shared_ptr<PlatformPendingNotification>
GameNotificationsManager::ScheduleNotification(std::shared_ptr<IGameNotification> notification) {
    IGameNotificationsPlatform& platform = RequirePlatform();
    if (!notification)
        return nullptr;
    // Only a timed notification under Queue waits here. It still gets an id at once, so that
    // CancelNotification can find it before the platform has seen it.
    if (!Has(Queue) || !notification->DeliveryTime())
        platform.ScheduleNotification(*notification);
    else if (!notification->Id())
        notification->SetId(NewId());
    return _pending.emplace_back(std::make_shared<PlatformPendingNotification>(std::move(notification)));
}

int GameNotificationsManager::NewId() const {
    constexpr std::uint32_t NonNegative = 0x7FFF'FFFF;
    // Two ids drawn in the same millisecond start from the same checksum, and the loop steps on
    // until no pending entry has the number. The mask clears the sign bit: 0xFFFFFFFF gives
    // 0x7FFFFFFF, and if that is taken the unsigned counter wraps to 0 and gives id 0.
    for (std::uint32_t candidate = Crc32(DateTime::LocalNow().Format("yyMMddHHmmssfff"));; ++candidate) {
        const auto id = static_cast<int>(candidate & NonNegative);
        if (std::ranges::none_of(_pending, [id](const auto& pending) { return pending->notification->Id() == id; }))
            return id;
    }
}

void GameNotificationsManager::CancelNotification(int id) {
    RequirePlatform().CancelNotification(id);
    TakePending(id);
}

void GameNotificationsManager::CancelAllNotifications() {
    RequirePlatform().CancelAllScheduledNotifications();
    _pending.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
    RequirePlatform().DismissNotification(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    RequirePlatform().DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> GameNotificationsManager::GetLastNotification() {
    return RequirePlatform().GetLastNotification();
}

std::shared_ptr<PlatformPendingNotification> GameNotificationsManager::TakePending(std::optional<int> id) {
    const auto found =
        std::ranges::find_if(_pending, [id](const auto& pending) { return pending->notification->Id() == id; });
    if (found == _pending.end())
        return nullptr;
    // Copied before the erase, which invalidates the iterator and drops the list's own reference.
    const auto taken = *found;
    _pending.erase(found);
    return taken;
}

void GameNotificationsManager::OnFocusChanged(bool hasFocus) {
    if (!Initialized())
        return;
    _inForeground = hasFocus;
    if (hasFocus)
        OnForegrounding();
    else
        OnBackgrounding();
}

void GameNotificationsManager::OnForegrounding() {
    _pending.clear();
    _platform->OnForeground();
    GameNotifications stored = _serializer->Deserialize(*_platform);
    // An empty delivery time compares as less than a real one, so entries without a time are
    // dropped along with those whose time has passed.
    std::erase_if(stored,
                  [](const auto& notification) { return notification->DeliveryTime() <= DateTime::LocalNow(); });

    if (!Has(ClearOnForegrounding)) {
        for (const auto& notification : stored)
            _pending.push_back(std::make_shared<PlatformPendingNotification>(notification));
        return;
    }
    _platform->CancelAllScheduledNotifications();
    // The mark is set anew, as ShouldStore would otherwise leave these entries out the next time
    // the app leaves.
    if (Has(RescheduleAfterClearing))
        for (const auto& notification : stored)
            ScheduleNotification(notification)->reschedule = true;
}

void GameNotificationsManager::OnBackgrounding() {
    _platform->OnBackground();
    // Has to run before the filter below, since ShouldStore keeps only what is already scheduled.
    if (Has(Queue))
        HandOverQueue();
    PendingNotificationList kept = _pending;
    std::erase_if(kept, [this](const auto& pending) { return !ShouldStore(*pending); });
    _serializer->Serialize(kept);
}

void GameNotificationsManager::HandOverQueue() {
    const DateTime earliest = DateTime::LocalNow().AddSeconds(MinimumNotificationTime);
    // Leaving at 12:00:00 drops an unsent entry due at 12:00:01 but keeps one due at 12:00:02.
    std::erase_if(_pending, [&](const auto& pending) {
        return !pending->notification->Scheduled() && IsDueBefore(*pending, earliest);
    });

    // One entry with a badge number of its own turns automatic numbering off for the whole queue.
    const bool autoBadging = std::ranges::none_of(
        _pending, [](const auto& pending) { return pending->notification->BadgeNumber().has_value(); });
    if (autoBadging)
        NumberBadges();
    for (auto pending = _pending.rbegin(); pending != _pending.rend(); ++pending)
        if (IGameNotification& notification = *(*pending)->notification; !notification.Scheduled())
            _platform->ScheduleNotification(notification);
    // Left in place, the generated numbers would look like the caller's own in a later hand-over
    // and turn the numbering off.
    if (autoBadging)
        for (const auto& pending : _pending)
            pending->notification->SetBadgeNumber(std::nullopt);
}

void GameNotificationsManager::NumberBadges() {
    // Timed entries come first, by time, then the untimed ones. With unsent entries at 10:00,
    // without a time and at 09:00, the last gets 1, the first gets 2 and the untimed one gets no
    // number.
    std::ranges::stable_sort(_pending, {}, [](const auto& pending) {
        const std::optional<DateTime> time = pending->notification->DeliveryTime();
        return std::pair(!time, time.value_or(DateTime()));
    });
    int number = 0;
    for (const auto& pending : _pending)
        if (pending->notification->DeliveryTime() && !pending->notification->Scheduled())
            pending->notification->SetBadgeNumber(++number);
}

bool GameNotificationsManager::ShouldStore(const PlatformPendingNotification& pending) const {
    if (!pending.notification->Scheduled() || !pending.notification->DeliveryTime())
        return false;
    // QueueAndClear is 3 and lacks the bit 4, so in that mode nothing is stored.
    return !Has(ClearOnForegrounding) || (Has(RescheduleAfterClearing) && pending.reschedule);
}

void GameNotificationsManager::Tick() {
    if (_pending.empty() || !Has(Queue))
        return;
    const DateTime now = DateTime::LocalNow();
    // Collected first, because a handler of the signal may schedule or cancel and so change
    // _pending during the walk. Each entry has left the list before its signal goes out.
    PendingNotificationList expired;
    std::copy_if(_pending.rbegin(), _pending.rend(), std::back_inserter(expired),
                 [&](const auto& pending) { return IsDueBefore(*pending, now); });
    for (const auto& pending : expired) {
        std::erase(_pending, pending);
        localNotificationExpired.Emit(*pending);
    }
}

void GameNotificationsManager::OnNotificationReceived(const IGameNotification& notification) {
    if (!_inForeground)
        return;
    if (const auto delivered = TakePending(notification.Id()))
        localNotificationDelivered.Emit(*delivered);
}

} // namespace Velkaro::Core
