#pragma once

#include "engine/core/math.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Engine {
class Camera;
class FollowCamera;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// Places the game camera behind the player: a follow offset, pulled back along the viewing axis by the zoom and led
/// ahead by the stick.
class PlayerCameraController : public Core::SingletonBehaviour<PlayerCameraController> {
public:
    static void Describe(Type<PlayerCameraController>& type);

    float ZoomFactor() const { return _zoomFactor; }
    /// The player's navigator eases it; `RepositionCamera` then places the camera.
    void SetZoomFactorValue(float zoomFactor) { _zoomFactor = zoomFactor; }
    Engine::Camera* WorldCamera() const { return worldCamera.Get(); }
    Engine::Camera* WorldUICamera() const { return worldUICamera.Get(); }
    /// Logs when the camera has none.
    Engine::FollowCamera* CameraFollow();

    /// Follows the object tagged "Player", half zoomed.
    void FocusCameraOnPlayer();
    void SetFollowTarget(Engine::SceneObject* target);
    void UnfocusCamera();
    /// Clamped to 0..1.
    void SetZoom(float zoomFactor);
    void ApplyZoom(float zoomDelta);
    /// A stick direction on the ground, which the camera follows at its speed.
    void ApplyInputOffset(Vec3 offset);
    void RepositionCamera();
    /// Where the camera's axis meets the ground; the origin when it does not.
    Vec3 GetGroundPoint() const;
    void RefreshReferencePoints(Vec3 groundPoint);

    Ref<Engine::Camera> worldCamera;
    Ref<Engine::Camera> worldUICamera;

private:
    /// Its forward is the zoom axis.
    Transform& VirtualCamera() const;

    Ref<Transform> _virtualCamera;
    Vec3 _followOffset{0, 5, -10};
    float _nearZoomDistance = 5;
    float _farZoomDistance = 10;
    float _zoomFactor = 0.5f;
    bool _applyInputOffset = false;
    float _inputOffsetRange = 3;
    float _inputOffsetSpeed = 1;
    Ref<Engine::FollowCamera> _cameraFollow;
    Vec3 _minZoomPoint{0};
    Vec3 _maxZoomPoint{0};
    Vec3 _currentInputOffset{0};
};

} // namespace Velkaro::Drovane
