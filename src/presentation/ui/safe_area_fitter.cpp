/*
 * Keeps a rectangle's anchors on the part of the screen that the device reports as free of
 * obstructions. What a fit depends on is gathered in one Inputs value, and each update compares a
 * fresh one with that of the last fit and refits when they differ. On the way, the ignore flags
 * widen the area, the edge opposite the notch can be mirrored, and pixels become fractions of the
 * screen.
 */
#include "presentation/ui/safe_area_fitter.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Core {

namespace {

std::string Spell(Vec2 vector) {
    return fmt::format("({}, {})", vector.x, vector.y);
}

// Moves a single edge, the one opposite the notch, and overwrites the inset it had. In portrait,
// with a screen 2436 high and max.y at 2304, the top inset is 132, so min.y becomes 132. The last
// branch stands for landscape right, as the caller has ruled out an unknown orientation.
void MirrorNotch(ScreenOrientation orientation, Vec2 screen, Vec2& min, Vec2& max) {
    if (orientation == ScreenOrientation::Portrait)
        min.y = screen.y - max.y;
    else if (orientation == ScreenOrientation::PortraitUpsideDown)
        max.y = screen.y - min.y;
    else if (orientation == ScreenOrientation::LandscapeLeft)
        max.x = screen.x - min.x;
    else
        min.x = screen.x - max.x;
}

} // namespace

void OrientationData::Describe(Type<OrientationData>& type) {
    type.Field<&OrientationData::orientation>("orientation");
    type.Field<&OrientationData::safeArea>("SafeArea");
}

void SimulatedDeviceData::Describe(Type<SimulatedDeviceData>& type) {
    type.Field<&SimulatedDeviceData::deviceName>("deviceName");
    type.Field<&SimulatedDeviceData::orientationData>("orientationData");
    type.Field<&SimulatedDeviceData::notes>("notes");
}

void SafeAreaFitter::Describe(Type<SafeAreaFitter>& type) {
    type.Field<&SafeAreaFitter::_safeArea>("safeArea");
    type.Field<&SafeAreaFitter::_ensureNotchSymmetry>("ensureNotchSymmetry");
    type.Field<&SafeAreaFitter::_ignoreVerticalSafeArea>("ignoreVerticalSafeArea");
    type.Field<&SafeAreaFitter::_ignoreTopSafeArea>("ignoreTopSafeArea");
    type.Field<&SafeAreaFitter::_ignoreBottomSafeArea>("ignoreBottomSafeArea");
    type.Field<&SafeAreaFitter::_applyOffset>("applyOffset");
    type.Field<&SafeAreaFitter::_offset>("offset");
    type.Field<&SafeAreaFitter::_simulateDevice>("simulateDevice");
    type.Field<&SafeAreaFitter::_simulatedOrientation>("simulatedOrientation");
    type.Field<&SafeAreaFitter::_simulatedDevice>("simulatedDevice");
    type.Field<&SafeAreaFitter::_activateDebugInfo>("activateDebugInfo");
    type.Field<&SafeAreaFitter::_debugInfo>("debugInfo");
    type.Field<&SafeAreaFitter::_debugLabel>("debugLabel");
}

Rect SafeAreaFitter::SafeArea() const {
    Rect area = Screen::SafeArea();
    // The top and bottom flags count only when this one is set. Both start as true, so setting it
    // alone drops both vertical insets.
    if (!_ignoreVerticalSafeArea)
        return area;
    // The top edge is worked out before area.y changes, because it depends on it. With y 100 and
    // height 2200 the top is 2300, and ignoring only the bottom gives y 0 and height 2300.
    const float top = _ignoreTopSafeArea ? static_cast<float>(Screen::Height()) : area.Max().y;
    if (_ignoreBottomSafeArea)
        area.y = 0;
    area.height = top - area.y;
    return area;
}

void SafeAreaFitter::FitToSafeArea() {
    const Inputs inputs = CurrentInputs();
    Log::Message("#SAFE AREA# Full screen rect is {} {}\nSafe area rect is {} {}", Spell(Vec2(0)),
                 Spell(inputs.resolution), Spell(inputs.safeArea.Min()), Spell(inputs.safeArea.Size()));
    if (inputs.orientation != ScreenOrientation::Unknown)
        Anchor(inputs);
    // Recorded even when an unknown orientation left the anchors alone, so updates don't retry
    // until some input changes.
    _lastFit = inputs;
    if (_debugLabel)
        _debugLabel->SetText(fmt::format("Device SafeArea Position: {0}\n Device SafeArea Size: {1}",
                                         Spell(Screen::SafeArea().Min()), Spell(Screen::SafeArea().Size())));
}

void SafeAreaFitter::Anchor(const Inputs& inputs) {
    const Vec2 screen = inputs.resolution;
    Vec2 min = inputs.safeArea.Min();
    Vec2 max = inputs.safeArea.Max();
    if (inputs.symmetric)
        MirrorNotch(inputs.orientation, screen, min, max);
    Log::Message("#ANCHORS# min: {0} max: {1}", Spell(min), Spell(max));

    RectTransform& rect = _safeArea ? *_safeArea : RectTransform::Of(*this);
    // The offset goes inwards on each side, after any mirroring. An inset of 132 on a height of
    // 2436 gives an anchor of about 0.054, and the clamp keeps a negative offset from reaching
    // past the screen.
    rect.SetAnchorMin(glm::clamp((min + inputs.offset) / screen, 0.0f, 1.0f));
    rect.SetAnchorMax(glm::clamp((max - inputs.offset) / screen, 0.0f, 1.0f));
}

void SafeAreaFitter::OnScreenChanged() {
    Log::Message("#SAFE AREA# Safe area changed");
    FitToSafeArea();
}

void SafeAreaFitter::OnCreate() {
    if (_debugInfo)
        _debugInfo->SetActive(false);
    FitToSafeArea();
}

void SafeAreaFitter::OnUpdate() {
    // An override of OnScreenChanged has to call FitToSafeArea, or _lastFit stays old and it is
    // called again on the next update.
    if (CurrentInputs() != _lastFit)
        OnScreenChanged();
}

SafeAreaFitter::Inputs SafeAreaFitter::CurrentInputs() const {
    // A switched-off offset counts as zero, so editing _offset then causes no refit.
    return {Screen::Orientation(), Screen::Size(), SafeArea(), _applyOffset ? _offset : Vec2(0), _ensureNotchSymmetry};
}

} // namespace Velkaro::Core
