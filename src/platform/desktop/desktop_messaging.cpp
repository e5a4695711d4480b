/*
 * Simulates local notifications and push messages within the running game. Send puts a
 * notification in the scheduled list, and Tick moves it to the shown list once its time has come
 * and tells the listeners. The push half keeps a token in the preferences and passes it to its
 * subscribers, on subscribing and on renewal.
 */
#include "platform/desktop/desktop_messaging.h"

#include "engine/core/error.h"
#include "engine/crypto/hashes.h"
#include "engine/storage/preferences.h"
#include "platform/desktop/desktop_settings.h"

namespace Velkaro::Platform {

namespace {

constexpr std::string_view TokenKey = "desktop_push_token";

} // namespace

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    _channels.push_back(channel.id);
}

int DesktopNotifications::Send(const NotificationRecord& record, const std::string& channel, std::optional<int> id) {
    // Without an id the next number is taken, starting at 1. With one, the notification still
    // scheduled under it is replaced.
    if (!id)
        id = ++_lastId;
    CancelScheduled(*id);
    _scheduled.push_back({*id, channel, record});
    _journal.Write("schedule", {{"name", record.title},
                                {"at", record.fireTime.Format("yyyy-MM-dd HH:mm:ss")},
                                {"badge", record.number},
                                {"data", record.intentData}});
    return *id;
}

void DesktopNotifications::CancelScheduled(int id) {
    std::erase_if(_scheduled, [id](const NotificationIntent& intent) { return intent.id == id; });
}

void DesktopNotifications::RemoveShown(int id) {
    std::erase_if(_shown, [id](const NotificationIntent& intent) { return intent.id == id; });
}

void DesktopNotifications::CancelAllScheduled() {
    // The journal gets a line only if something was scheduled.
    if (!std::exchange(_scheduled, {}).empty())
        _journal.Write("cancel all");
}

bool DesktopNotifications::AreEnabled(const std::optional<std::string>& channel) const {
    // No channel means enabled; a named one must have been registered. Registering it twice
    // changes nothing here.
    return !channel || std::ranges::count(_channels, *channel) > 0;
}

// Shows at most one notification a tick, the first due in order of scheduling, so several due at
// once spread over several ticks.
void DesktopNotifications::Tick() {
    const auto due = std::ranges::find_if(
        _scheduled, [](const NotificationIntent& intent) { return intent.record.fireTime <= DateTime::LocalNow(); });
    if (due == _scheduled.end())
        return;
    // Copied because erase invalidates the iterator. Both lists are up to date before received
    // goes out, so a handler may schedule or cancel.
    const NotificationIntent intent = *due;
    _scheduled.erase(due);
    _shown.push_back(intent);
    _journal.Write("show", {{"name", intent.record.title}});
    received.Emit(intent);
}

void DesktopPush::CheckAndFixDependencies(Action<DependencyStatus> onDone) {
    OnLaterFrame(*this, {this, [onDone] {
                             onDone(DesktopSettings::Get()->failPush ? DependencyStatus::UnavailableOther
                                                                     : DependencyStatus::Available);
                         }});
}

void DesktopPush::Subscribe(Action<const std::string&> onToken, Action<const PushMessage&> onMessage) {
    // Thrown before anything is added, so a failed call leaves no handler behind.
    if (DesktopSettings::Get()->failPush)
        throw Error("The push service is offline");
    _tokenReceived.Add(onToken);
    _messageReceived.Add(std::move(onMessage));
    OnLaterFrame(*this, {this, [this, onToken] {
                             // Whoever unsubscribed in the meantime is no longer called.
                             if (_tokenReceived.Contains(onToken))
                                 onToken(Token());
                         }});
}

void DesktopPush::Unsubscribe(const Object& owner) {
    _tokenReceived.RemoveAllOf(owner);
    _messageReceived.RemoveAllOf(owner);
}

// Makes the token on first use, so RenewToken only has to delete the key and ask again.
std::string DesktopPush::Token() const {
    if (!Preferences::HasKey(TokenKey))
        Preferences::SetString(TokenKey, NewUuid());
    return Preferences::GetString(TokenKey);
}

void DesktopPush::RenewToken() {
    Preferences::DeleteKey(TokenKey);
    _tokenReceived.Emit(Token());
}

} // namespace Velkaro::Platform
