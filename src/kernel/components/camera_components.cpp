/*
 * Holds the per-frame and on-demand work of several camera helpers: turning an object by the
 * camera's position, mirroring a parent camera's lens, exposing a camera into a texture for a
 * while, and scaling a canvas to world units.
 */
#include "kernel/components/camera_components.h"

#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "engine/ui/canvas.h"
#include "engine/window/screen.h"

namespace Velkaro::Core {

void LookAtCamera::OnUpdate() {
    // The direction runs from the camera to the object, so the object faces away from it: camera
    // at z -10 and object at z 0 give +z.
    if (_camera)
        SetRotationOf(GetTransform(),
                      LookRotation(Normalized(PositionOf(GetTransform()) - PositionOf(_camera->GetTransform()))));
}

void OverlayMainCamera::OnCreate() {
    _camera = GetComponent<Camera>();
    if (const SceneObject* parent = Owner().Parent())
        _parentCamera = parent->GetComponentInParent<Camera>();
}

void OverlayMainCamera::OnUpdate() {
    _camera->fieldOfView = _parentCamera->fieldOfView;
    _camera->orthographic = _parentCamera->orthographic;
    _camera->orthographicSize = _parentCamera->orthographicSize;
}

void SnapshotCamera::Describe(Type<SnapshotCamera>& type) {
    type.Field<&SnapshotCamera::_resolutionDownsampling>("resolutionDownsampling");
    type.Field<&SnapshotCamera::_exposureTime>("exposureTime");
    type.Operation<&SnapshotCamera::TakeSnapshot>("TakeSnapshot");
}

void SnapshotCamera::OnCreate() {
    // At least 1, so a zero setting can't divide by zero. The double keeps the fraction for
    // rounding: 1366 / 4 is 341.5.
    const double divisor = std::max(1, _resolutionDownsampling);
    const Vec2Int size(RoundToInt(Screen::Width() / divisor), RoundToInt(Screen::Height() / divisor));
    _targetTexture = std::make_shared<Texture>(size, TextureFormat::Rgba);
    _camera = GetComponent<Camera>();
    _camera->SetEnabled(false);
    _camera->targetTexture = _targetTexture;
}

void SnapshotCamera::TakeSnapshot() {
    _camera->SetEnabled(true);
    // A second call during an exposure starts the time afresh.
    _elapsedTime = 0;
    _isOpen = true;
}

void SnapshotCamera::OnUpdate() {
    if (!_isOpen)
        return;
    _elapsedTime += Time::Delta();
    // The camera stays on until the first update that reaches the exposure time, so a long frame
    // lengthens the exposure.
    if (_elapsedTime >= _exposureTime) {
        _isOpen = false;
        _camera->SetEnabled(false);
    }
}

void WorldCanvasFitter::Describe(Type<WorldCanvasFitter>& type) {
    type.Field<&WorldCanvasFitter::_pixelsPerUnit>("pixelsPerUnit");
}

void WorldCanvasFitter::Resize() {
    Ref(GetComponent<Canvas>())->SetSpace(CanvasSpace::World);
    SetLocalScaleOf(GetTransform(), Vec3(1 / _pixelsPerUnit));
}

} // namespace Velkaro::Core
