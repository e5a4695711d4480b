#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Kelm {

/// Marks a point of a zone's visual that walkers may go to.
class Slot : public Component {};

/// The slots of the visual that a zone shows.
class ZoneSlotController {
public:
    const std::vector<Ref<Slot>>& GetCurrentSlots() const { return _slots; }
    /// Takes those below `visual`, active or not; none for no visual.
    void RefreshSlots(const Ref<SceneObject>& visual);

private:
    void FillSlots(const SceneObject& parent);

    std::vector<Ref<Slot>> _slots;
};

} // namespace Velkaro::Kelm
