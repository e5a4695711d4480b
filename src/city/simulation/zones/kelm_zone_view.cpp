/*
 * Runs the timer bar, the prosperity marker and the bounce of a city zone's visual. A bar or
 * marker that was not set is skipped, and a missing parent for the markers is replaced by the
 * zone's own transform.
 */
#include "city/simulation/zones/kelm_zone_view.h"

#include "city/screens/kit/building_bar_widget.h"
#include "engine/reflect/type.h"
#include "engine/tween/tween.h"

namespace Velkaro::Kelm {

namespace {

// Taller in y and thinner in x and z. At scale 1 the full stretch is 0.88 * 1.3 * 0.88, about
// 1.01, so the volume hardly changes.
constexpr Vec3 BounceStretch{-0.12f, 0.3f, -0.12f};
constexpr float BounceSeconds = 0.55f;

} // namespace

void KelmZoneView::Describe(Type<KelmZoneView>& type) {
    type.Base<ZoneView>();
    type.Field<&KelmZoneView::_buildingBar>("buildingBar");
    type.Field<&KelmZoneView::_worldDeltasParent>("worldDeltasParent");
    type.Field<&KelmZoneView::_prosperityIndicator>("prosperityIndicator");
}

void KelmZoneView::Initialize() {
    if (_buildingBar)
        _buildingBar->Initialize();
    SetProsperityVisibility(false);
}

void KelmZoneView::Tick(float deltaTime) {
    // A bar without a model has no build to show, so it is not ticked.
    if (_buildingBar && _buildingBar->HasModel())
        _buildingBar->Tick(deltaTime);
}

Transform& KelmZoneView::WorldDeltasParent() const {
    return _worldDeltasParent ? *_worldDeltasParent : GetTransform();
}

void KelmZoneView::SetProsperityVisibility(bool visible) {
    if (_prosperityIndicator)
        _prosperityIndicator->SetActive(visible);
}

void KelmZoneView::Bounce() {
    // Levels can be bought faster than a bounce lasts, and each returns to the scale that it found.
    Tweens::Complete(VisualParent());
    Tweens::PunchScale(VisualParent(), BounceStretch, BounceSeconds);
}

} // namespace Velkaro::Kelm
