/*
 * Answers where a zone may be built and what it would yield on a given cell, and shows the markers
 * that go with those answers. Placement rules combine the single town hall with the build
 * restrictions service. The yield preview fills one attribute map in stages: base values, the
 * cell's feature, bonuses, the moved zone's own modifiers, then the mission's effects. Highlights
 * and range rings are pooled objects found again by their text ids, so the id used to despawn must
 * match the one used to spawn.
 */
#include "city/simulation/grid/grid_use_cases.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/progression/missions/missions_system.h"
#include "city/simulation/attributes/attribute_use_cases.h"
#include "city/simulation/attributes/cell_modifiers.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/grid/cells_performance_service.h"
#include "city/simulation/grid/grid_settings.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/restrictions/build_restrictions_service.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

namespace {

// Bound of the random number in a range marker's id, which makes it unlikely that two rings of the
// same range on the same cell share an id.
constexpr int RangeMarkerSeeds = 9999;

// A missing attribute starts at 0, so a feature or bonus can add one that the zone has no base
// value for. An existing one keeps its value and modifiers.
Attribute& FindOrAdd(AttributeMap& attributes, const std::string& id) {
    std::shared_ptr<Attribute>& attribute = attributes[id];
    if (!attribute)
        attribute = std::make_shared<Attribute>(id, 0);
    return *attribute;
}

// An effect that applies to the zone is decided by that alone: with no resource named it touches
// every attribute, otherwise only that resource's generation attribute. Only an effect that does
// not apply to the zone is tried by resource, and attributes that stand for no resource then fail.
bool Affects(const MissionEffect& effect, const std::string& templateId, const std::string& attributeId) {
    if (effect.AffectsToGeneralDelta())
        return false;
    if (effect.DoesApplyToZone(templateId)) {
        const eResource resource = effect.GetAffectedResource();
        return resource == eResource::NONE || attributeId == ResourcesUtils::ToAttributeGenerationID(resource);
    }
    const eResource resource = ResourcesUtils::ToResourceFromAttributeId(attributeId);
    return resource != eResource::NONE && effect.DoesApplyToResource(resource);
}

} // namespace

void GridUseCases::Describe(Type<GridUseCases>& type) {
    type.Inject<&GridUseCases::_zonesSystem>();
    type.Inject<&GridUseCases::_zonesUseCases>();
    type.Inject<&GridUseCases::_gameStaticModel>();
    type.Inject<&GridUseCases::_gridSystem>();
    type.Inject<&GridUseCases::_buildRestrictionsService>();
    type.Inject<&GridUseCases::_cellsPerformanceService>();
    type.Inject<&GridUseCases::_globalPoolSystem>();
    type.Inject<&GridUseCases::_placeholderSystem>();
    type.Inject<&GridUseCases::_innovationsUseCases>();
    type.Inject<&GridUseCases::_missionsSystem>();
    type.Inject<&GridUseCases::_populationSystem>();
}

std::vector<Vec2Int> GridUseCases::GetAdjacentCellsInGrid(Vec2Int source, int range) const {
    const GridSystem& grid = *_gridSystem;
    // A range of 0 or less yields the source itself, which is kept only if it exists and is
    // unlocked.
    std::vector<Vec2Int> cells = GridUtils::GetAdjacentCells(source, range);
    std::erase_if(cells, [&](Vec2Int index) {
        const CellController* cell = grid.GetCell(index);
        return !cell || !cell->IsUnlocked();
    });
    return cells;
}

bool GridUseCases::IsZoneAllowed(Vec2Int index, const std::string& templateId) const {
    // While a town hall stands, its template is refused on every cell, whatever the restrictions
    // say.
    if (templateId == EnumName(eZoneType::TOWNHALL) && _zonesUseCases->TownHallController())
        return false;
    return _buildRestrictionsService->CanBeBuiltOnCell(templateId, index);
}

bool GridUseCases::CanBuildInPosition(Vec2Int index) const {
    // Stops at the first template that may go here, so a cell counts as buildable even if just one
    // zone type fits.
    return std::ranges::any_of(Core::RecordsOf(_gameStaticModel->zones),
                               [&](const auto& zone) { return IsZoneAllowed(index, zone->templateId); });
}

