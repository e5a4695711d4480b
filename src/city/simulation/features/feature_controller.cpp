/*
 * Ties a feature on the map to the zone that exploits it and the cell it lies on, and shows its
 * info widget. The widget comes from the global pool under an id that is built once and then kept.
 * Showing and hiding share the fading routine: a show during the fade stops it and keeps the same
 * widget.
 */
#include "city/simulation/features/feature_controller.h"

#include "city/simulation/features/feature_labels.h"
#include "city/simulation/features/feature_utils.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/game/city_settings.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "kernel/pools/global_pool_system.h"

namespace Velkaro::Kelm {

void FeatureController::Describe(Engine::Type<FeatureController>& type) {
    type.Field<&FeatureController::_type>("type");
    type.Inject<&FeatureController::_featuresUseCases>();
    type.Inject<&FeatureController::_globalPoolSystem>();
}

const FeatureStaticModel* FeatureController::StaticModel() const {
    return _featuresUseCases->GetFeatureStaticModel(_type);
}

// Binding the same zone again is allowed, as ids are compared and not addresses. Another zone is
// refused with an error in the log, and the first stays bound.
void FeatureController::BindZone(KelmZoneController& zone) {
    if (_bindedZone && _bindedZone->UniqueId() != zone.UniqueId())
        Log::Error("#Zones# Zone {} already exploiting feature! Unbind it first before binding again",
                   _bindedZone->UniqueId());
    else
        _bindedZone = &zone;
}

void FeatureController::BindCell(CellController& cell) {
    _bindedCell = &cell;
}

// A cell must be bound before the first show of a typed feature, because its index goes into the
// widget's id.
void FeatureController::ShowInfoWidget() {
    if (_type == eFeatureType::None)
        return;
    if (_infoWidgetId.empty())
        _infoWidgetId =
            fmt::format("FeatureInfoWidget-{}-{}-{}", Name(), EnumName(_type), GridUtils::ToText(_bindedCell->Index()));
    // One that is still there, if only fading, is used again: a second under its id would never go.
    _despawning.Stop();
    if (!_infoWidget) {
        const Ref<SceneObject> original = CitySettings::Get().generalSettings.worldFeatureInfoWidgetTemplate;
        _infoWidget = _globalPoolSystem->Spawn(original, _infoWidgetId)->GetComponent<WorldFeatureInfoWidget>();
    }
    // Set on each show, also for a widget used again, so that it takes the feature's present
    // position.
    _infoWidget->SetData({PositionOf(GetTransform()), FeatureUtils::ToIconString(_type)});
    _infoWidget->Show();
}

void FeatureController::HideInfoWidget() {
    // Not the member function: under a zone this object is inactive.
    if (_infoWidget && !_despawning.IsRunning())
        _despawning = Engine::StartRoutine(*this, DespawnInfoWidget());
}

// The pointer is kept during the wait, which lets a show find the widget and stop this routine
// before the despawn. It is cleared at the end, so the next show spawns anew.
Routine FeatureController::DespawnInfoWidget() {
    _infoWidget->Hide();
    co_await Seconds(WorldFeatureInfoWidget::FadeSeconds);
    _globalPoolSystem->Despawn(_infoWidgetId);
    _infoWidget = nullptr;
}

} // namespace Velkaro::Kelm
