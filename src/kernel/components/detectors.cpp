/*
 * Tells clicks from drags with a flag that a press clears, a far enough move raises and the
 * release reads; it also turns an object by drags and sizes a detection sphere.
 */
#include "kernel/components/detectors.h"

#include "engine/input/event_system.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"

namespace Velkaro::Core {

void ClickDetector::Describe(Type<ClickDetector>& type) {
    type.Field<&ClickDetector::onClick>("onClick");
    type.Field<&ClickDetector::_dragThreshold>("dragThreshold");
}

void ClickDetector::OnPointerDown(PointerEvent& event) {
    _mouseDownPosition = event.position;
    _isDragging = false;
}

void ClickDetector::OnDrag(PointerEvent& event) {
    // Measured from the press, not from the last move, and the flag stays up when the pointer
    // comes back. At threshold 1, a move of 1 pixel is still a click, one of 2 is not.
    if (glm::distance(event.position, _mouseDownPosition) > _dragThreshold)
        _isDragging = true;
}

void ClickDetector::OnPointerUp(PointerEvent& event) {
    if (!_isDragging && !EventSystem::Current().IsOverInterface(event.position))
        onClick.Emit();
}

void RotateTargetByTouch::Describe(Type<RotateTargetByTouch>& type) {
    type.Field<&RotateTargetByTouch::_target>("target");
}

void RotateTargetByTouch::OnDrag(PointerEvent& event) {
    Transform& transform = _target->GetTransform();
    // The turn is multiplied on the right, so it is about the object's own axis; 10 pixels to the
    // right give -10 degrees.
    SetLocalRotationOf(transform, LocalRotationOf(transform) * AngleAxis(-event.delta.x, AxisUp));
}

void RangeDetector::Describe(Type<RangeDetector>& type) {
    type.Field<&RangeDetector::_range>("range");
    type.Operation<&RangeDetector::OnRangeChanged>("OnRangeChanged");
}

void RangeDetector::OnRangeChanged(float range) {
    _range = range;
    Sphere().SetRadius(range);
}

} // namespace Velkaro::Core
