#pragma once

#include "city/simulation/attributes/attribute.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class CellController;
class GameStaticModel;
class MissionEffect;

/// It must be an `Object`.
class IGridObserver {
public:
    virtual ~IGridObserver() = default;
    virtual void OnCellFeatureChanged(CellController& cell) = 0;
};

class BuildRestrictionsService;
class CellsPerformanceService;
class GridSystem;
class InnovationsUseCases;
class PlaceholderSystem;
class PopulationSystem;

class MissionsSystem;

/// The rules over the grid: what is near a cell, where a zone may go, and what it would yield there.
class GridUseCases : public Core::Singleton<GridUseCases> {
public:
    static void Describe(Type<GridUseCases>& type);

    /// Those of `GridUtils::GetAdjacentCells` that exist and are unlocked.
    std::vector<Vec2Int> GetAdjacentCellsInGrid(Vec2Int source, int range) const;
    bool IsZoneAllowed(Vec2Int index, const std::string& templateId) const;
    bool CanBuildInPosition(Vec2Int index) const;
    std::vector<Vec2Int> GetValidCellsForZone(const std::string& templateId, Vec2Int indexToAvoid) const;

    // The markers on the cells where a zone may go.
    void SetCellsForNewZone(const std::string& templateId, Vec2Int indexToAvoid);
    void SetCellsForMovingZone(KelmZoneController& zone, Vec2Int indexToAvoid);
    void HideCellsHighlights();
    /// Hide the previous ring first.
    void ShowGridRange(Vec2Int index, int range);
    void HideGridRange();

    /// Of a new zone on that cell, or during a move of the zone that is being moved.
    AttributeList GetPreviewZoneAttributesInCell(Vec2Int index, const std::string& templateId) const;
    /// The effects of the running mission, which are the same on every cell.
    void AddExternalModifiers(const KelmZoneStaticModel& staticModel, const AttributeMap& attributes) const;
    static void ApplyEffectToAttribute(Attribute& attribute, const MissionEffect& effect);
    static bool IsValidAttributeForPreview(std::string_view attributeId);
    static std::string GenerateAttributeModifierId(std::string_view attributeToModify, std::string_view subType,
                                                   std::string_view sourceId);

    void AddObserver(Ref<IGridObserver> observer) { _observers.AddOnce(std::move(observer)); }
    void RemoveObserver(const Ref<IGridObserver>& observer) { _observers.Remove(observer); }
    void NotifyCellFeatureChanged(CellController& cell) const;

private:
    void InitializeInternal() override { _observers.Clear(); }
    void DisposeInternal() override { _observers.Clear(); }

    static void AddBaseAttributes(const KelmZoneStaticModel& staticModel, int tier, AttributeMap& attributes);
    void AddFeatureAttributes(Vec2Int index, const std::string& templateId, AttributeMap& attributes) const;
    void AddBonusAttributes(Vec2Int index, const KelmZoneStaticModel& staticModel, int range,
                            AttributeMap& attributes) const;
    static void AddInternalModifiers(const KelmZoneController& zone, const AttributeMap& attributes);

    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Injected<GameStaticModel> _gameStaticModel;
    ObserverList<IGridObserver> _observers;
    std::string _currentGridRangeId;
    Injected<GridSystem> _gridSystem;
    Injected<BuildRestrictionsService> _buildRestrictionsService;
    Injected<CellsPerformanceService> _cellsPerformanceService;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<MissionsSystem> _missionsSystem;
    Injected<PopulationSystem> _populationSystem;
};

} // namespace Velkaro::Kelm
