#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/input/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

#include <array>

namespace Velkaro::Prototype {

/// Pans the camera on its object over level ground: the ground stays under the finger, and drifts on when that lifts.
/// The camera never turns, keeps its `Distance` from the ground point in the middle of the view, and is pushed back
/// whenever the view reaches past one of the two limit markers.
class CameraBounds3d : public Component {
public:
    static void Describe(Type<CameraBounds3d>& type);

    VELKARO_ENUM(enumStatus, NONE, SWIPE, INTERTIA, AUTOMOVE);
    VELKARO_ENUM(enumAxis, BOTH, HORIZONTAL, VERTICAL);
    /// The bits of `RefreshBounds`.
    enum Violation { TooFarLeft = 1, TooFarRight = 2, TooFarUp = 4, TooFarDown = 8 };

    void Initialize();
    void Dispose();
    void Tick(float deltaTime);
    bool IsInitialized() const { return _isInitialized; }

    /// Whether swipes pan.
    bool ListeningEvents() const { return _listeningEvents; }
    void SubscribeToEvents();
    void UnsubscribeToEvents();

    /// Glides until `target` is in the middle of the view, deaf to swipes meanwhile.
    void MoveCamera(Vec3 target, float timeTransition, Action<> onFinishMovement = {});
    /// The glide alone. With no time it is over inside the call.
    void MoveTween(Vec3 target, float timeTransition, bool applyAxisLimitation, Action<> onFinishMovement = {});
    /// Drags the ground that far to the right and up, in world units.
    void ApplyMovement(Vec2 delta);
    void StopInertia() { _status = enumStatus::NONE; }
    void CheckEdgeScroll();

    /// Moves to `GetCorrectedCameraPosition`, and gives that.
    Vec3 SetCameraPosition(Vec3 position);
    /// The place on the line of sight through `position` that is `Distance` from the ground.
    Vec3 GetCorrectedCameraPosition(Vec3 position) const;
    void SetNewDistance(float distance);

    /// Moves the camera back within the limits.
    void RepositionCamera();
    virtual int RefreshBounds() const;
    bool IsValidPosition(bool testX, bool testY) const;
    /// Finds the nearest valid place along `direction`; where there is none, the camera stays.
    void IteratePosition(Vec3 optimum, Vec3 direction, bool testX, bool testY);
    void RefreshCameraAxis();

    Camera& GetCamera() const;
    /// On y = 0 in the middle of the view; the origin when the camera does not look down.
    Vec3 GroundPoint() const;
    Vec3 GetProjectedViewportPoint(Vec2 viewportPoint) const;
    Vec3 GetCameraRightAxisProjected() const;
    Vec3 GetCameraForwardAxisProjected() const;
    static bool IsPointerOverUIObject(Vec2 position);

    enumAxis Axis = enumAxis::BOTH;
    float InertiaReductionForce = 2.5f;
    Plane plane;
    Vec3 horizontalAxis = AxisRight;
    Vec3 verticalAxis = AxisForward;
    float Distance = 7;
    /// Edge scrolling: pixels, and units a second.
    int borderThickness = 20;
    float scrollSpeed = 15;
    /// At the lower left and the upper right of what may be seen. Without both there are no limits.
    Ref<Transform> lowerBound;
    Ref<Transform> upperBound;
    bool EnableMovement = false;
    bool EnableEdgeScroll = false;

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}

private:
    void OnSwipeStart(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    void OnSwipeEnd(const Gesture&) { _status = enumStatus::INTERTIA; }
    void FollowTarget(float deltaTime);
    void Drift(float deltaTime);
    void PlaceWithinLimits(Vec3 position);
    Vec3 CameraPosition() const;
    Vec3 GroundAt(Vec2 screenPoint) const;

    enumStatus _status = enumStatus::NONE;
    Ref<Camera> _currentCamera;
    Ref<AudioListener> _remoteAudioListener;
    bool _checkUIItself = false;
    bool _isInitialized = false;
    bool _listeningEvents = false;
    Vec2 _lastTouch{0};
    Vec3 _targetPosition{0};
    /// In the last frame; the drift goes on with this much a frame.
    Vec3 _lastMove{0};
    bool _lastSwipeStartOk = false;
};

/// Keeps the camera's own position between four walls, whatever it sees.
class CameraInsideVolume3d : public CameraBounds3d {
public:
    static void Describe(Type<CameraInsideVolume3d>& type);

    enum Wall { LEFT, RIGHT, DOWN, UP };

    /// The markers, in the order of `Wall`, all face from the bottom wall to the top one.
    void SetVolumePlanesFromTransforms(const std::array<Ref<Transform>, 4>& transforms);
    /// Their normals point outwards.
    void SetVolumePlanes(const std::array<Plane, 4>& planes) { _volumePlanes = planes; }
    int RefreshBounds() const override;

    Ref<Transform> leftPlane;
    Ref<Transform> rightPlane;
    Ref<Transform> topPlane;
    Ref<Transform> bottomPlane;

protected:
    void InitializeInternal() override {
        SetVolumePlanesFromTransforms({leftPlane, rightPlane, bottomPlane, topPlane});
    }

private:
    std::optional<std::array<Plane, 4>> _volumePlanes;
};

} // namespace Velkaro::Prototype
