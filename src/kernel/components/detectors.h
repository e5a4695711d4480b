#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_event.h"

namespace Velkaro::Core {

/// A click on an object of the world that is not the end of a drag.
class ClickDetector : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    static void Describe(Type<ClickDetector>& type);

    void OnPointerDown(PointerEvent& event) override;
    /// Asks for every move, as this threshold is finer than the interface's.
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    SceneEvent<> onClick;

private:
    /// In pixels.
    float _dragThreshold = 1;
    Vec2 _mouseDownPosition{0};
    bool _isDragging = false;
};

/// Turns an object about its own up axis, by a degree for each pixel of a sideways drag.
class RotateTargetByTouch : public Component, public IDragHandler {
public:
    static void Describe(Type<RotateTargetByTouch>& type);

    void OnDrag(PointerEvent& event) override;

private:
    Ref<SceneObject> _target;
};

/// Tells of the objects that come into its sphere collider.
class RangeDetector : public Component {
public:
    static void Describe(Type<RangeDetector>& type);

    void OnRangeChanged(float range);
    void OnTriggerEnter(Collider& other) { onObjectDetected.Emit(other.Owner()); }
    void OnCollisionEnter(Collider& other) { onObjectDetected.Emit(other.Owner()); }

    Signal<SceneObject&> onObjectDetected;

private:
    void OnCreate() override { Sphere().SetTrigger(true); }
    SphereCollider& Sphere() const { return *Ref(GetComponent<SphereCollider>()); }

    float _range = 1;
};

} // namespace Velkaro::Core
