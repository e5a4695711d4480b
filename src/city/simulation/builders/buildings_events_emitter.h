#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/core/signal.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class CellController;

/// Hears where zones come to stand. It must be an `Object`.
class IBuildingsObserver {
public:
    virtual ~IBuildingsObserver() = default;

    virtual void OnBuildingAdded(ZoneController& zone, CellController& cell) = 0;
    virtual void OnBuildingMoved(ZoneController& zone, CellController& cell) = 0;
};

/// Tells of zones that the player places or moves. Observers may register before it is initialised.
class BuildingsEventsEmitter : public Core::Singleton<BuildingsEventsEmitter> {
public:
    static void Describe(Type<BuildingsEventsEmitter>& type);

    void AddObserver(Ref<IBuildingsObserver> observer) { _observers.AddOnce(std::move(observer)); }
    void RemoveObserver(const Ref<IBuildingsObserver>& observer) { _observers.Remove(observer); }

    void OnBuildingAdded(ZoneController& zone, CellController& cell);
    void OnBuildingMoved(ZoneController& zone, CellController& cell);

private:
    void DisposeInternal() override { _observers.Clear(); }

    Injected<Core::ISoundService> _soundService;
    ObserverList<IBuildingsObserver> _observers;
};

} // namespace Velkaro::Kelm
