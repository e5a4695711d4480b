/*
 * Works out how one cell stands towards a source zone and which marker plate it gets. The base
 * class derives a state from the source's modifiers, the zone bound to the cell's feature and the
 * range; the two subclasses say where the source is, how far it reaches and how a state turns into
 * a plate. BindView comes first, then Initialize, then Refresh whenever the source moves. Refresh
 * recomputes state and plate, while the feature type and the gains are read once, in Initialize.
 */
#include "city/simulation/grid/cell_performance_model.h"

#include "city/simulation/attributes/attribute_use_cases.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/cell_performance_view.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"

namespace Velkaro::Kelm {

CellPerformanceModel::CellPerformanceModel(CellController& cell)
    : _id(FormatPattern(UNIQUE_ID_FORMAT, GridUtils::ToText(cell.Index()))), _cellController(&cell) {}

void CellPerformanceModel::Describe(Type<CellPerformanceModel>& type) {
    type.Inject<&CellPerformanceModel::_gridUseCases>();
    type.Inject<&CellPerformanceModel::_attributeUseCases>();
}

// Kept apart from the constructor, where a subclass's overrides can't be reached yet. It ends in
// Refresh, so a view bound beforehand is drawn at once.
void CellPerformanceModel::Initialize() {
    _featureExploited = Cell().FeatureType();
    _attributes = CalculateAttributes();
    Refresh();
}

void CellPerformanceModel::BindView(CellPerformanceView& view) {
    _view = &view;
    view.BindModel(*this);
}

void CellPerformanceModel::Refresh() {
    // The state goes first because ZoneCellPerformanceModel::GetViewState reads it back through
    // PerformanceState. Swapped, the plate would lag one refresh behind.
    _state = GetState();
    _viewState = GetViewState();
    if (_view)
        _view->Refresh();
}

CellController& CellPerformanceModel::Cell() const {
    return *_cellController;
}

bool CellPerformanceModel::IsWithinRange() const {
    const Vec2Int source = GetSourceCellIndex();
    // The source's own cell is compared separately, so it counts as in range even for a range of
    // 0.
    return Cell().Index() == source || GridUtils::IsAdjacent(source, Cell().Index(), GetSourceRange());
}

bool CellPerformanceModel::IsZoneAllowed() const {
    return _gridUseCases->IsZoneAllowed(Cell().Index(), ZoneTemplateId());
}

CellPerformanceModel::eCellPerformanceState CellPerformanceModel::GetState() const {
    using enum eCellPerformanceState;
    const auto drawsOnCell = [this](const auto& modifier) {
        return _attributeUseCases.Get()->IsAttributeModifierCompatibleWithCell(modifier.get(), Cell()).isCompatible;
    };
    const bool compatible = std::ranges::any_of(GetOriginAttributes(), [&](const auto& attribute) {
        return std::ranges::any_of(attribute->Modifiers(), drawsOnCell);
    });
    // Checked before ownership: a cell that no modifier of the source can use never reads as
    // EXPLOITED_BY_OTHER, even when another zone holds its feature.
    if (!compatible)
        return IsWithinRange() ? WITHIN_RANGE : NONE;
    const FeatureController* feature = Cell().Feature();
    // Another zone's claim outranks distance, so this holds inside and outside the range. A build
    // model gives its template id as the source id, so a bound zone counts as another one unless
    // its unique id equals that template id.
    if (feature && feature->BindedZone() && feature->BindedZone()->UniqueId() != GetSourceZoneId())
        return EXPLOITED_BY_OTHER;
    // EXPLOITED_BY_SELF follows from compatibility and range alone. The feature may still be
    // unbound, as it is while a zone is being placed.
    return IsWithinRange() ? EXPLOITED_BY_SELF : EXPLOITABLE;
}

BuildZoneCellPerformanceModel::BuildZoneCellPerformanceModel(CellController& cell, std::string templateId, int range,
                                                             AttributeList originAttributes)
    : CellPerformanceModel(cell), _templateId(std::move(templateId)), _range(range),
      _originAttributes(std::move(originAttributes)) {}

void BuildZoneCellPerformanceModel::Describe(Type<BuildZoneCellPerformanceModel>& type) {
    type.Base<CellPerformanceModel>();
    type.Inject<&BuildZoneCellPerformanceModel::_placeholderSystem>();
}

bool BuildZoneCellPerformanceModel::CanBeExploited() const {
    return Cell().Feature() && !Cell().Feature()->BindedZone();
}

Vec2Int BuildZoneCellPerformanceModel::GetSourceCellIndex() const {
    // Asked anew on each call, so one model follows the placeholder across the map without being
    // rebuilt.
    return _placeholderSystem->CurrentIndex();
}

AttributeList BuildZoneCellPerformanceModel::CalculateAttributes() const {
    return _attributeUseCases->GetNewZoneAttributesValuesFromCell(_templateId, Cell(), _originAttributes);
}

CellPerformanceModel::eCellViewState BuildZoneCellPerformanceModel::GetViewState() const {
    using enum eCellViewState;
    // Only the cell under the placeholder can be VALID or INVALID here. Elsewhere the plate
    // depends on permission alone, not on range or state.
    if (Cell().Index() == GetSourceCellIndex())
        return IsZoneAllowed() ? VALID : INVALID;
    return IsZoneAllowed() ? HIHGLIGHT : NONE;
}

ZoneCellPerformanceModel::ZoneCellPerformanceModel(CellController& cell, KelmZoneController& zone)
    : CellPerformanceModel(cell), _zone(&zone) {}

void ZoneCellPerformanceModel::Describe(Type<ZoneCellPerformanceModel>& type) {
    type.Base<CellPerformanceModel>();
    type.Inject<&ZoneCellPerformanceModel::_placeholderSystem>();
}

const std::string& ZoneCellPerformanceModel::ZoneTemplateId() const {
    return _zone->TemplateId();
}

bool ZoneCellPerformanceModel::CanBeExploited() const {
    const FeatureController* feature = Cell().Feature();
    return feature && (!feature->BindedZone() || _zone == feature->BindedZone());
}

Vec2Int ZoneCellPerformanceModel::GetSourceCellIndex() const {
    const PlaceholderSystem& placeholder = *_placeholderSystem;
    // During a move the placeholder stands in for the zone. Otherwise the zone must be on a cell,
    // since its index is read without a check.
    return placeholder.IsMoveOperation() ? placeholder.CurrentIndex() : Ref(_zone->CurrentCell())->Index();
}

int ZoneCellPerformanceModel::GetSourceRange() const {
    return KelmZonesUseCases::GetZoneRange(*_zone);
}

const std::string& ZoneCellPerformanceModel::GetSourceZoneId() const {
    return _zone->UniqueId();
}

AttributeList ZoneCellPerformanceModel::GetOriginAttributes() const {
    return _zone->Attributes().Attributes();
}

AttributeList ZoneCellPerformanceModel::CalculateAttributes() const {
    return _attributeUseCases->GetZoneAttributesValuesFromCell(*_zone, Cell());
}

CellPerformanceModel::eCellViewState ZoneCellPerformanceModel::GetViewState() const {
    using enum eCellViewState;
    // The zone's own cell is allowed without asking the grid, so holding the placeholder over the
    // spot it came from shows VALID.
    const bool allowed = &Cell() == _zone->CurrentCell() || IsZoneAllowed();
    // The source cell can't end here, as it is always in range. During a move, an allowed cell out
    // of range is HIHGLIGHT; once the range covers it and another zone holds its usable feature,
    // it turns INVALID though still allowed.
    if (allowed && !IsWithinRange())
        return HIHGLIGHT;
    if (Cell().Index() == GetSourceCellIndex())
        return allowed ? VALID : INVALID;
    if (PerformanceState() == eCellPerformanceState::EXPLOITED_BY_OTHER)
        return INVALID;
    if (PerformanceState() == eCellPerformanceState::EXPLOITED_BY_SELF)
        return VALID;
    // Left over are cells in range with nothing to draw on, and cells out of range where the zone
    // may not stand. The first kind lights up during a move if allowed; around a zone that is
    // merely looked at it stays bare.
    return allowed && _placeholderSystem->IsMoveOperation() ? HIHGLIGHT : NONE;
}

} // namespace Velkaro::Kelm