std::vector<Vec2Int> GridUseCases::GetValidCellsForZone(const std::string& templateId, Vec2Int indexToAvoid) const {
    std::vector<Vec2Int> valid;
    // The result keeps the order of the grid's cells. indexToAvoid is left out even where the zone
    // is allowed; an index that no cell has excludes nothing.
    for (const auto& [index, cell] : _gridSystem->Cells())
        if (index != indexToAvoid && IsZoneAllowed(index, templateId))
            valid.push_back(index);
    return valid;
}

void GridUseCases::SetCellsForNewZone(const std::string& templateId, Vec2Int indexToAvoid) {
    _cellsPerformanceService->DrawCellPerformanceCellsForBuldingZone(templateId,
                                                                     GetValidCellsForZone(templateId, indexToAvoid));
}

void GridUseCases::SetCellsForMovingZone(KelmZoneController& zone, Vec2Int indexToAvoid) {
    _cellsPerformanceService->DrawCellPerformanceCellsForMovingZone(
        zone, GetValidCellsForZone(zone.TemplateId(), indexToAvoid));
}

void GridUseCases::HideCellsHighlights() {
    _cellsPerformanceService->ClearCurrentCells();
    for (const auto& [index, cell] : _gridSystem->Cells()) {
        if (cell->View())
            cell->View()->HideHighlight();
        // The id is the cell's index as text, such as (3, 4), and the pool is asked for every
        // cell, whether or not it has a marker.
        _globalPoolSystem->Despawn(GridUtils::ToText(index));
    }
}

void GridUseCases::ShowGridRange(Vec2Int index, int range) {
    const CellController* cell = _gridSystem->GetCell(index);
    const Ref<SceneObject> marker = cell ? KelmGridSettings::Require().GetGridRangeTemplate(range) : nullptr;
    // Without a cell or a marker nothing is spawned, and the id of the earlier ring stays as it
    // was.
    if (!marker)
        return;
    // Only the latest id is remembered, and HideGridRange can remove no other ring. Range 2 on
    // column 3, row 4 might give "GridRange 2 on (3, 4) with seed 57".
    _currentGridRangeId = fmt::format("GridRange {} on {} with seed {}", range, GridUtils::ToText(index),
                                      Random().Range(0, RangeMarkerSeeds));
    _globalPoolSystem->Spawn(marker, _currentGridRangeId, cell->WorldPosition());
}

void GridUseCases::HideGridRange() {
    // The exchange empties the stored id as it hands it over, so a second call does nothing.
    if (!_currentGridRangeId.empty())
        _globalPoolSystem->Despawn(std::exchange(_currentGridRangeId, {}));
}

AttributeList GridUseCases::GetPreviewZoneAttributesInCell(Vec2Int index, const std::string& templateId) const {
    const auto staticModel = _zonesSystem->FindKelmStaticModel(templateId);
    // An unknown template previews as an empty list.
    if (!staticModel)
        return {};
    const PlaceholderSystem& placeholder = *_placeholderSystem;
    // Null for a new zone, and also when the zone being moved is not found; the preview then uses
    // tier 0 and the template's own range.
    const KelmZoneController* moved = placeholder.IsMoveOperation()
                                          ? _zonesSystem->Find<KelmZoneController>(placeholder.CurrentZoneUniqueId())
                                          : nullptr;
    const int range = moved ? KelmZonesUseCases::GetZoneRange(*moved) : _zonesUseCases->GetZoneRange(templateId);

    AttributeMap attributes;
    // The order matters. Base values are assigned, not merged, so they would overwrite anything
    // added earlier. Level, tier and mission modifiers go only to attributes already in the map,
    // so features and bonuses must have added theirs by then.
    AddBaseAttributes(*staticModel, moved ? moved->Model().Tier() : 0, attributes);
    AddFeatureAttributes(index, templateId, attributes);
    AddBonusAttributes(index, *staticModel, range, attributes);
    if (moved)
        AddInternalModifiers(*moved, attributes);
    AddExternalModifiers(*staticModel, attributes);
    return ToList(attributes);
}

void GridUseCases::AddBaseAttributes(const KelmZoneStaticModel& staticModel, int tier, AttributeMap& attributes) {
    // The ids and their values are parallel lists. If their lengths differ, no base value is
    // added, but the later stages still run.
    if (staticModel.attributes.size() != staticModel.attributeBaseValues.size())
        return;
    // Each attribute has a list of values by tier, and tier 0 reads the first. Attributes that
    // stand for no resource are left out.
    for (std::size_t i = 0; i < staticModel.attributes.size(); ++i)
        if (const std::string& id = staticModel.attributes[i]; IsValidAttributeForPreview(id))
            attributes[id] =
                std::make_shared<Attribute>(id, Core::ArrayUtils::SafeGet(staticModel.attributeBaseValues[i], tier));
}

