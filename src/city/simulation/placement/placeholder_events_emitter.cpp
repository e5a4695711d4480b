/*
 * Passes on a move of the ghost: the placement menu is refreshed first, then the sound is played,
 * then the observers are told.
 */
#include "city/simulation/placement/placeholder_events_emitter.h"

#include "city/screens/kit/ui_system.h"
#include "city/screens/placement/placeholder_menu.h"
#include "engine/reflect/type.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Kelm {

void PlaceholderEventsEmitter::Describe(Type<PlaceholderEventsEmitter>& type) {
    type.Inject<&PlaceholderEventsEmitter::_soundService>();
    type.Inject<&PlaceholderEventsEmitter::_uiSystem>();
}

void PlaceholderEventsEmitter::OnPlaceholderMoved(const std::string& currentZoneId, Vec2Int gridPosition) {
    // The menu may be null or hidden; then just its refresh is left out.
    if (const Ref<PlaceholderMenu> menu = _uiSystem->placeholderMenu; menu && menu->IsVisible())
        menu->Refresh();
    _soundService->PlaySound("placeholder_moved");
    _observers.Notify(&IPlaceholderObserver::OnPlaceholderMoved, currentZoneId, gridPosition);
}

} // namespace Velkaro::Kelm
