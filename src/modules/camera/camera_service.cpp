/*
 * Turns requests from scripts, pointers and other callers into calls on one `CameraBounds3d` and
 * one `CameraBounds3dZoom`. The two adapters at the top only hand calls on to the injected
 * service. The service remembers the element being followed and the speed of that pursuit; while
 * there is one, `Tick` goes to `Follow` and the bounds get none. Glides and zooms are started here
 * and run on by themselves.
 */
#include "modules/camera/camera_service.h"

#include "engine/core/log.h"
#include "engine/core/smooth_damp.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "modules/camera/camera_bounds.h"
#include "modules/camera/camera_zoom.h"
#include "presentation/pointers/screen_pointer_service.h"
#include "presentation/scripts/txt_command_ports.h"

namespace Velkaro::Prototype {
namespace {

// `CenterOn` takes the overload without a zoom, so `Disabled` does not stop it, and drops the
// routine handle: the caller is not held up by the glide.
class TxtCommandsCameraService : public Core::ITxtCommandsCameraService {
public:
    static void Describe(Type<TxtCommandsCameraService>& type) { type.Inject<&TxtCommandsCameraService::_camera>(); }

    void CenterOn(Vec3 position, float time) override { _camera->CenterOn(position, time); }
    void Lock() override { _camera->Lock(); }
    void LockOnElement(SceneObject& element) override { _camera->LockOnElement(&element); }
    void Unlock() override { _camera->Unlock(); }
    void ZoomTo(float zoom, float time) override { _camera->ZoomTo(zoom, time); }

private:
    Injected<CameraService> _camera;
};

class PointersCameraService : public Core::IPointersCameraService {
public:
    static void Describe(Type<PointersCameraService>& type) { type.Inject<&PointersCameraService::_camera>(); }

