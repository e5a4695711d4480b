/*
 * Ties a city zone's model to its view, its cell and the pooled markers above it. A load, a
 * finished build or a refresh pushes the model's state to the view, while a resource change works
 * out only the level-up markers again. Initialize makes the zone an observer of resources and
 * Dispose takes it off. Two flags remember which marker was last asked for, so the pool is called
 * only when the answer changes.
 */
#include "city/simulation/zones/kelm_zone_controller.h"

#include "city/screens/kit/building_bar_widget.h"
#include "city/simulation/features/feature_controller.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/zones/kelm_zone_view.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "city/simulation/zones/zone_persistent_model.h"
#include "city/simulation/zones/zones_settings.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

void KelmZoneController::Describe(Type<KelmZoneController>& type) {
    type.Base<ZoneController>();
    type.Inject<&KelmZoneController::_resourcesSystem>();
    type.Inject<&KelmZoneController::_zonesUseCases>();
    type.Inject<&KelmZoneController::_container>();
    type.Inject<&KelmZoneController::_globalPoolSystem>();
}

void KelmZoneController::SetModel(std::shared_ptr<ZoneModel> model) {
    // KelmModel() casts without a check, so this test is what makes that cast valid. A null model
    // fails the dynamic_cast as well and is refused.
    if (!dynamic_cast<KelmZoneModel*>(model.get()))
        throw Error("The city zone {} needs a city zone's model", Name());
    ZoneController::SetModel(std::move(model));
}

void KelmZoneController::Initialize() {
    ZoneController::Initialize();
    // Without a model the zone is not added as an observer, because OnResourceChanged reads the
    // model.
    if (!HasModel())
        return;
    // The attributes are a plain member that the container did not create, so they are injected by
    // hand before they are initialised.
    _container->Inject(_attributes);
    _attributes.InitializeAttributes();
    _resourcesSystem->AddObserver(this);
}

void KelmZoneController::Dispose() {
    _resourcesSystem->RemoveObserver(this);
}

void KelmZoneController::Refresh() {
    ZoneController::Refresh();
    RefreshLevelUpIndicator();
    RefreshProsperity();
}

void KelmZoneController::RefreshProsperity() {
    KelmView().SetProsperityVisibility(KelmModel().CanClaimProsperity());
}

KelmZoneView& KelmZoneController::KelmView() const {
    return dynamic_cast<KelmZoneView&>(View());
}

void KelmZoneController::BindCell(CellController& cell) {
    // Set before the refresh, so that CurrentCell() already gives the new cell while the
    // attributes are worked out.
    _currentCell = &cell;
    _attributes.Refresh();
    if (FeatureController* feature = cell.Feature())
        feature->HideVisual();
}

void KelmZoneController::UnbindCell() {
    if (_currentCell && _currentCell->Feature())
        _currentCell->Feature()->ShowVisual();
    _currentCell = nullptr;
}

std::shared_ptr<ZonePersistentModel> KelmZoneController::GeneratePersistentModel() const {
    if (!_currentCell)
        return nullptr;
    const Vec2Int index = _currentCell->Index();
    auto record = std::make_shared<KelmZonePersistentModel>();
    WriteTo(*record);
    record->id = GridUtils::ToText(index);
    record->cellIndex_x = index.x;
    record->cellIndex_y = index.y;
    record->prosperityToClaim = KelmModel().ProsperityToClaim();
    return record;
}

void KelmZoneController::LoadPersistentModel(const ZonePersistentModel& record) {
    ReadFrom(record);
    KelmZoneModel& model = KelmModel();
    if (const auto* cityRecord = dynamic_cast<const KelmZonePersistentModel*>(&record))
        model.SetProsperityToClaim(cityRecord->prosperityToClaim);
    // A first build that is still running has its prosperity yet to come.
    model.SetCachedTier(model.IsBuilt() ? model.Tier() : -1);
    if (model.IsBuilding())
        StartBuildingInternal();
    Refresh();
}

void KelmZoneController::OnResourceChanged(Prototype::IResourceController&, double) {
    RefreshLevelUpIndicator();
}

void KelmZoneController::StartBuildingInternal() {
    if (const Ref<BuildingBarWidget>& bar = KelmView().BuildingBar())
        bar->SetData(&KelmModel());
}

void KelmZoneController::EndBuildingInternal() {
    KelmZoneView& view = KelmView();
    if (view.BuildingBar())
        view.BuildingBar()->Hide();

    KelmZoneModel& model = KelmModel();
    // The cached tier keeps a reward from being granted twice. From -1 to tier 0 the reward is
    // added; a later level within tier 0 finds 0 equal to 0 and adds nothing. What waits is kept,
    // so 5 uncollected and a reward of 10 leave 15.
    if (model.CachedTier() != model.Tier()) {
        model.SetCachedTier(model.Tier());
        model.SetProsperityToClaim(model.ProsperityToClaim() + model.ProsperityReward());
    }
    _attributes.Refresh();
    view.SetProsperityVisibility(model.CanClaimProsperity());
    view.Bounce();
}

void KelmZoneController::RefreshLevelUpIndicator() {
    // While a build runs both markers are off, and CanLevelUp is not asked.
    const bool canLevel = !Model().IsBuilding() && _zonesUseCases->CanLevelUp(*this);
    const bool tierUp = canLevel && Model().NextLevelIsTierUp();
    const bool levelUp = canLevel && !tierUp;
    // At most one marker is wanted at a time: when the next step becomes a tier up, levelUp turns
    // false and its marker is despawned before the other is spawned.
    if (levelUp != _isLevelUpIndicatorSpawned) {
        _isLevelUpIndicatorSpawned = levelUp;
        // The prefix keeps the two markers of one zone apart in the pool, and the unique id those
        // of different zones.
        SetIndicator("LEVEL_UP_" + UniqueId(), ZonesSettings::Require().levelUpIndicatorTemplate, levelUp);
    }
    if (tierUp != _isTierUpIndicatorSpawned) {
        _isTierUpIndicatorSpawned = tierUp;
        SetIndicator("TIER_UP_" + UniqueId(), ZonesSettings::Require().tierUpIndicatorTemplate, tierUp);
    }
}

void KelmZoneController::SetIndicator(std::string poolId, const Ref<SceneObject>& original, bool shown) const {
    Core::GlobalPoolSystem& pool = *_globalPoolSystem;
    if (!shown) {
        pool.Despawn(poolId);
    } else if (const Ref<SceneObject> indicator = pool.Spawn(original, std::move(poolId))) {
        // Spawned at the origin and unturned, which is the local pose it keeps.
        indicator->SetParent(&OwnerOf(KelmView().WorldDeltasParent()), Keep::LocalPose);
    }
}

} // namespace Velkaro::Kelm
