/*
 * Turns pinches and zoom requests into one factor and applies it to the camera. Every change ends
 * in `ApplyZoomFactor`, which resizes an orthographic view or sets a new distance for a
 * perspective one through the `CameraBounds3d` on the same object. While a pinch lasts, panning is
 * suspended, so that two fingers do not also drag the map.
 */
#include "modules/camera/camera_zoom.h"

#include "engine/input/gestures.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"
#include "modules/camera/camera_bounds.h"

namespace Velkaro::Prototype {
namespace {

/// A size of 0 has no projection.
constexpr float MinOrthographicSize = 0.01f;

} // namespace

void CameraBounds3dZoom::Describe(Type<CameraBounds3dZoom>& type) {
    type.Field<&CameraBounds3dZoom::ReducePinchFactor>("reducePinchFactor");
    type.Field<&CameraBounds3dZoom::maximumZoom>("maximumZoom");
}

CameraBounds3d& CameraBounds3dZoom::CameraBounds3D() const {
    return *Ref(GetComponent<CameraBounds3d>());
}

Camera& CameraBounds3dZoom::GetCamera() const {
    return CameraBounds3D().GetCamera();
}

void CameraBounds3dZoom::EnableZoom() {
    // A second call must not add the handlers again, or each pinch would count twice.
    if (std::exchange(_listeningEvents, true))
        return;
    Gestures& gestures = Gestures::Current();
    gestures.pinchIn.Add({this, &CameraBounds3dZoom::OnPinchIn});
    gestures.pinchOut.Add({this, &CameraBounds3dZoom::OnPinchOut});
    gestures.pinch.Add({this, &CameraBounds3dZoom::SuspendPanning});
    gestures.pinchEnd.Add({this, &CameraBounds3dZoom::ResumePanning});
}

void CameraBounds3dZoom::DisableZoom() {
    if (!std::exchange(_listeningEvents, false))
        return;
    Gestures& gestures = Gestures::Current();
    for (Gestures::Event* event : {&gestures.pinchIn, &gestures.pinchOut, &gestures.pinch, &gestures.pinchEnd})
        event->RemoveAllOf(*this);
    // With the handlers gone, the end of a pinch still under way would not be heard, so panning is
    // given back here.
    ResumePanning({});
}

Tween CameraBounds3dZoom::ApplyZoomTween(float zoom, float duration) {
    return Tweens::Property(*this, &CameraBounds3dZoom::ZoomFactor, &CameraBounds3dZoom::ApplyZoom, zoom, duration);
}

bool CameraBounds3dZoom::ApplyNewZoomFactor(float factorDelta) {
    const float factor = _currentZoom + factorDelta;
    ApplyZoomFactor(factorDelta > 0 ? std::min(factor, maximumZoom) : std::max(factor, 0.0f));
    return true;
}

void CameraBounds3dZoom::ApplyZoomFactor(float zoomFactor) {
    _currentZoom = Clamp01(zoomFactor);
    if (Camera& camera = GetCamera(); camera.orthographic) {
        camera.orthographicSize = std::max(_originalOrthoSize * zoomFactor, MinOrthographicSize);
        CameraBounds3D().RepositionCamera();
    } else {
        // With a first distance of 7 and a `maximumZoom` of 1.2, a factor of 0.5 gives 7.6.
        CameraBounds3D().SetNewDistance(_originalDistance + maximumZoom * _currentZoom);
    }
}

void CameraBounds3dZoom::OnEnable() {
    // The originals are read once only. An orthographic size of 10 becomes 5 below; read again at
    // the next enabling, 5 would pass for the original and shrink to 2.5.
    if (!std::exchange(_initialized, true)) {
        _originalDistance = CameraBounds3D().Distance;
        _originalOrthoSize = GetCamera().orthographicSize;
    }
    EnableZoom();
    ApplyZoomFactor(0.5f);
}

void CameraBounds3dZoom::OnPinchIn(const Gesture& gesture) {
    ApplyNewZoomFactor(gesture.deltaPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::OnPinchOut(const Gesture& gesture) {
    ApplyNewZoomFactor(-gesture.deltaPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::SuspendPanning(const Gesture&) {
    // Also keeps a locked camera locked: it was not listening before the pinch, so the flag stays
    // false and the end of the pinch does not subscribe it.
    if (!CameraBounds3D().ListeningEvents())
        return;
    _wasCameraMovementEnabled = true;
    CameraBounds3D().UnsubscribeToEvents();
}

void CameraBounds3dZoom::ResumePanning(const Gesture&) {
    // Fetched as a pointer and tested, since this also runs on disabling, when the other component
    // may be gone.
    auto* pan = GetComponent<CameraBounds3d>();
    if (std::exchange(_wasCameraMovementEnabled, false) && pan)
        pan->SubscribeToEvents();
}

Vec3 CameraBounds3dZoom::PointAtDistance(float distance) const {
    const Vec3 ground = CameraBounds3D().GroundPoint();
    return ground - Normalized(ground - PositionOf(GetCamera().GetTransform())) * distance;
}

} // namespace Velkaro::Prototype
