/*
 * Supplies the city's zones with their static data, new models and saved state. The provider
 * gathers the zone records and attaches their bonuses; its Initialize has to run before Find can
 * return any of them. The factory builds a model from a template's static data, an instance index
 * and a unique id. The load service turns a saved cell key into a cell, puts a zone there if it
 * has none, and hands it the record; a record that does not fit is logged and skipped.
 */
#include "city/simulation/zones/kelm_zones_services.h"

#include "city/simulation/game/game_static_model.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace Velkaro::Kelm {

namespace {

std::optional<int> ParseDigits(std::string text) {
    // Drops brackets and spaces around a number, so "(12" gives 12. A minus sign is dropped too,
    // so the text should hold an index of 0 or more.
    std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
    return TryParseInt(text);
}

/// Said once here, since prices and limits are read at every change of a resource.
void WarnOfGaps(const KelmZoneStaticModel& zone) {
    // Two prices for three tiers lead to a warning, and the third tier then starts from the second
    // one's price.
    if (zone.pricePerTier.size() < zone.maxLevelByTier.size())
        Log::Warning("#Zones# {} has fewer prices than tiers. The last one stands for the rest", zone.templateId);
}

} // namespace

void KelmZonesStaticModelsProvider::Describe(Type<KelmZonesStaticModelsProvider>& type) {
    type.Inject<&KelmZonesStaticModelsProvider::_gameStaticModel>();
}

void KelmZonesStaticModelsProvider::Initialize() {
    // Emptied first, so that a second call does not list the zones twice.
    _staticModels.clear();
    for (const std::shared_ptr<KelmZoneStaticModel>& zone : Core::RecordsOf(_gameStaticModel->zones)) {
        WarnOfGaps(*zone);
        zone->bonuses = GetBonuses(zone->templateId);
        _staticModels.push_back(zone);
    }
}

std::shared_ptr<const ZoneStaticModel> KelmZonesStaticModelsProvider::Find(std::string_view zoneTemplateId) const {
    const auto found = std::ranges::find(_staticModels, zoneTemplateId, &ZoneStaticModel::templateId);
    return found == _staticModels.end() ? nullptr : *found;
}

std::shared_ptr<const ZoneBonusStaticModel>
KelmZonesStaticModelsProvider::FindZoneBonus(std::string_view zoneBonusId) const {
    for (const auto& [key, bonus] : _gameStaticModel->zoneBonuses)
        if (bonus && bonus->id == zoneBonusId)
            return bonus;
    return nullptr;
}

std::vector<std::shared_ptr<const ZoneBonusStaticModel>>
KelmZonesStaticModelsProvider::GetBonuses(std::string_view templateId) const {
    std::vector<std::shared_ptr<const ZoneBonusStaticModel>> bonuses;
    // Bonuses for this zone and those for any zone stay mixed in the table's order; null entries
    // are passed over.
    for (const auto& [key, bonus] : _gameStaticModel->zoneBonuses)
        if (bonus && (bonus->zone == templateId || bonus->zone == ZoneBonusStaticModel::ANY_ZONE))
            bonuses.push_back(bonus);
    return bonuses;
}

void KelmZonesFactory::Describe(Type<KelmZonesFactory>& type) {
    type.Inject<&KelmZonesFactory::_zonesSystem>();
}

std::shared_ptr<ZoneModel> KelmZonesFactory::CreateModel(std::string_view zoneTemplateId, std::string uniqueId) const {
    auto staticModel = _zonesSystem->FindKelmStaticModel(zoneTemplateId);
    if (!staticModel)
        throw Error("The game data has no zone {}", zoneTemplateId);
    // An id that the caller gives is kept as it is; only an empty one is replaced.
    if (uniqueId.empty())
        uniqueId = GenerateCustomUniqueId(zoneTemplateId);
    return std::make_shared<KelmZoneModel>(std::move(staticModel), GetInstanceIndex(zoneTemplateId),
                                           std::move(uniqueId));
}

// Counted before the new zone is added, so the first of a template gets index 0, and the third,
// with two already there, gets 2.
int KelmZonesFactory::GetInstanceIndex(std::string_view zoneTemplateId) const {
    return _zonesSystem->Count(zoneTemplateId);
}

std::string KelmZonesFactory::GenerateCustomUniqueId(std::string_view templateId) const {
    // The number of zones is just a starting guess. With three zones the first try ends in _3; if
    // a zone already has that id, _4 follows, and so on until one is free.
    for (std::size_t number = _zonesSystem->Zones().size();; ++number) {
        std::string candidate = fmt::format("{}_{}", templateId, number);
        if (!_zonesSystem->Find(candidate))
            return candidate;
    }
}

void KelmZonesPersistenceLoadService::Describe(Type<KelmZonesPersistenceLoadService>& type) {
    type.Inject<&KelmZonesPersistenceLoadService::_useCases>();
    type.Inject<&KelmZonesPersistenceLoadService::_zonesSystem>();
    type.Inject<&KelmZonesPersistenceLoadService::_gridSystem>();
}

CellController* KelmZonesPersistenceLoadService::FindCell(std::string_view cellKey) const {
    const std::vector<std::string> parts = Strings::Split(cellKey, ',');
    // The key "(3, 4)" splits into "(3" and " 4)", which give x = 3 and y = 4. Parts after the
    // second are ignored.
    if (parts.size() < 2)
        return nullptr;
    const std::optional<int> x = ParseDigits(parts[0]);
    const std::optional<int> y = ParseDigits(parts[1]);
    return x && y ? _gridSystem->GetCell({*x, *y}) : nullptr;
}

void KelmZonesPersistenceLoadService::LoadPersistentModel(std::string_view cellKey, const ZonePersistentModel& record) {
    CellController* cell = FindCell(cellKey);
    if (!cell) {
        Log::Error("#Zones# No cell {} for saved zone {}. Ignoring it", cellKey, record.uniqueId);
        return;
    }
    // Looked up before the cell is touched, so a record with an unknown template leaves the cell
    // as it was.
    if (!_zonesSystem->FindKelmStaticModel(record.templateId)) {
        Log::Error("#Zones# No template {} for the saved zone in cell {}. Ignoring it", record.templateId, cellKey);
        return;
    }

    // A cell that already has a zone keeps it: the record is loaded into that zone when the
    // templates match, and is logged and skipped when they differ.
    if (!cell->HasZone())
        _useCases->DoAddZoneToCell(*cell, _useCases->DoCreateZone(record.templateId, record.uniqueId));
    KelmZoneController& zone = *cell->ZoneInCell();
    if (zone.TemplateId() == record.templateId)
        zone.LoadPersistentModel(record);
    else
        Log::Error("#Zones# Zone in cell {} with id {} already exists while trying to load zone {}. Ignoring it",
                   GridUtils::ToText(cell->Index()), zone.TemplateId(), record.templateId);
}

} // namespace Velkaro::Kelm