void GridUseCases::AddFeatureAttributes(Vec2Int index, const std::string& templateId, AttributeMap& attributes) const {
    // A cell where the zone may not go gives no feature bonus, though the other stages still
    // count.
    if (!IsZoneAllowed(index, templateId))
        return;
    const FeatureController* feature = _gridSystem->GetCell(index)->Feature();
    // A feature already bound to a zone adds nothing to the preview.
    const FeatureStaticModel* row = feature && !feature->BindedZone() ? feature->StaticModel() : nullptr;
    if (!row)
        return;
    const std::string name = Strings::ToUpper(EnumName(feature->Type()));
    // These ids are not passed through IsValidAttributeForPreview, so a feature can bring an
    // attribute that stands for no resource into the result.
    for (const auto& [id, value] : row->BonusesDictionary())
        FindOrAdd(attributes, id)
            .AddModifier(std::make_shared<FeatureFromCellAttributeModifier>(
                GenerateAttributeModifierId(id, name, templateId), eAttributeModifierType::ADD_FLAT, value,
                feature->Type(), index));
}

void GridUseCases::AddBonusAttributes(Vec2Int index, const KelmZoneStaticModel& staticModel, int range,
                                      AttributeMap& attributes) const {
    for (const auto& bonus : staticModel.bonuses) {
        if (_innovationsUseCases->IsBonusLocked(bonus->id))
            continue;
        std::string sourceId =
            GenerateAttributeModifierId(bonus->attributeToModify, bonus->bonusElementSubtype, bonus->id);
        // No amount is worked out here. The modifier is given the cell, the range and the systems
        // it needs for that.
        FindOrAdd(attributes, bonus->attributeToModify)
            .AddModifier(std::make_shared<CellPreviewAttributeModifier>(index, bonus, std::move(sourceId),
                                                                        bonus->ModifierType(), range, *_zonesSystem,
                                                                        *_gridSystem, *this, *_populationSystem));
    }
}

// The map is const but the attributes it points to are not, and they are what changes. The same
// two modifier objects are added to each resource attribute.
void GridUseCases::AddInternalModifiers(const KelmZoneController& zone, const AttributeMap& attributes) {
    const auto level = zone.Attributes().GetLevelProductionModifier();
    const auto tier = zone.Attributes().GetTierProductionModifier();
    for (const auto& [id, attribute] : attributes) {
        if (IsValidAttributeForPreview(id)) {
            attribute->AddModifier(level);
            attribute->AddModifier(tier);
        }
    }
}

void GridUseCases::AddExternalModifiers(const KelmZoneStaticModel& staticModel, const AttributeMap& attributes) const {
    const MissionController* mission = _missionsSystem->CurrentMission();
    if (!mission)
        return;
    // Effects add up: two that match the same attribute each give it a modifier. No new attribute
    // is created here.
    for (const auto& effect : mission->Effects())
        for (const auto& [id, attribute] : attributes)
            if (Affects(*effect, staticModel.templateId, id))
                ApplyEffectToAttribute(*attribute, *effect);
}

void GridUseCases::ApplyEffectToAttribute(Attribute& attribute, const MissionEffect& effect) {
    attribute.AddModifier(effect.GetEffectAttributeModifier());
}

bool GridUseCases::IsValidAttributeForPreview(std::string_view attributeId) {
    return ResourcesUtils::ToResourceFromAttributeId(attributeId) != eResource::NONE;
}

std::string GridUseCases::GenerateAttributeModifierId(std::string_view attributeToModify, std::string_view subType,
                                                      std::string_view sourceId) {
    return AttributeUseCases::GenerateAttributeModifierId(attributeToModify, subType, sourceId);
}

void GridUseCases::NotifyCellFeatureChanged(CellController& cell) const {
    // Const because the list of observers stays the same; the observers still receive a cell they
    // may change.
    _observers.Notify(&IGridObserver::OnCellFeatureChanged, cell);
}

} // namespace Velkaro::Kelm
