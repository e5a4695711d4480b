/*
 * Rebuilds the slot list from nothing by walking down the visual's tree, a child before its own
 * children; the visual's root object itself is not looked at.
 */
#include "city/simulation/zones/zone_slot_controller.h"

namespace Velkaro::Kelm {

void ZoneSlotController::RefreshSlots(const Ref<SceneObject>& visual) {
    _slots.clear();
    if (visual)
        FillSlots(*visual);
}

void ZoneSlotController::FillSlots(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        if (Slot* slot = child->GetComponent<Slot>())
            _slots.emplace_back(slot);
        FillSlots(*child);
    }
}

} // namespace Velkaro::Kelm
