/*
 * Listens to zones and buildings alike and ignores the events that cannot change its numbers: the
 * start of a build and the adding of a building. Both remaining events can end in
 * `RecountFeatures`.
 */
#pragma once

#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/zones/zones_events.h"
#include "engine/container/injected.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class GridSystem;

/// Keeps the map's statistics of built zones, exploited features and the room for inhabitants.
class ZonesStatisticsObserver : public Object, public IZonesObserver, public IBuildingsObserver {
public:
    static void Describe(Type<ZonesStatisticsObserver>& type);

    void OnZoneStartBuilding(ZoneController&) override {}
    void OnZoneEndBuilding(ZoneController& zone) override;
    void OnBuildingAdded(ZoneController&, CellController&) override {}
    // A move can change which feature cells are in use, but it finishes no zone, so the zone
    // counts stay as they are.
    void OnBuildingMoved(ZoneController&, CellController&) override { RecountFeatures(); }

private:
    void CountZonesLike(const ZoneModel& finished);
    void RecountFeatures();

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<GridSystem> _gridSystem;
};

} // namespace Velkaro::Kelm
