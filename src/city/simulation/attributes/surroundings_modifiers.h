#pragma once

#include "city/simulation/attributes/zone_modifiers.h"
#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/zones/zones_events.h"

#include <set>

// The bonuses that count what is on the map. Each scans when it is made, and follows events until it is disposed.

namespace Velkaro::Kelm {

class GridSystem;

/// The unlocked cells within the range for an adjacency bonus, and every cell for any other.
std::vector<CellController*> CellsInScopeOf(const GridSystem& grid, const GridUseCases& gridUseCases,
                                            const ZoneBonusStaticModel& bonus, Vec2Int centre, int range);
bool HasFeatureNamed(const CellController& cell, std::string_view upperCaseName);

/// Counts things on unlocked cells: within the receiving zone's range, or anywhere, as its row says.
class SurroundingsModifier : public CountingModifier {
public:
    SurroundingsModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus,
                         std::string sourceId, eAttributeModifierType type);

    const ZoneBonusStaticModel& Bonus() const { return *_bonus; }

protected:
    /// Never the zone's own cell, and none while the zone stands nowhere.
    bool IsInScope(const CellController& cell) const;
    std::vector<CellController*> CellsToScan(const GridSystem& grid, const GridUseCases& gridUseCases) const;

private:
    std::shared_ptr<const ZoneBonusStaticModel> _bonus;
};

/// Counts the other zones of one template, once they have been built.
class ZoneModifier final : public SurroundingsModifier, public IBuildingsObserver, public IZonesObserver {
public:
    ZoneModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus, std::string sourceId,
                 eAttributeModifierType type, IKelmZonesSystem& zonesSystem, BuildingsEventsEmitter& buildingsEvents);

    double Count() const override { return static_cast<double>(_zonesApplyingBonus.size()); }
    bool Qualifies(const CellController& cell) const;
    void Dispose() override;

    void OnBuildingAdded(ZoneController& zone, CellController&) override { CheckZone(zone); }
    void OnBuildingMoved(ZoneController& zone, CellController&) override { CheckZone(zone); }
    void OnZoneStartBuilding(ZoneController&) override {}
    void OnZoneEndBuilding(ZoneController& zone) override { CheckZone(zone); }

private:
    void CheckZone(const ZoneController& other);

    IKelmZonesSystem& _zonesSystem;
    BuildingsEventsEmitter& _buildingsEvents;
    std::set<std::string> _zonesApplyingBonus;
};

/// Counts the cells of one terrain that have neither a zone nor a feature.
class EmptyCellModifier final : public SurroundingsModifier, public IBuildingsObserver {
public:
    EmptyCellModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus, std::string sourceId,
                      eAttributeModifierType type, BuildingsEventsEmitter& buildingsEvents, const GridSystem& grid,
                      const GridUseCases& gridUseCases);

    double Count() const override { return static_cast<double>(_currentCellsWithBonuses.size()); }
    /// Whatever its distance.
    bool Qualifies(const CellController& cell) const;
    void Dispose() override;

    void OnBuildingAdded(ZoneController&, CellController& cell) override { CheckCell(cell); }
    void OnBuildingMoved(ZoneController&, CellController& cell) override { CheckCell(cell); }

private:
    void CheckCell(const CellController& cell);

    BuildingsEventsEmitter& _buildingsEvents;
    std::vector<Vec2Int> _currentCellsWithBonuses;
};

/// Claims and counts the features of one type. A feature serves the first zone that claims it.
class FeatureModifier final : public SurroundingsModifier, public IGridObserver {
public:
    FeatureModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus, std::string sourceId,
                    eAttributeModifierType type, const GridSystem& grid, GridUseCases& gridUseCases);

    /// The feature's name in upper case.
    const std::string& FeatureRaw() const;
    const std::vector<Vec2Int>& CurrentCellsWithBonuses() const { return _currentCellsWithBonuses; }
    int TotalCellsWithBonuses() const { return static_cast<int>(_currentCellsWithBonuses.size()); }
    double Count() const override { return TotalCellsWithBonuses(); }
    /// Whatever its distance, and whoever has claimed it.
    bool Qualifies(const CellController& cell) const;
    void Dispose() override;

    void OnCellFeatureChanged(CellController& cell) override;

private:
    const GridSystem& _grid;
    GridUseCases& _gridUseCases;
    std::vector<Vec2Int> _currentCellsWithBonuses;
};

} // namespace Velkaro::Kelm
