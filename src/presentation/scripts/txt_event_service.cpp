/*
 * Relays named events to current listeners and remembers each name for those who ask later.
 */
#include "presentation/scripts/txt_event_service.h"

namespace Velkaro::Core {

void TxtEventService::AddListener(ITxtEventReceiver& receiver) {
    _listeners.Add(&receiver);
}

void TxtEventService::RemoveListener(ITxtEventReceiver& receiver) {
    _listeners.Remove(&receiver);
}

void TxtEventService::SendEvent(std::string_view eventName) {
    // Recorded first, so a listener asking `HasBeenFired` within `OnEvent` gets true.
    _eventHistory.emplace(eventName);
    _listeners.Notify(&ITxtEventReceiver::OnEvent, eventName);
}

bool TxtEventService::HasBeenFired(std::string_view eventName) const {
    return _eventHistory.contains(eventName);
}

} // namespace Velkaro::Core
