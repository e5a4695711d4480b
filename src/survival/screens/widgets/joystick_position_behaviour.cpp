/*
 * Splits one finger's events between a floating stick and world interface objects lying under it.
 * The pointer handlers pass their event through ShouldIgnoreHandlerEvent, which hands it to such
 * an object or leaves it to the stick; AcceptPressIfTaken then starts a hold only if the engine's
 * stick reports a press. _isPointerDown is the state the rest hangs on: while it is set, events
 * skip the raycast and FollowStep may move the base. Drags reported by the stick set the point to
 * slide to, and later frames approach it.
 */
#include "survival/screens/widgets/joystick_position_behaviour.h"

#include "engine/input/event_system.h"
#include "engine/input/on_screen_stick.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Velkaro::Drovane {

void JoystickHandle::Describe(Type<JoystickHandle>& type) {
    type.Field<&JoystickHandle::_alphaCurve>("alphaCurve");
    type.Field<&JoystickHandle::_topLeftCorner>("topLeftCorner");
    type.Field<&JoystickHandle::_topRightCorner>("topRightCorner");
    type.Field<&JoystickHandle::_bottomRightCorner>("bottomRightCorner");
    type.Field<&JoystickHandle::_bottomLeftCorner>("bottomLeftCorner");
}

// Each corner gets the sum of its two neighbouring sides, so the curve is read between 0 and 2. A
// push of (0.6, 0.8) gives the top right 1.4, the top left 0.8, the bottom right 0.6 and the
// bottom left 0.
void JoystickHandle::RefreshCorners(Vec2 push) const {
    const float up = std::clamp(push.y, 0.0f, 1.0f);
    const float down = std::clamp(-push.y, 0.0f, 1.0f);
    const float right = std::clamp(push.x, 0.0f, 1.0f);
    const float left = std::clamp(-push.x, 0.0f, 1.0f);
    const auto light = [this](const Ref<Image>& corner, float towards) {
        if (corner)
            corner->SetColor(Color{1, 1, 1, _alphaCurve.Evaluate(towards)});
    };
    light(_topLeftCorner, up + left);
    light(_topRightCorner, up + right);
    light(_bottomRightCorner, down + right);
    light(_bottomLeftCorner, down + left);
}

void JoystickPositionBehaviour::Describe(Type<JoystickPositionBehaviour>& type) {
    type.Field<&JoystickPositionBehaviour::_stick>("stick");
    type.Field<&JoystickPositionBehaviour::_handle>("handle");
    type.Field<&JoystickPositionBehaviour::_joystickGroup>("joystickGroup");
    type.Field<&JoystickPositionBehaviour::_alphaOnPressed>("alphaOnPressed");
    type.Field<&JoystickPositionBehaviour::_alphaOnReleased>("alphaOnReleased");
    type.Field<&JoystickPositionBehaviour::_shouldFollowPointer>("shouldFollowPointer");
    type.Field<&JoystickPositionBehaviour::_followThreshold>("followThreshold");
    type.Field<&JoystickPositionBehaviour::_followSpeedFactor>("followSpeedFactor");
    type.Field<&JoystickPositionBehaviour::_shineWhileDragging>("shineWhileDragging");
    type.Field<&JoystickPositionBehaviour::_shine>("shine");
    type.Field<&JoystickPositionBehaviour::_worldUILayerName>("worldUILayerName");
}

void JoystickPositionBehaviour::OnCreate() {
    _joystickInput = Vec2(0);
    if (_shine)
        _shine->SetActive(false);
    SetAlpha(_alphaOnReleased);
    _isEnabled = true;
    if (_stick)
        _stick->onDragged = {this, &JoystickPositionBehaviour::OnStickDragged};
}

float JoystickPositionBehaviour::JoystickRadius() const {
    return _stick ? _stick->Radius() : 0;
}

// The rect's own centre is added so that a base whose position is not its middle still yields the
// middle; FollowStep takes the same offset off again when it writes the position.
Vec2 JoystickPositionBehaviour::BaseCenter() const {
    const RectTransform* base = _stick ? _stick->Base() : nullptr;
    return base ? Vec2(base->LocalPosition()) + base->GetRect().Center() : Vec2(0);
}

void JoystickPositionBehaviour::SetEnableJoystick(bool isEnabled) {
    if (isEnabled == _isEnabled)
        return;
    // Set before RestingAlpha is called below, which reads it.
    _isEnabled = isEnabled;
    if (_stick)
        _stick->SetEnabled(isEnabled);
    if (isEnabled)
        return SetAlpha(RestingAlpha());
    // Listeners of onPointerUp are called here even if no finger was down, so they must cope with
    // a release that had no press.
    _isPointerDown = false;
    _joystickInput = Vec2(0);
    if (onPointerUp)
        onPointerUp();
    SetAlpha(0);
}

