/*
 * Keeps one signal of listeners per event name and calls them at once, inside Publish, on the
 * publisher's thread. Subscribing creates the entry for a name, and both ways of unsubscribing
 * erase it when its last listener goes, so names without listeners do not pile up. Publishing logs
 * first, then works on a copy of the signal.
 */
#include "survival/world/events/events_service.h"

#include "engine/core/class_name.h"
#include "engine/core/log.h"

#include <typeindex>
#include <unordered_map>

namespace Velkaro::Drovane {
namespace {

/// Every event is logged as it is published, so the class name of each kind of payload is worked out once.
std::string_view PayloadText(const std::any& payload) {
    if (!payload.has_value())
        return {};
    // The returned view points into the payload itself, so it is valid only while the payload
    // lives.
    if (const auto* text = std::any_cast<std::string>(&payload))
        return *text;
    // One table per thread, so no lock is needed. Map nodes stay in place when the table grows,
    // which keeps the returned views valid.
    thread_local std::unordered_map<std::type_index, std::string> names;
    const auto [found, isNew] = names.try_emplace(payload.type());
    if (isNew)
        found->second = ClassName(payload.type());
    return found->second;
}

} // namespace

void EventsService::Subscribe(const std::string& eventName, Listener listener) {
    // Checked before the lookup, since operator[] would otherwise create an entry for an empty
    // listener.
    if (listener)
        _eventListeners[eventName].AddOnce(std::move(listener));
}

void EventsService::Unsubscribe(const std::string& eventName, const Listener& listener) {
    const auto found = _eventListeners.find(eventName);
    if (found == _eventListeners.end())
        return;
    found->second.Remove(listener);
    if (found->second.IsEmpty())
        _eventListeners.erase(found);
}

void EventsService::UnsubscribeAll(const Object& owner) {
    for (auto entry = _eventListeners.begin(); entry != _eventListeners.end();) {
        entry->second.RemoveAllOf(owner);
        // erase returns the next entry, which lets the walk go on after a removal.
        entry = entry->second.IsEmpty() ? _eventListeners.erase(entry) : std::next(entry);
    }
}

bool EventsService::HasListeners(const std::string& eventName) const {
    const auto found = _eventListeners.find(eventName);
    return found != _eventListeners.end() && !found->second.IsEmpty();
}

void EventsService::Publish(const std::string& eventName, const std::any& payload) {
    // Logged before the lookup, so events that nobody listens to show up too.
    Log::Message("#Events# Publishing event {} with extra data: {}", eventName, PayloadText(payload));
    const auto found = _eventListeners.find(eventName);
    if (found == _eventListeners.end())
        return;
    // A copy, so that a listener may end the name's last subscription, and with it this entry.
    const Signal<const std::any&> listeners = found->second;
    listeners.ForEach([&](const Listener& listener) {
        try {
            listener(payload);
        } catch (const std::exception& error) {
            Log::Error("Error procesando evento '{}': {}", eventName, error.what());
            Log::Exception(error);
        }
    });
}

} // namespace Velkaro::Drovane
