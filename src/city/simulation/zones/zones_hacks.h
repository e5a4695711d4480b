#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

class BuildersSystem;
class GridSystem;
class GridUseCases;
class PlaceholderUseCases;
class UISystem;

/// Commands for a developer's buttons, on the zone with the unique id `zoneId`.
class ZonesHacks : public Component {
public:
    static void Describe(Type<ZonesHacks>& type);

    /// Levels up, and says nothing when it cannot.
    void UnlockZone();
    void LevelUp();
    /// Only logs that it is broken.
    void UnlockAllZones();
    /// Starts to move the zone of the open zone menu.
    void MoveZone();
    std::vector<std::string> GetZonesIds() const;
    void TestHighlight(int x, int y, int range);

    std::string zoneId;

private:
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Injected<UISystem> _uiSystem;
    Injected<BuildersSystem> _buildersSystem;
    Injected<PlaceholderUseCases> _placeholderUseCases;
    Injected<GridUseCases> _gridUseCases;
    Injected<GridSystem> _gridSystem;
};

} // namespace Velkaro::Kelm