void JoystickPositionBehaviour::SetCovered(bool isCovered) {
    if (isCovered == _isCovered)
        return;
    _isCovered = isCovered;
    if (isCovered && _isPointerDown && _stick) {
        // The stick has to let go first: if it stayed pressed, the hold would end here while the
        // engine's stick still had the finger. _isCovered is already set, so the release fades to
        // 0 and not to the faint resting opacity.
        _stick->Release();
        SetUpJoystickOnReleased();
    }
    SetAlpha(RestingAlpha());
}

float JoystickPositionBehaviour::RestingAlpha() const {
    return _isEnabled && !_isCovered ? _alphaOnReleased : 0;
}

void JoystickPositionBehaviour::OnStickDragged(Vec2 point) {
    // The corners are lit before the checks below, so they also follow the push when the base does
    // not follow the finger.
    if (_handle && _stick)
        _handle->RefreshCorners(_stick->Value());
    // The radius test keeps SetJoystickInput from dividing by zero; written as a negation, it
    // turns away NaN too.
    if (!_isEnabled || !_shouldFollowPointer || !(JoystickRadius() > 0))
        return;
    SetJoystickInput(point);
    SetFollowEndPos();
}

void JoystickPositionBehaviour::SetJoystickInput(Vec2 point) {
    _joystickInput = (point - BaseCenter()) / JoystickRadius();
}

void JoystickPositionBehaviour::SetFollowEndPos() {
    const float length = glm::length(_joystickInput);
    const Vec2 direction = length > 1e-5f ? _joystickInput / length : Vec2(0);
    // With a threshold of 1, a radius of 100 and the finger 150 to the right of the middle, the
    // input is 1.5 long and the target lies 50 to the right, which leaves the finger exactly 100
    // away. Inside the threshold the result would point backwards, but FollowStep does not use it
    // then.
    _followEndAnchorPos = BaseCenter() + direction * (length - _followThreshold) * JoystickRadius();
}

