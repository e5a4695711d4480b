#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"
#include "presentation/fwd.h"

namespace Velkaro::Kelm {

class CellController;

class GridSystem;
class GridUseCases;
class PlaceholderSystem;
class UISystem;

/// Placing a zone, as the screens ask for it. The two starts also open the placement menu.
class PlaceholderUseCases : public Core::Singleton<PlaceholderUseCases> {
public:
    static void Describe(Type<PlaceholderUseCases>& type);

    void StartAddOperation(const std::string& zoneTemplateId);
    void StartMoveOperation(const std::string& zoneTemplateId, const std::string& zoneUniqueId);
    void AcceptOperation();
    void CancelOperation();

    /// The nearest unlocked cell, or with the global "PLACEHOLDER_PRO" and outside tutorials the nearest allowed one.
    /// (0, 0) stands for none.
    Vec2Int GetClosestAvailableCell(const Vec3& point, const std::string& zoneTemplateId, Vec2Int indexToAvoid) const;
    /// Puts the ghost near the middle of the view.
    void PlaceholderNearValidCell(const std::string& zoneTemplateId, Vec2Int indexToAvoid);
    /// Also centres the camera there.
    void PlaceholderInCell(Vec2Int index);

private:
    void CreateMoveOperationCache(const KelmZoneController& zone);
    void ClearMoveOperationCache();
    void HideCurrentZoneView();
    void ShowCurrentZoneView();
    KelmZoneController* MovedZone() const;
    void EndOperation();

    Injected<Core::ITutorialsSystem> _tutorialsSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Ref<CellController> _moveOperationCellCache;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<GridUseCases> _gridUseCases;
    Injected<GridSystem> _gridSystem;
    Injected<Prototype::CameraService> _cameraService;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
