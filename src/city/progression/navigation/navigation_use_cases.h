#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/tween/tween.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Kelm {

class CellController;
class FeaturesUseCases;
class InnovationsUseCases;
class UISystem;

/// Shortcuts that take the player to where something can be done: a menu, or a place on the map.
class NavigationUseCases : public Core::Singleton<NavigationUseCases> {
public:
    static void Describe(Type<NavigationUseCases>& type);

    /// From the start of a shortcut until its menu is shown or the camera has arrived. No tutorial starts meanwhile.
    bool IsNavigating() const { return _isNavigating; }

    /// Opens its menu; null opens nothing.
    void GoToZone(IKelmZoneController* zone);
    /// The build menu on its tab, or the innovation that locks it.
    void GoToBuildZone(const std::string& zoneType);
    void GoToInnovation(const std::string& innovationId);

    // These two move the camera to the closest free cell that will do, or say that there is none yet.
    void GoToGridCellWithFeature(const std::string& featureName);
    void GoToGridCellWithAttribute(const std::string& attributeId);
    /// The handle runs until the camera has arrived.
    RoutineHandle GoToClosestCell(const std::vector<CellController*>& cells);

    /// Without a producer, goes to a feature that would make one.
    void GoToZoneWithSmallestProduction(const std::string& resourceName);
    // These two open the most advanced zone that is still short of the target. Tiers count from 1.
    void GoToZoneWithClosestTier(const std::string& zoneType, int tier);
    void GoToZoneWithClosestLevel(const std::string& zoneType, int level);

    /// What the player is told when there is nowhere to go.
    void ShowKeepPlayingWarning();

private:
    std::vector<CellController*> FreeCellsWith(const std::string& featureName) const;
    void NavigateWhile(const Tween& show);
    Routine VisitClosest(std::vector<CellController*> cells);

    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<FeaturesUseCases> _featuresUseCases;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<UISystem> _uiSystem;
    Injected<Prototype::CameraService> _cameraService;
    bool _isNavigating = false;
};

} // namespace Velkaro::Kelm
