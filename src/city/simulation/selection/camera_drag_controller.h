#pragma once

#include "city/simulation/features/feature_labels.h"
#include "engine/input/fwd.h"
#include "engine/render/fwd.h"
#include "engine/tween/tween.h"

namespace Velkaro::Kelm {

/// A map camera in perspective that is dragged with inertia, and zoomed along its line of sight. The city's root does
/// not drive it: a scene that prefers it to the world camera initialises and ticks it.
class CameraDragController : public Core::SingletonBehaviour<CameraDragController> {
public:
    static void Describe(Type<CameraDragController>& type);

    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override;

    void EnableDrag() { ListenToSwipes(true); }
    void DisableDrag() { ListenToSwipes(false); }
    void EnableZoom() { ListenToPinches(true); }
    void DisableZoom() { ListenToPinches(false); }

    /// From 0, the closest, to 1.
    void ApplyZoom(float value, bool refreshWidgets);
    void OnZoomChanged(float value) { ApplyZoom(value, true); }
    /// Glides sideways until the target is on the line of sight.
    Tween FocusCameraOnTarget(const Vec3& target, float duration);

    Vec3 TopLeftGroundCorner() const { return GroundUnder({0, 1}); }
    Vec3 TopRightGroundCorner() const { return GroundUnder({1, 1}); }
    Vec3 BottomLeftGroundCorner() const { return GroundUnder({0, 0}); }
    Vec3 BottomRightGroundCorner() const { return GroundUnder({1, 0}); }
    Vec3 MinZoomPoint() const { return PointOnZoomAxis(minDistanceToGround); }
    Vec3 MaxZoomPoint() const { return PointOnZoomAxis(maxDistanceToGround); }

    float dragSpeedAtMinZoom = 0.5f;
    float dragSpeedAtMaxZoom = 4;
    // What may be seen of the ground.
    float minX = -10;
    float maxX = 10;
    float minZ = -10;
    float maxZ = 10;
    float zoom = 0.5f;
    /// Of the wheel, which comes as a pinch.
    float zoomSpeed = 1;
    float minDistanceToGround = 4;
    float maxDistanceToGround = 10;
    /// Edge scrolling: pixels, and units a second. It ignores the bounds.
    int borderThickness = 20;
    float scrollSpeed = 15;
    bool EnableEdgeScroll = false;

private:
    void ListenToSwipes(bool listen);
    void ListenToPinches(bool listen);
    void OnDrag(const Gesture& gesture);
    void OnDragEnd(const Gesture&);
    void OnPinch(const Gesture&) { DisableDrag(); }
    void OnPinchEnd(const Gesture&) { EnableDrag(); }
    void OnPinchIn(const Gesture& gesture) { ApplyZoom(zoom + ZoomStep(gesture), true); }
    void OnPinchOut(const Gesture& gesture) { ApplyZoom(zoom - ZoomStep(gesture), true); }

    float ZoomStep(const Gesture& gesture) const;
    void ScrollAtEdges(float deltaTime);
    void Drift(float deltaTime);
    void ApplyDrag(float deltaTime);
    Vec3 LimitToBounds(Vec3 movement) const;
    Vec3 GroundUnder(Vec2 viewportPoint) const;
    Vec3 PointOnZoomAxis(float distance) const;

    /// Pixels of pinch for the whole range.
    float _reducePinchFactor = 6500;
    float _inertiaReduction = 4;
    Ref<Camera> _camera;
    bool _isDragging = false;
    Vec2 _dragDelta{0};
    Injected<GridSystem> _gridSystem;
    FeatureInfoSwitch _featureInfoWidgets;
};

} // namespace Velkaro::Kelm
