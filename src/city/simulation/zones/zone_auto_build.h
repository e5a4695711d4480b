#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

class GameSystem;

/// Gives a new city a zone that its map brings along, on the cell whose view it is under. It acts once the game runs;
/// if the save has brought that zone back, or the cell is taken, it destroys its object instead.
class ZoneAutoBuild : public Component {
public:
    static void Describe(Type<ZoneAutoBuild>& type);

private:
    void OnUpdate() override;

    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Ref<KelmZoneController> _zoneController;
    std::string _forceZoneUniqueId;
    Injected<GameSystem> _gameSystem;
};

} // namespace Velkaro::Kelm
