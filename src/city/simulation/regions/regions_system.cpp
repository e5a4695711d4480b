/*
 * Takes the map's regions from locked, through a timed unlock, to open. The system builds the
 * controllers from the game data and ticks them. A use case starts a timer, and the controller
 * ends it, opens the region and tells the emitter. Loading opens regions directly instead, and it
 * visits only controllers that exist, so initialization has to come first.
 */
#include "city/simulation/regions/regions_system.h"

#include "city/simulation/game/game_static_model.h"
#include "city/simulation/regions/region_view.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"

namespace Velkaro::Kelm {

void RegionStaticModel::Describe(Type<RegionStaticModel>& type) {
    type.Field<&RegionStaticModel::id>("id");
    type.Field<&RegionStaticModel::region>("region");
    type.Field<&RegionStaticModel::isUnlocked>("isUnlocked");
    type.Field<&RegionStaticModel::unlockDuration>("unlockDuration");
    type.Field<&RegionStaticModel::unlockPrice>("unlockPrice");
}

void RegionsPersistentModel::Describe(Type<RegionsPersistentModel>& type) {
    type.Field<&RegionsPersistentModel::regionsUnlocked>("regionsUnlocked");
}

void RegionController::Describe(Type<RegionController>& type) {
    type.Inject<&RegionController::_regionsEventsEmitter>();
}

// The first view with the region's number wins. Each call searches the scenes again, so the ticks
// use the view that `StartUnlocking` kept.
RegionView* RegionController::View() const {
    for (RegionView* view : Scenes::FindComponents<RegionView>())
        if (view->Region() == _model.staticModel->region)
            return view;
    return nullptr;
}

void RegionController::StartUnlocking() {
    _model.isUnlocking = true;
    _unlockingView = View();
    if (_unlockingView)
        _unlockingView->ShowBuilding();
    _regionsEventsEmitter->OnRegionUnlockStarted();
}

void RegionController::Tick(float deltaTime) {
    if (!_model.isUnlocking)
        return;
    _model.timeElapsed += deltaTime;
    const double duration = _model.staticModel->unlockDuration;
    // Tested before the division, so a duration of 0 finishes on the first tick and never divides.
    // With a duration of 10, 4 elapsed seconds give a progress of 0.4.
    if (_model.timeElapsed >= duration)
        FinishUnlocking();
    else if (_unlockingView)
        _unlockingView->SetUnlockProgress(float(_model.timeElapsed / duration));
}

void RegionController::FinishUnlocking() {
    // `Open` clears this flag, so one unlock is announced as finished only once.
    if (!_model.isUnlocking)
        return;
    Open();
    _regionsEventsEmitter->OnRegionUnlockFinished();
}

void RegionController::Open() {
    _model.isUnlocked = true;
    // The exchange comes first, so the flag is cleared even without a view. A region that a load
    // opens while its timer runs therefore stops ticking.
    if (std::exchange(_model.isUnlocking, false) && _unlockingView)
        _unlockingView->HideUnlocking();
    // Looked up afresh, because a region opened by a load may have no kept view. If no view is
    // loaded, no obstacles are lifted.
    if (RegionView* view = View())
        view->SetPathfindingObstaclesActive(false);
}

void RegionsSystem::Describe(Type<RegionsSystem>& type) {
    type.Inject<&RegionsSystem::_gameStaticModel>();
    type.Inject<&RegionsSystem::_regionsEventsEmitter>();
    type.Inject<&RegionsSystem::_container>();
}

void RegionsSystem::InitializeInternal() {
    _regions.clear();
    // If two rows share a number, the later row's controller takes the place of the earlier one.
    for (const auto& row : Core::RecordsOf(_gameStaticModel->regions))
        _regions[row->region] = _container->Create<RegionController>(RegionModel(row));
}

void RegionsSystem::Tick(float deltaTime) {
    for (const auto& [number, region] : _regions)
        region->Tick(deltaTime);
}

RegionController* RegionsSystem::Find(int region) const {
    const auto found = _regions.find(region);
    return found == _regions.end() ? nullptr : found->second.get();
}

int RegionsSystem::GetLastRegionUnlocked() const {
    int last = 0;
    // Gaps do not matter: with 1, 2 and 4 unlocked the result is 4.
    for (const auto& [number, region] : _regions)
        if (region->IsUnlocked())
            last = std::max(last, number);
    return last;
}

RegionsPersistentModel RegionsSystem::GeneratePersistentModel() const {
    RegionsPersistentModel model;
    for (const auto& [number, region] : _regions)
        if (region->IsUnlocked())
            model.regionsUnlocked.push_back(number);
    return model;
}

void RegionsSystem::LoadPersistentModel(const std::optional<RegionsPersistentModel>& model) {
    // Those that are open from the start lose their obstacles too, so that a new game is walked like a loaded one.
    for (const auto& [number, region] : _regions)
        if (region->IsUnlocked() || (model && std::ranges::count(model->regionsUnlocked, number) > 0))
            region->Open();
    // `Open` tells nobody, so the cells are refreshed here, once for all regions.
    _regionsEventsEmitter->RefreshCells();
}

void RegionsUseCases::Describe(Type<RegionsUseCases>& type) {
    type.Inject<&RegionsUseCases::_regionsSystem>();
}

// Takes no payment: the row's `unlockPrice` is not read here.
void RegionsUseCases::UnlockRegion(int region) {
    if (RegionController* controller = _regionsSystem->Find(region); controller && !controller->IsUnlocked())
        controller->StartUnlocking();
}

} // namespace Velkaro::Kelm
