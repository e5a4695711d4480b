#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// Hears of builds. It must be an `Object`.
class IZonesObserver {
public:
    virtual ~IZonesObserver() = default;

    /// Only for a timed build.
    virtual void OnZoneStartBuilding(ZoneController& zone) = 0;
    /// After the level rose, also by an instant step.
    virtual void OnZoneEndBuilding(ZoneController& zone) = 0;
};

/// Where zones report to. The game binds it.
class IZonesEventsEmitter {
public:
    virtual ~IZonesEventsEmitter() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void AddObserver(Ref<IZonesObserver> observer) = 0;
    virtual void RemoveObserver(Ref<IZonesObserver> observer) = 0;

    virtual void OnZoneStartBuilding(ZoneController& zone) = 0;
    /// Before the level rises by an instant step.
    virtual void OnZoneLevelUp(ZoneController& zone) = 0;
    virtual void OnZoneEndBuilding(ZoneController& zone) = 0;
};

} // namespace Velkaro::Kelm
