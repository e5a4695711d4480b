#pragma once

#include "city/simulation/zones/zones_system.h"

namespace Velkaro::Kelm {

class CellController;
class GameStaticModel;
class GridSystem;

/// The zone templates of the game data, each with the bonuses that apply to it.
class KelmZonesStaticModelsProvider : public IZonesStaticModelsProvider {
public:
    static void Describe(Type<KelmZonesStaticModelsProvider>& type);

    void Initialize() override;
    void Dispose() override { _staticModels.clear(); }
    const std::vector<std::shared_ptr<const ZoneStaticModel>>& StaticModels() const override { return _staticModels; }
    std::shared_ptr<const ZoneStaticModel> Find(std::string_view zoneTemplateId) const override;
    std::shared_ptr<const ZoneBonusStaticModel> FindZoneBonus(std::string_view zoneBonusId) const override;

private:
    std::vector<std::shared_ptr<const ZoneBonusStaticModel>> GetBonuses(std::string_view templateId) const;

    Injected<GameStaticModel> _gameStaticModel;
    std::vector<std::shared_ptr<const ZoneStaticModel>> _staticModels;
};

/// Makes the models of city zones.
class KelmZonesFactory : public IZonesFactory {
public:
    static void Describe(Type<KelmZonesFactory>& type);

    std::shared_ptr<ZoneModel> CreateModel(std::string_view zoneTemplateId, std::string uniqueId) const override;

private:
    /// "FARM_7": the number of zones, or the first above it that is free.
    std::string GenerateCustomUniqueId(std::string_view templateId) const;
    /// How many zones of the template there are already.
    int GetInstanceIndex(std::string_view zoneTemplateId) const;

    Injected<IKelmZonesSystem> _zonesSystem;
};

/// Puts a saved zone back on its cell. One that does not fit the game data or the map is logged and left out.
class KelmZonesPersistenceLoadService : public IZonesPersistenceLoadService {
public:
    static void Describe(Type<KelmZonesPersistenceLoadService>& type);

    void LoadPersistentModel(std::string_view cellKey, const ZonePersistentModel& record) override;

private:
    /// From "x,y".
    CellController* FindCell(std::string_view cellKey) const;

    Injected<KelmZonesUseCases> _useCases;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<GridSystem> _gridSystem;
};

} // namespace Velkaro::Kelm