// Moves the base part of the way to the point set by the last drag. The input is not measured
// again here, so with a finger held still the steps close in on that same point.
void JoystickPositionBehaviour::FollowStep(float deltaTime) {
    RectTransform* base = _stick ? _stick->Base() : nullptr;
    if (!_shouldFollowPointer || !_isPointerDown || !base || !(deltaTime > 0) ||
        glm::length(_joystickInput) <= _followThreshold)
        return;
    // One step of a critically damped approach whose speed starts from rest in each frame: what it leaves of the way
    // depends on the factor only, not on the frame time.
    const float x = 2 / std::max(_followSpeedFactor, 1e-4f);
    // The share of the way that is left after the step. The default factor of 1.5 gives x = 1.33
    // and keeps about 0.62, so the base covers some 38% per step; a larger factor keeps more and
    // follows more slowly.
    const float kept = (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 center = _followEndAnchorPos + (BaseCenter() - _followEndAnchorPos) * kept;
    base->SetLocalPosition(Vec3(center - base->GetRect().Center(), base->LocalPosition().z));
}

void JoystickPositionBehaviour::Tick(float deltaTime) {
    FollowStep(deltaTime);
}

void JoystickPositionBehaviour::OnUpdate() {
    if (!_isEnabled || !_stick)
        return;
    // The stick can also let go without an event of this object's, as when its own object is switched off.
    if (_isPointerDown && !_stick->IsPressed())
        SetUpJoystickOnReleased();
    // Comes after the release check, so a stick that has just let go no longer drags its base
    // along.
    FollowStep(Time::Delta());
}

void JoystickPositionBehaviour::SetUpJoystickOnPressed() {
    // Set before onPointerDown is called, so a listener that asks IsPointerDown already gets true.
    _isPointerDown = true;
    if (onPointerDown)
        onPointerDown();
    if (_shineWhileDragging && _shine)
        _shine->SetActive(true);
    _hasBeenMovedAtLeastOnce = true;
    // Zero keeps FollowStep idle until the first drag of this hold, rather than chasing the target
    // of the previous one.
    _joystickInput = Vec2(0);
    SetAlpha(_alphaOnPressed);
}

void JoystickPositionBehaviour::SetUpJoystickOnReleased() {
    _isPointerDown = false;
    if (_shine)
        _shine->SetActive(false);
    _joystickInput = Vec2(0);
    SetAlpha(RestingAlpha());
    // Called last, when the state and the opacity are already those of rest. Apart from
    // SetEnableJoystick, the callers test _isPointerDown first, so one hold is not reported as
    // released twice.
    if (onPointerUp)
        onPointerUp();
}

void JoystickPositionBehaviour::AcceptPressIfTaken() {
    // A press under a cover is given back without onPointerDown or onPointerUp, because it was
    // never accepted as a hold.
    if (_isCovered && _stick && _stick->IsPressed() && !_isPointerDown) {
        _stick->Release();
        return;
    }
    if (_isEnabled && _stick && _stick->IsPressed() && !_isPointerDown)
        SetUpJoystickOnPressed();
}

void JoystickPositionBehaviour::Deliver(SceneObject* object, PointerEvent& event, PointerKind kind) {
    switch (kind) {
    case PointerKind::Down: Events::SendUpwards(object, &IPointerDownHandler::OnPointerDown, event); break;
    case PointerKind::Up: Events::SendUpwards(object, &IPointerUpHandler::OnPointerUp, event); break;
    case PointerKind::Enter: Events::SendUpwards(object, &IPointerEnterHandler::OnPointerEnter, event); break;
    case PointerKind::Exit: Events::SendUpwards(object, &IPointerExitHandler::OnPointerExit, event); break;
    case PointerKind::BeginDrag: Events::SendUpwards(object, &IDragHandler::OnBeginDrag, event); break;
    case PointerKind::Drag: Events::SendUpwards(object, &IDragHandler::OnDrag, event); break;
    case PointerKind::EndDrag: Events::SendUpwards(object, &IDragHandler::OnEndDrag, event); break;
    }
}

bool JoystickPositionBehaviour::ShouldIgnoreHandlerEvent(PointerEvent& event, PointerKind kind) {
    // A hold belongs to the stick until it ends, even when the finger passes over world interface
    // objects.
    if (_isPointerDown)
        return false;
    const bool full = kind == PointerKind::Down || kind == PointerKind::Enter;
    if (!full && !_worldUIObject)
        return false;
    // The first hit on the layer wins, in the order the raycast returns them; hits on other layers
    // are passed over and do not block it.
    for (const PointerHit& hit : EventSystem::Current().RaycastAll(event.position)) {
        if (!hit.object || hit.object->Layer() != _worldUILayerName)
            continue;
        _worldUIObject = hit.object;
        if (kind == PointerKind::Up)
            Deliver(hit.object.Get(), event, PointerKind::Enter);
        Deliver(hit.object.Get(), event, kind);
        return true;
    }
    if (SceneObject* tracked = _worldUIObject.Get()) {
        // The finger has left the layer, so the object it was on gets its hover, drag and press
        // closed, in this order, whatever kind of event brought us here.
        Deliver(tracked, event, PointerKind::Exit);
        Deliver(tracked, event, PointerKind::EndDrag);
        Deliver(tracked, event, PointerKind::Up);
        _worldUIObject = nullptr;
        // A thumb that slides off takes the stick from where it is now. The start of a drag counts as one of its moves:
        // it comes first and would otherwise leave the drag nothing to take over.
        if ((kind == PointerKind::Drag || kind == PointerKind::BeginDrag) && _isEnabled && _stick) {
            // The stick got no press event of its own for this finger, so one is made from the
            // current event. If the stick is covered, AcceptPressIfTaken lets it go again at once.
            _stick->OnPointerDown(event);
            AcceptPressIfTaken();
        }
    }
    return false;
}

void JoystickPositionBehaviour::OnPointerDown(PointerEvent& event) {
    // The engine's stick beside this has taken the press already; it lets go again when the press is not its own.
    if (ShouldIgnoreHandlerEvent(event, PointerKind::Down)) {
        if (_stick && _stick->IsPressed())
            _stick->Release();
        return;
    }
    AcceptPressIfTaken();
}

void JoystickPositionBehaviour::OnPointerUp(PointerEvent& event) {
    // The routing is tested first on purpose of order: a world object still gets its release while
    // the stick is switched off.
    if (ShouldIgnoreHandlerEvent(event, PointerKind::Up) || !_isEnabled)
        return;
    // If the stick still reports a press, nothing ends here; OnUpdate closes the hold once the
    // stick has let go.
    if (_isPointerDown && _stick && !_stick->IsPressed())
        SetUpJoystickOnReleased();
}

// Called for its routing alone. The stick has nothing to do on an enter, so the answer is dropped.
void JoystickPositionBehaviour::OnPointerEnter(PointerEvent& event) {
    ShouldIgnoreHandlerEvent(event, PointerKind::Enter);
}

void JoystickPositionBehaviour::OnPointerExit(PointerEvent& event) {
    ShouldIgnoreHandlerEvent(event, PointerKind::Exit);
}

void JoystickPositionBehaviour::OnBeginDrag(PointerEvent& event) {
    ShouldIgnoreHandlerEvent(event, PointerKind::BeginDrag);
}

void JoystickPositionBehaviour::OnDrag(PointerEvent& event) {
    if (_isEnabled)
        ShouldIgnoreHandlerEvent(event, PointerKind::Drag);
}

void JoystickPositionBehaviour::OnEndDrag(PointerEvent& event) {
    ShouldIgnoreHandlerEvent(event, PointerKind::EndDrag);
}

void JoystickPositionBehaviour::SetAlpha(float alpha) const {
    if (_joystickGroup)
        _joystickGroup->SetAlpha(alpha);
}

} // namespace Velkaro::Drovane
