#pragma once

#include "city/simulation/restrictions/restriction_controller.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class GameStaticModel;

class GridSystem;
class InnovationsUseCases;

/// Answers whether a kind of zone may stand on a cell.
class BuildRestrictionsService : public Core::Singleton<BuildRestrictionsService> {
public:
    static void Describe(Type<BuildRestrictionsService>& type);

    /// Of all templates, in the table's order.
    const std::vector<std::shared_ptr<RestrictionController>>& RestrictionControllers() const {
        return _restrictionControllers;
    }
    /// The cell is free and unlocked, no innovation keeps the zone off its feature, and all restrictions are met.
    bool CanBeBuiltOnCell(std::string_view templateId, Vec2Int index) const;

    bool IsCellWithingRange(Vec2Int index) const;
    bool IsCellRegionUnlocked(Vec2Int index) const;
    KelmZoneController* GetBuildingInCell(Vec2Int index) const;

private:
    void InitializeInternal() override { CreateControllers(); }
    void CreateControllers();
    /// None for a cell that is not on the map.
    eFeatureType FeatureTypeAt(Vec2Int index) const;

    Injected<GameStaticModel> _gameStaticModel;
    Injected<KelmZonesUseCases> _zonesUseCases;
    std::vector<std::shared_ptr<RestrictionController>> _restrictionControllers;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<GridSystem> _gridSystem;
    Injected<Container> _container;
};

} // namespace Velkaro::Kelm
