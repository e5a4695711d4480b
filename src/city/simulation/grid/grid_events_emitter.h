#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"
#include "presentation/fwd.h"
#include "server/fwd.h"

namespace Velkaro::Kelm {

class CellController;

class FlyingRewardsService;
class GridSystem;
class PlaceholderSystem;
class SelectSystem;
class UISystem;

/// Decides what a click on a cell does, and tells the scripts of it.
class GridEventsEmitter : public Core::Singleton<GridEventsEmitter> {
public:
    static void Describe(Type<GridEventsEmitter>& type);

    static constexpr std::string_view CELL_CLICKED_TXT_EVENT = "CELL_CLICK_{0}_{1}";

    void OnCellClicked(Vec2Int index);
    /// A tutorial may allow only one cell, or only the zones of one template.
    bool CanBeClicked(const CellController& cell) const;
    void GiveZoneProsperity(const CellController& cell);
    void OnZoneAddedToCell(KelmZoneController& zone, CellController& cell);

private:
    Injected<Core::ISaveService> _saveService;
    Injected<Core::ITxtEventService> _txtEventService;
    Injected<Core::ISoundService> _soundService;
    Injected<GridSystem> _gridSystem;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<UISystem> _uiSystem;
    Injected<SelectSystem> _selectSystem;
    Injected<FlyingRewardsService> _flyingRewardsService;
};

} // namespace Velkaro::Kelm
