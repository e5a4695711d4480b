#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/installer.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Prototype {

class CameraBounds3d;
class CameraBounds3dZoom;

/// The map's camera. Durations are seconds; zoom factors run from 0, the closest, to 1.
class ICameraService {
public:
    virtual ~ICameraService() = default;

    virtual Camera& GetCamera() const = 0;
    virtual CameraBounds3d& WorldCamera() const = 0;
    virtual CameraBounds3dZoom& WorldCameraZoom() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    virtual void SetLimits(Ref<Transform> lowerLimit, Ref<Transform> upperLimit) = 0;
    /// Starts at once. The handle can be awaited, and runs until the move has ended.
    virtual RoutineHandle CenterOn(Vec3 point, float duration) = 0;
    virtual void ZoomTo(float zoomFactor, float duration) = 0;
    virtual void CenterOnPoint(Vec3 zoomPoint, float zoom, float duration) = 0;
    /// Shows `position` that many half screens above the middle.
    virtual void CenterOn(Vec3 position, float zoomFactor, float verticalOffset, float duration) = 0;

    /// Touches no longer pan.
    virtual void Lock() = 0;
    /// Locks, and follows the element without regard to the limits.
    virtual void LockOnElement(Ref<SceneObject> element) = 0;
    virtual void Unlock() = 0;

    /// On the ground.
    virtual Vec3 ViewportToWorldPoint(Vec2 viewportPoint) const = 0;
    virtual void HideCamera() = 0;
    virtual void ShowCamera() = 0;
};

class CameraService : public Core::SingletonBehaviour<CameraService>, public ICameraService {
public:
    static void Describe(Type<CameraService>& type);

    /// How far ahead of a followed object the camera aims, and how much further for each unit of its height.
    static constexpr float ZOOM_POINT_FACTOR = -4;
    static constexpr float Y_OBJECT_FACTOR = 1.2f;

    Camera& GetCamera() const override;
    CameraBounds3d& WorldCamera() const override { return *worldCamera; }
    CameraBounds3dZoom& WorldCameraZoom() const override { return *worldCameraZoom; }

    void Initialize() override;
    /// The service stays the instance.
    void Dispose() override;
    void Tick(float deltaTime) override;

    void SetLimits(Ref<Transform> lowerLimit, Ref<Transform> upperLimit) override;
    RoutineHandle CenterOn(Vec3 point, float duration) override;
    void ZoomTo(float zoomFactor, float duration) override;
    void CenterOnPoint(Vec3 zoomPoint, float zoom, float duration) override;
    void CenterOn(Vec3 position, float zoomFactor, float verticalOffset, float duration) override;
    void Lock() override;
    void LockOnElement(Ref<SceneObject> element) override;
    void Unlock() override;
    Vec3 ViewportToWorldPoint(Vec2 viewportPoint) const override;
    void HideCamera() override;
    void ShowCamera() override;

    float ZoomFactor() const;
    void SetZoomFactor(float zoomFactor);
    const Ref<SceneObject>& ElementLockedOn() const { return _elementLockedOn; }

    Ref<CameraBounds3d> worldCamera;
    Ref<CameraBounds3dZoom> worldCameraZoom;
    /// Turns off the `CenterOn` that also zooms, and nothing else.
    bool Disabled = false;

private:
    Routine Glide(Vec3 point, float duration);
    Vec3 CalculatePositionOffset(float desiredZoomFactor, float screenPercentajePoint);
    /// Where the camera shows the target at the middle of the screen, at its present distance.
    Vec3 GetCameraTargetPosition(Vec3 target) const;
    void Follow(Vec3 target);

    /// Seconds.
    static constexpr float _smoothDampTime = 0.3f;

    Ref<SceneObject> _elementLockedOn;
    Vec3 _smoothDampVelocity{0};
};

/// Lets scripts and pointers reach the world camera. The service itself is found through its instance.
class CameraModuleInstaller : public Installer {
public:
    static void Describe(Type<CameraModuleInstaller>& type);

    void InstallBindings(Container& container) override;

    Ref<CameraBounds3d> worldCamera;
    Ref<CameraBounds3dZoom> worldCameraZoom;
};

class CameraGameInstaller : public CameraModuleInstaller {};

} // namespace Velkaro::Prototype
