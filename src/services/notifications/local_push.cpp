/*
 * Schedules local reminders when the player leaves the app, withdraws them on return and reports a
 * tapped one to analytics. OnFirstFrame creates the manager that the rest depends on; focus
 * changes and quitting then go through RefreshNotifications, where _notificationsSent keeps
 * repeated events from sending or cancelling twice. Play reminders, wake-up reminders and those of
 * the subscribed generators end in Send, which puts the tracking type into the notification's
 * data. ReportTappedNotification reads it back from there.
 */
#include "services/notifications/local_push.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "kernel/analytics/analytics_provider.h"
#include "model/user_model.h"
#include "services/notifications/notification_generator.h"

namespace Velkaro::Core {

namespace {

constexpr const char* TRACKING_ID = "TrackingType";

std::string Text(const std::string& key) {
    return Localization::Get(key, "NATIVE");
}

/// Empty for data that is not ours.
std::string TrackingTypeOf(const IGameNotification& notification) {
    // The data of a tapped notification may lack the key or not be JSON, and then there is nothing
    // to track. For {"TrackingType":"day3"}, the form that Send writes, the result is day3.
    try {
        return Json::Parse(notification.Data()).At(TRACKING_ID).AsText();
    } catch (const Error&) {
        return {};
    }
}

} // namespace

void PlayNotification::Describe(Type<PlayNotification>& type) {
    type.Field<&PlayNotification::daysWithoutPlaying>("daysWithoutPlaying");
    type.Field<&PlayNotification::titleKey>("titleKey");
    type.Field<&PlayNotification::tickerKey>("tickerKey");
    type.Field<&PlayNotification::trackingType>("trackingType");
}

void WakeUpNotification::Describe(Type<WakeUpNotification>& type) {
    type.Field<&WakeUpNotification::daysFromRegister>("daysFromRegister");
    type.Field<&WakeUpNotification::hour>("hour");
    type.Field<&WakeUpNotification::titleKey>("titleKey");
    type.Field<&WakeUpNotification::tickerKey>("tickerKey");
    type.Field<&WakeUpNotification::trackingType>("trackingType");
}

void LocalPushNotificationApi::Describe(Type<LocalPushNotificationApi>& type) {
    type.Field<&LocalPushNotificationApi::_iconSmall>("iconSmall");
    type.Field<&LocalPushNotificationApi::_iconLarge>("iconLarge");
    type.Field<&LocalPushNotificationApi::_playNotifications>("playNotifications");
    type.Field<&LocalPushNotificationApi::_wakeUpNotifications>("wakeUpNotifications");
    type.Inject<&LocalPushNotificationApi::_container>();
    type.Inject<&LocalPushNotificationApi::_service>();
    type.Inject<&LocalPushNotificationApi::_userModel>();
    type.Inject<&LocalPushNotificationApi::_analyticsProvider>();
}

// Does not look for duplicates: a generator subscribed twice would be asked twice.
// LocalPushNotificationGenerator prevents that with its own flag.
void LocalPushNotificationApi::SubscribeNotificationGenerator(LocalPushNotificationGenerator& generator) {
    Log::Message("#LocalPush# Registering notifications generator {}", generator.Name());
    std::erase_if(_generators, [](const auto& other) { return !other; });
    _generators.emplace_back(&generator);
}

void LocalPushNotificationApi::UnsubscribeNotificationGenerator(LocalPushNotificationGenerator& generator) {
    Log::Message("#LocalPush# Unregistering notifications generator {}", generator.Name());
    if (const auto found = std::find(_generators.begin(), _generators.end(), &generator); found != _generators.end())
        _generators.erase(found);
}

void LocalPushNotificationApi::OnFirstFrame() {
    _manager = std::make_unique<GameNotificationsManager>(*_service);
    _manager->Initialize({{"DEFAULT", "Default Game Channel", "Generic notifications"}});
    ReportTappedNotification();
    _pushRegistration = _container->Create<PushRegistration>("#LocalPush firebase#");
    _pushRegistration->StartAtLogin();
    // Reminders from an earlier run may still be waiting. _notificationsSent starts as false, so
    // RefreshNotifications would not remove them.
    CancelNotifications();
}

void LocalPushNotificationApi::OnUpdate() {
    if (_manager)
        _manager->Tick();
}

void LocalPushNotificationApi::OnFocus(bool hasFocus) {
    if (!_manager)
        return;
    // Runs on losing focus too; _lastTapped keeps the same tap from being reported again.
    ReportTappedNotification();
    RefreshNotifications(hasFocus);
}

void LocalPushNotificationApi::OnQuit() {
    if (_manager)
        RefreshNotifications(false);
}

void LocalPushNotificationApi::OnDestroy() {
    // _manager is already null while Shutdown runs, and the manager itself is destroyed at the end
    // of the statement.
    if (_manager)
        std::exchange(_manager, nullptr)->Shutdown();
    _pushRegistration.reset();
}

void LocalPushNotificationApi::RefreshNotifications(bool hasFocus) {
    Log::Message("#LocalPush# RefreshNotifications");
    // Losing focus and then quitting passes false twice: the first call sends, the second finds
    // wereSent true and does nothing. The next true cancels and clears the flag.
    const bool wereSent = std::exchange(_notificationsSent, !hasFocus);
    if (!hasFocus && !wereSent)
        SendNotifications();
    else if (hasFocus && wereSent)
        CancelNotifications();
    _manager->OnFocusChanged(hasFocus);
}

void LocalPushNotificationApi::SendNotifications() {
    Log::Message("#LocalPush# SendNotifications");
    SendPlayNotifications();
    SendWakeUpNotifications();
    // Loops over a copy, since a generator that subscribes or unsubscribes one while being asked
    // would otherwise invalidate the iteration. One destroyed meanwhile leaves an empty reference,
    // which is skipped.
    for (const Ref<LocalPushNotificationGenerator>& generator : std::vector(_generators)) {
        if (!generator)
            continue;
        // One that fails must not cost the others their reminders.
        Guarded([&] {
            for (const PendingNotification& pending : generator->GenerateNotifications())
                Send(pending.title, pending.subTitle, pending.date, pending.trackingType);
        });
    }
}

void LocalPushNotificationApi::SendPlayNotifications() {
    const DateTime now = DateTime::LocalNow();
    for (const PlayNotification& play : _playNotifications) {
        const int wait = play.daysWithoutPlaying;
        Log::Message("#LocalPush# Creating pending notification with title {} subtitle ", Text(play.titleKey));
        // A wait of 3 from Monday 18:30 gives Thursday 18:30, or 18:33 the same day in a
        // development build. The night is not avoided here, as it is for PendingNotification.
        Send(Text(play.titleKey), Text(play.tickerKey),
             Runtime::Current().IsDevelopment() ? now.AddMinutes(wait) : now.AddDays(wait), play.trackingType);
    }
}

void LocalPushNotificationApi::SendWakeUpNotifications() {
    if (_userModel->first_session <= 0)
        return;
    // The zone offset has to be added before Date drops the time of day. A session at 22:30 UTC in
    // a zone two hours ahead is 00:30 local time, so the first day is the following one.
    const DateTime firstDay =
        DateTime::FromUnixSeconds(_userModel->first_session).AddSeconds(Time::ZoneOffsetSeconds()).Date();
    for (const WakeUpNotification& wakeUp : _wakeUpNotifications) {
        // With a first day on Tuesday, daysFromRegister 1 and hour 18 give Wednesday 18:00. A time
        // that has passed, or is exactly now, is skipped.
        const DateTime time = firstDay.AddDays(wakeUp.daysFromRegister).AddHours(wakeUp.hour);
        if (time <= DateTime::LocalNow())
            continue;
        Log::Message("#LocalPush# Creating pending notification with title {}", Text(wakeUp.titleKey));
        Send(Text(wakeUp.titleKey), Text(wakeUp.tickerKey), time, wakeUp.trackingType);
    }
}

void LocalPushNotificationApi::Send(const std::string& title, const std::string& subtitle, DateTime time,
                                    const std::string& trackingType) {
    const std::shared_ptr<IGameNotification> notification = _manager->CreateNotification();
    notification->SetTitle(title);
    notification->SetSubtitle(subtitle);
    notification->SetDeliveryTime(time);
    notification->SetData(Json::MakeObject({{TRACKING_ID, trackingType}}).Dump());
    notification->SetSmallIcon(_iconSmall);
    notification->SetLargeIcon(_iconLarge);

    Log::Message("#LocalPush# Scheduling notification with title {} to be shown at {}", title, time.Format("HH:mm:ss"));
    // Comes after the setters, so that the filled notification is what gets scheduled, and before
    // the log line that reads its id; -1 there means that it has none.
    _manager->ScheduleNotification(notification);
    Log::Message("#LocalPush# Sending notification with title {} subtitle {}. Assigned ID: {}", title,
                 notification->Subtitle(), notification->Id().value_or(-1));
}

void LocalPushNotificationApi::CancelNotifications() {
    Log::Message("#LocalPush# Canceling previous scheduled notifications.");
    _manager->CancelAllNotifications();
    _manager->DismissAllNotifications();
}

void LocalPushNotificationApi::ReportTappedNotification() {
    const std::shared_ptr<IGameNotification> tapped = _manager->GetLastNotification();
    // The platform may build a new object for the same tap, so id and delivery time are compared
    // instead of pointers. With _lastTapped still null, the tap counts as new.
    if (!tapped ||
        (_lastTapped && _lastTapped->Id() == tapped->Id() && _lastTapped->DeliveryTime() == tapped->DeliveryTime()))
        return;
    _lastTapped = tapped;
    Log::Message("#LocalPush# Clicked en notification {} | {}", tapped->Title(), tapped->Data());
    // A tap without a tracking type sends no event, yet it has been remembered above and is not
    // examined again.
    if (std::string trackingType = TrackingTypeOf(*tapped); !trackingType.empty())
        _analyticsProvider->SendEvent(DesignEvent(std::move(trackingType), {}, {"NOTIFICATION_CLICK"}));
}

void UINotificationController::Describe(Type<UINotificationController>& type) {
    type.Operation<&UINotificationController::OnGameEvent>("OnGameEvent");
}

void LocalPushInstaller::Describe(Type<LocalPushInstaller>& type) {
    type.Field<&LocalPushInstaller::_localPush>("localPush");
}

} // namespace Velkaro::Core