    Camera* GetCamera() const override { return &_camera->GetCamera(); }
    float ZoomFactor() const override { return _camera->ZoomFactor(); }

private:
    Injected<CameraService> _camera;
};

} // namespace

void CameraService::Describe(Type<CameraService>& type) {
    type.Field<&CameraService::worldCamera>("worldCamera");
    type.Field<&CameraService::worldCameraZoom>("worldCameraZoom");
}

Camera& CameraService::GetCamera() const {
    return worldCamera->GetCamera();
}

void CameraService::Initialize() {
    worldCamera->Initialize();
}

void CameraService::Dispose() {
    worldCamera->Dispose();
}

void CameraService::Tick(float deltaTime) {
    if (_elementLockedOn)
        Follow(PositionOf(_elementLockedOn->GetTransform()));
    else
        worldCamera->Tick(deltaTime);
}

void CameraService::SetLimits(Ref<Transform> lowerLimit, Ref<Transform> upperLimit) {
    worldCamera->lowerBound = std::move(lowerLimit);
    worldCamera->upperBound = std::move(upperLimit);
    // The new markers may already lie inside the present view, so the camera is pushed back at
    // once.
    worldCamera->RepositionCamera();
}

RoutineHandle CameraService::CenterOn(Vec3 point, float duration) {
    return StartRoutine(Glide(point, duration));
}

void CameraService::ZoomTo(float zoomFactor, float duration) {
    // `OutBack` runs past its target and returns. Each step goes through `ApplyZoom`, which
    // clamps, so a zoom from 0 to 0.5 overshoots visibly while one to 1 is cut off at 1.
    if (worldCameraZoom)
        worldCameraZoom->ApplyZoomTween(Clamp01(zoomFactor), duration).SetEase(Ease::OutBack);
    else
        Log::Error("WorldCameraZoom is null.");
}

void CameraService::CenterOnPoint(Vec3 zoomPoint, float zoom, float duration) {
    CenterOn(zoomPoint, duration);
    ZoomTo(zoom, duration);
}

void CameraService::CenterOn(Vec3 position, float zoomFactor, float verticalOffset, float duration) {
    // `Disabled` drops the zoom along with the move. The offset is measured at the zoom the camera
    // will end with, not the present one.
    if (!Disabled)
        CenterOnPoint(position + CalculatePositionOffset(zoomFactor, verticalOffset), zoomFactor, duration);
}

void CameraService::Lock() {
    worldCamera->UnsubscribeToEvents();
}

void CameraService::LockOnElement(Ref<SceneObject> element) {
    Lock();
    _elementLockedOn = std::move(element);
}

void CameraService::Unlock() {
    worldCamera->SubscribeToEvents();
    _elementLockedOn = nullptr;
}

Vec3 CameraService::ViewportToWorldPoint(Vec2 viewportPoint) const {
    return worldCamera->GetProjectedViewportPoint(viewportPoint);
}

void CameraService::HideCamera() {
    GetCamera().SetEnabled(false);
}

void CameraService::ShowCamera() {
    GetCamera().SetEnabled(true);
}

float CameraService::ZoomFactor() const {
    return worldCameraZoom->ZoomFactor();
}

void CameraService::SetZoomFactor(float zoomFactor) {
    worldCameraZoom->ApplyZoom(zoomFactor);
}

// Looks at the flag once a frame. If the callback already runs inside `MoveCamera`, the loop is
// never entered and the routine ends without waiting.
Routine CameraService::Glide(Vec3 point, float duration) {
    // Shared, as the move outlives this routine when the service is deactivated.
    const auto finished = std::make_shared<bool>(false);
    worldCamera->MoveCamera(point, duration, {Unowned, [finished] { *finished = true; }});
    while (!*finished)
        co_await EndOfFrame();
}

Vec3 CameraService::CalculatePositionOffset(float desiredZoomFactor, float screenPercentajePoint) {
    // Measuring at a wider zoom may push the camera off a limit.
    Transform& camera = GetCamera().GetTransform();
    const Vec3 position = PositionOf(camera);
    const float zoom = ZoomFactor();
    SetZoomFactor(desiredZoomFactor);
    // From the top edge of the view back to its middle, along the ground. With the middle at z =
    // 10 and the top at z = 16 this is -6; an offset of 0.5 then aims 3 units nearer, which lifts
    // the wanted point above the middle.
    const Vec3 topToCenter = ViewportToWorldPoint({0.5f, 0.5f}) - ViewportToWorldPoint({0.5f, 1});
    // The zoom goes back first, as setting it can move the camera; the saved position has to be
    // written last.
    SetZoomFactor(zoom);
    SetPositionOf(camera, position);
    return topToCenter * screenPercentajePoint;
}

Vec3 CameraService::GetCameraTargetPosition(Vec3 target) const {
    return worldCamera->GetCorrectedCameraPosition(target);
}

void CameraService::Follow(Vec3 target) {
    const Vec3 centered = GetCameraTargetPosition(target);
    const Vec3 ahead = Normalized(Vec3(target.x - centered.x, 0, target.z - centered.z));
    // For a target at height 0 the sum is -4, so the camera stays 4 units further back; at a
    // height of 5 it is -4 + 6 = 2, and the camera goes 2 units forward.
    const Vec3 goal = centered + ahead * (ZOOM_POINT_FACTOR + Y_OBJECT_FACTOR * target.y);
    Transform& camera = GetCamera().GetTransform();
    // The velocity carries over between calls, and the step is the frame's own time, so this must
    // run once a frame.
    SetPositionOf(camera, SmoothDamp(PositionOf(camera), goal, _smoothDampVelocity, _smoothDampTime, Time::Delta()));
}

void CameraModuleInstaller::Describe(Type<CameraModuleInstaller>& type) {
    type.Field<&CameraModuleInstaller::worldCamera>("worldCamera");
    type.Field<&CameraModuleInstaller::worldCameraZoom>("worldCameraZoom");
}

void CameraModuleInstaller::InstallBindings(Container& container) {
    container.Bind<TxtCommandsCameraService>().As<Core::ITxtCommandsCameraService>();
    container.Bind<PointersCameraService>().As<Core::IPointersCameraService>();
}

} // namespace Velkaro::Prototype
