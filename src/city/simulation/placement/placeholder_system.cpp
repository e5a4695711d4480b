/*
 * Drives a single ghost through a placement. ShowPlaceholder activates it on a cell, one of the
 * two starts names the zone, MovePlaceholder takes it to other cells, and FinishOperation hides it
 * and empties the ids. Range and paint are worked out from the current index and ids, so these
 * fields have to be set before either is refreshed.
 */
#include "city/simulation/placement/placeholder_system.h"

#include "city/simulation/game/city_settings.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/placement/placeholder_controller.h"
#include "city/simulation/placement/placeholder_events_emitter.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"

namespace Velkaro::Kelm {

void PlaceholderSystem::Describe(Type<PlaceholderSystem>& type) {
    type.Inject<&PlaceholderSystem::_zonesUseCases>();
    type.Inject<&PlaceholderSystem::_placeholderEventsEmitter>();
    type.Inject<&PlaceholderSystem::_gridSystem>();
    type.Inject<&PlaceholderSystem::_gridUseCases>();
}

// The ghost made here is reused by later placements. It starts inactive, so IsActive stays false
// until ShowPlaceholder.
void PlaceholderSystem::InitializeInternal() {
    SceneObject& ghost = Instantiate(*CitySettings::Get().generalSettings.placeholderTemplate);
    ghost.SetActive(false);
    _placeholder = ghost.GetComponent<PlaceholderController>();
    _placeholderEventsEmitter->Initialize();
}

void PlaceholderSystem::DisposeInternal() {
    _placeholderEventsEmitter->Dispose();
}

// The scene object's own flag is the state, with no second flag to keep in step. Before
// initialization the reference is null and the answer is false.
bool PlaceholderSystem::IsActive() const {
    return _placeholder && _placeholder->Owner().IsActiveSelf();
}

void PlaceholderSystem::ShowPlaceholder(Vec2Int gridPosition) {
    const CellController* cell = _gridSystem->GetCell(gridPosition);
    if (IsActive() || !cell)
        return;
    _placeholder->Owner().SetActive(true);
    StandOn(*cell);
}

void PlaceholderSystem::StartAddOperation(const std::string& zoneTemplateId) {
    if (!IsActive())
        return;
    _isMoveOperation = false;
    _currentZoneTemplateId = zoneTemplateId;
    // RefreshGridRange chooses by this id: empty means the range of the template, so an id left
    // from a move would give that zone's range instead.
    _currentZoneUniqueId.clear();
    _placeholder->ShowZoneWithTemplateId(zoneTemplateId);
    RefreshGridRange();
    CheckZoneAllow();
}

void PlaceholderSystem::StartMoveOperation(const std::string& zoneTemplateId, const std::string& uniqueId) {
    if (!IsActive())
        return;
    _isMoveOperation = true;
    _currentZoneTemplateId = zoneTemplateId;
    _currentZoneUniqueId = uniqueId;
    _placeholder->ShowZoneWithUniqueId(uniqueId);
    RefreshGridRange();
    CheckZoneAllow();
}

void PlaceholderSystem::MovePlaceholder(Vec2Int gridPosition) {
    const CellController* cell = _gridSystem->GetCell(gridPosition);
    if (!IsActive() || !cell || !cell->IsUnlocked())
        return;
    const bool moved = gridPosition != _currentIndex;
    // Has to come before StandOn, which overwrites _currentIndex. Going from (2, 3) to (2, 4)
    // brings back the feature on (2, 3), if no zone stands there, and hides the one on (2, 4).
    if (moved)
        RestoreCurrentFeature();
    StandOn(*cell);
    RefreshGridRange();
    CheckZoneAllow();
    if (moved)
        _placeholderEventsEmitter->OnPlaceholderMoved(_currentZoneTemplateId, gridPosition);
}

// Leaves _currentIndex alone, because PlaceholderUseCases::EndOperation calls
// RestoreCurrentFeature afterwards and that reads it.
void PlaceholderSystem::FinishOperation() {
    _isMoveOperation = false;
    _currentZoneTemplateId.clear();
    _currentZoneUniqueId.clear();
    _placeholder->Owner().SetActive(false);
    _placeholder->HideFakeZone();
    HideGridRange();
}

void PlaceholderSystem::RefreshGridRange() {
    HideGridRange();
    const int range = _currentZoneUniqueId.empty() ? _zonesUseCases->GetZoneRange(_currentZoneTemplateId)
                                                   : _zonesUseCases->GetZoneRangeWithUniqueId(_currentZoneUniqueId);
    _gridUseCases->ShowGridRange(_currentIndex, range);
}

void PlaceholderSystem::HideGridRange() {
    _gridUseCases->HideGridRange();
}

void PlaceholderSystem::CheckZoneAllow() {
    if (_gridUseCases->IsZoneAllowed(_currentIndex, _currentZoneTemplateId))
        _placeholder->ShowAsValid();
    else
        _placeholder->ShowAsInvalid();
}

void PlaceholderSystem::RestoreCurrentFeature() {
    const CellController* cell = _gridSystem->GetCell(_currentIndex);
    if (cell && !cell->HasZone() && cell->Feature())
        cell->Feature()->ShowVisual();
}

void PlaceholderSystem::StandOn(const CellController& cell) {
    _currentIndex = cell.Index();
    _placeholder->Owner().SetParent(&cell.View()->ContentParent(), Keep::LocalPose);
    // The local pose is kept across the change of parent, so the position is zeroed to put the
    // ghost at the origin of the cell's content.
    SetLocalPositionOf(_placeholder->GetTransform(), Vec3(0));
    if (FeatureController* feature = cell.Feature())
        feature->HideVisual();
}

} // namespace Velkaro::Kelm
