#pragma once

#include "engine/core/math.h"
#include "engine/input/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Velkaro::Prototype {

class CameraBounds3d;

/// Zooms the camera of the `CameraBounds3d` on its object by pinch, from a factor of 0, the closest, to 1.
/// A perspective camera goes from its first distance to `maximumZoom` beyond it; an orthographic one scales its size.
/// Each time it is enabled it starts halfway.
class CameraBounds3dZoom : public Component {
public:
    static void Describe(Type<CameraBounds3dZoom>& type);

    float ZoomFactor() const { return _currentZoom; }
    float OriginalDistance() const { return _originalDistance; }
    /// Where the camera is at the two ends.
    Vec3 MinZoomPoint() const { return PointAtDistance(_originalDistance); }
    Vec3 MaxZoomPoint() const { return PointAtDistance(_originalDistance + maximumZoom); }
    CameraBounds3d& CameraBounds3D() const;
    Camera& GetCamera() const;

    void EnableZoom();
    void DisableZoom();

    void ApplyZoom(float zoom) { ApplyZoomFactor(Clamp01(zoom)); }
    Tween ApplyZoomTween(float zoom, float duration);
    /// A step of a pinch.
    bool ApplyNewZoomFactor(float factorDelta);
    /// An orthographic size takes the factor unclamped.
    void ApplyZoomFactor(float zoomFactor);

    /// Pixels of pinch for the whole range.
    float ReducePinchFactor = 7500;
    float maximumZoom = 1.2f;

protected:
    void OnEnable() override;
    void OnDisable() override { DisableZoom(); }

private:
    void OnPinchIn(const Gesture& gesture);
    void OnPinchOut(const Gesture& gesture);
    void SuspendPanning(const Gesture&);
    void ResumePanning(const Gesture&);
    Vec3 PointAtDistance(float distance) const;

    float _originalDistance = 0;
    float _originalOrthoSize = 0;
    float _currentZoom = 0;
    bool _listeningEvents = false;
    bool _initialized = false;
    bool _wasCameraMovementEnabled = false;
};

} // namespace Velkaro::Prototype
