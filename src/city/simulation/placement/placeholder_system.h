#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class CellController;
class PlaceholderController;

class GridSystem;
class GridUseCases;
class PlaceholderEventsEmitter;

/// The state of a placement: which zone is added or moved, and the cell that its ghost stands on.
class PlaceholderSystem : public Core::Singleton<PlaceholderSystem> {
public:
    static void Describe(Type<PlaceholderSystem>& type);

    /// From `ShowPlaceholder` to `FinishOperation`.
    bool IsActive() const;
    bool IsMoveOperation() const { return _isMoveOperation; }
    /// Empty when idle.
    const std::string& CurrentZoneTemplateId() const { return _currentZoneTemplateId; }
    /// Empty unless a zone is being moved.
    const std::string& CurrentZoneUniqueId() const { return _currentZoneUniqueId; }
    /// Keeps its last value when idle.
    Vec2Int CurrentIndex() const { return _currentIndex; }

    /// Does nothing while the ghost is active; the two starts do nothing unless it is.
    void ShowPlaceholder(Vec2Int gridPosition);
    void StartAddOperation(const std::string& zoneTemplateId);
    void StartMoveOperation(const std::string& zoneTemplateId, const std::string& uniqueId);
    /// Ignores a cell that is locked or off the map.
    void MovePlaceholder(Vec2Int gridPosition);
    void FinishOperation();

    void RefreshGridRange();
    void HideGridRange();
    void CheckZoneAllow();
    /// Shows the feature that the ghost hid, unless a zone stands there.
    void RestoreCurrentFeature();

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void StandOn(const CellController& cell);

    Injected<KelmZonesUseCases> _zonesUseCases;
    Ref<PlaceholderController> _placeholder;
    bool _isMoveOperation = false;
    std::string _currentZoneTemplateId;
    std::string _currentZoneUniqueId;
    Vec2Int _currentIndex{0};
    Injected<PlaceholderEventsEmitter> _placeholderEventsEmitter;
    Injected<GridSystem> _gridSystem;
    Injected<GridUseCases> _gridUseCases;
};

} // namespace Velkaro::Kelm
