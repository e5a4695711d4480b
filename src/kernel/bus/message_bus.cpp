/*
 * Keeps the handlers in a table by event type and delivers each event to the list for its exact
 * type. The controller passes an event through its own global bus first and then through the local
 * one, while its plain subscriptions go to the local bus alone.
 */
#include "kernel/bus/message_bus.h"

namespace Velkaro::Core {

// Removing the last handler leaves an empty list behind, so the table's size would count too many
// types.
int MessageBus::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_handlers, [](const auto& entry) { return !entry.second.IsEmpty(); }));
}

void MessageBus::Dispose() {
    Clear();
    _disposed = true;
}

void MessageBus::Add(std::type_index type, BusHandler handler) {
    if (!_disposed)
        _handlers[type].Add(std::move(handler));
}

void MessageBus::Remove(std::type_index type, const BusHandler& handler) {
    if (const auto entry = _handlers.find(type); entry != _handlers.end())
        entry->second.Remove(handler);
}

void MessageBus::Deliver(std::type_index type, const void* event) {
    const auto entry = _handlers.find(type);
    if (entry == _handlers.end())
        return;

    // A handler may unload the scene that this bus belongs to.
    const Ref<MessageBus> self = this;
    entry->second.ForEach([&](const BusHandler& handler) {
        try {
            handler(event);
        } catch (...) {
            // `self` is empty if the handler destroyed the bus before it threw; the table is then
            // gone too.
            if (self)
                Remove(type, handler);
        }
    });
}

bool MessageBus::HasHandlers(std::type_index type) const {
    const auto entry = _handlers.find(type);
    return entry != _handlers.end() && !entry->second.IsEmpty();
}

void MessageBusController::ClearLocalBus() {
    if (_localBus)
        _localBus->Dispose();
}

void MessageBusController::Dispose() {
    _globalBus.Dispose();
    ClearLocalBus();
}

void MessageBusController::Add(std::type_index type, BusHandler handler) {
    if (_localBus)
        _localBus->Add(type, std::move(handler));
}

void MessageBusController::Remove(std::type_index type, const BusHandler& handler) {
    if (_localBus)
        _localBus->Remove(type, handler);
}

void MessageBusController::Deliver(std::type_index type, const void* event) {
    // Copied first, because a global handler may destroy this controller, after which its members
    // can't be read.
    const Ref<IMessageBus> localBus = _localBus;
    GlobalBus().Deliver(type, event);
    if (localBus)
        localBus->Deliver(type, event);
}

} // namespace Velkaro::Core
