#pragma once

#include "city/simulation/zones/zones_events.h"
#include "engine/container/injected.h"
#include "engine/core/signal.h"
#include "kernel/fwd.h"
#include "presentation/fwd.h"
#include "server/fwd.h"

namespace Velkaro::Kelm {

class ZonesStatisticsObserver;

class BuildingsEventsEmitter;
class PopulationSystem;
class UISystem;

/// All that goes with a build in the city: observers, menus, sounds, script events and the save.
class KelmZonesEventsEmitter : public IZonesEventsEmitter {
public:
    static void Describe(Type<KelmZonesEventsEmitter>& type);

    /// Takes the template id. It follows instant steps too.
    static constexpr std::string_view ZONE_BUILD_FINISHED_TXT_EVENT = "ZONE_BUILD_FINISHED_{0}";
    /// Takes the level before the step.
    static constexpr std::string_view ZONE_LEVEL_UP_TXT_EVENT = "ZONE_LEVEL_UP_{0}";

    void Initialize() override;
    void Dispose() override;
    void AddObserver(Ref<IZonesObserver> observer) override { _observers.AddOnce(std::move(observer)); }
    void RemoveObserver(Ref<IZonesObserver> observer) override { _observers.Remove(observer); }

    void OnZoneStartBuilding(ZoneController& zone) override;
    void OnZoneLevelUp(ZoneController& zone) override;
    void OnZoneEndBuilding(ZoneController& zone) override;

private:
    void PlayEndBuildingFX(const ZoneController& zone) const;

    Injected<Container> _container;
    Injected<Core::ISaveService> _saveService;
    Injected<Core::ISoundService> _soundService;
    Injected<Core::ITxtEventService> _txtEventService;
    ObserverList<IZonesObserver> _observers;
    std::shared_ptr<ZonesStatisticsObserver> _zonesObserver;
    Injected<BuildingsEventsEmitter> _buildingsEventsEmitter;
    Injected<PopulationSystem> _populationSystem;
    Injected<UISystem> _uiSystem;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
