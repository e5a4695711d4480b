/*
 * Writes map-scoped statistics when a zone finishes building or a building moves. A finished zone
 * leads to a recount of the zones that share its template, and at level 1 to a recount of the
 * exploited cells too. Totals are counted afresh from the zones and the grid, so they cannot
 * drift, while completions per level are added up one at a time.
 */
#include "city/simulation/statistics/zones_statistics_observer.h"

#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "modules/resources/resources_system.h"
#include "modules/statistics/statistics.h"

#include <map>

namespace Velkaro::Kelm {
namespace {

namespace Ids = Prototype::StatisticsConstants;
constexpr Prototype::eStatisticScope Scope = Prototype::eStatisticScope::MAP;

} // namespace

void ZonesStatisticsObserver::Describe(Type<ZonesStatisticsObserver>& type) {
    type.Inject<&ZonesStatisticsObserver::_resourcesSystem>();
    type.Inject<&ZonesStatisticsObserver::_statisticsSystem>();
    type.Inject<&ZonesStatisticsObserver::_zonesSystem>();
    type.Inject<&ZonesStatisticsObserver::_gridSystem>();
}

void ZonesStatisticsObserver::OnZoneEndBuilding(ZoneController& zone) {
    CountZonesLike(zone.Model());
    if (zone.Model().Level() == 1)
        RecountFeatures();

    // The pointer form of the cast gives null for a zone of another kind, which then skips the
    // population statistic.
    const auto* cityZone = dynamic_cast<const KelmZoneController*>(&zone);
    if (cityZone && cityZone->Attributes().HasAttribute("POPULATION_CAPACITY"))
        _statisticsSystem->SetDouble(std::string(Ids::POPULATION_MAX_AMOUNT),
                                     _resourcesSystem->Find(eResource::POPULATION)->MaxAmount(), Scope);
}

void ZonesStatisticsObserver::CountZonesLike(const ZoneModel& finished) {
    const std::string& templateId = finished.TemplateId();
    int built = 0;
    int builtToItsTier = 0;
    for (const KelmZoneController* zone : _zonesSystem->KelmZones()) {
        if (zone->TemplateId() != templateId || !zone->Model().IsBuilt())
            continue;
        ++built;
        // A zone above the finished tier counts as well, so an upgrade never lowers the count of a
        // tier already passed.
        if (zone->Model().Tier() >= finished.Tier())
            ++builtToItsTier;
    }
    _statisticsSystem->SetInt(fmt::format(Ids::ZONE_BUILD, templateId), built, Scope);
    // This one is a running total of completions, so calling the method twice for one completion
    // would count it twice.
    _statisticsSystem->AddInt(fmt::format(Ids::ZONE_LVL_BUILD, templateId, finished.Level()), 1, Scope);
    // The key is one above the model's tier. With built zones of tiers 0, 1 and 2 and a finished
    // tier of 1, the key gets tier 2 and the value 2.
    _statisticsSystem->SetInt(fmt::format(Ids::ZONE_TIER_BUILD, templateId, finished.Tier() + 1), builtToItsTier,
                              Scope);
}

void ZonesStatisticsObserver::RecountFeatures() {
    std::map<eFeatureType, int> exploited;
    for (const auto& [index, cell] : _gridSystem->Cells())
        if (cell->IsUnlocked() && cell->IsCellFeatureBeingExploited())
            ++exploited[cell->FeatureType()];

    // Goes through the enum and not the map, so a feature that lost its last cell is written as 0
    // and does not keep its old count.
    for (const eFeatureType feature : EnumValues<eFeatureType>())
        if (feature != eFeatureType::None)
            _statisticsSystem->SetInt(fmt::format(Ids::ZONE_FEATURE_ACCESS, Strings::ToUpper(EnumName(feature))),
                                      exploited[feature], Scope);
}

} // namespace Velkaro::Kelm
