#include "engine/input/input_module.h"

#include "engine/input/event_system.h"
#include "engine/input/unfiltered_input.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/window/screen.h"

namespace Velkaro::Engine {

namespace {

constexpr double DoubleClickSeconds = 0.3;
constexpr float DragThresholdInches = 0.04f;
constexpr float MoveDeadZone = 0.6f;

/// Leaves what the pointer is no longer in, from the inside out, and then enters the rest of the way to `target`.
void Hover(PointerEvent& event, SceneObject* target) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* object = target; object; object = object->Parent())
        chain.push_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(event.entered, chain);

    for (const Ref<SceneObject>& object : before)
        if (std::ranges::count(chain, object) == 0)
            Events::Send(object.Get(), &IPointerExitHandler::OnPointerExit, event);
    for (const Ref<SceneObject>& object : chain)
        if (std::ranges::count(before, object) == 0)
            Events::Send(object.Get(), &IPointerEnterHandler::OnPointerEnter, event);
}

void EndTouch(PointerEvent& event) {
    event.eligibleForClick = false;
    event.pressed = nullptr;
    if (event.dragging)
        Events::Send(event.dragged.Get(), &IDragHandler::OnEndDrag, event);
    event.dragging = false;
    event.dragged = nullptr;
    Hover(event, nullptr);
}

MoveDirection DirectionOf(Vec2 move) {
    if (glm::length(move) < MoveDeadZone)
        return MoveDirection::None;
    if (std::abs(move.x) > std::abs(move.y))
        return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

} // namespace

void InputModule::Describe(Type<InputModule>& type) {
    type.Field<&InputModule::horizontalAxis>("horizontalAxis");
    type.Field<&InputModule::verticalAxis>("verticalAxis");
    type.Field<&InputModule::submitButton>("submitButton");
    type.Field<&InputModule::cancelButton>("cancelButton");
    type.Field<&InputModule::inputActionsPerSecond>("inputActionsPerSecond");
    type.Field<&InputModule::repeatDelay>("repeatDelay");
    type.Field<&InputModule::forceModuleActive>("forceModuleActive");
}

void InputModule::OnEnable() {
    EventSystem::Current()._modules.push_back(this);
}

void InputModule::OnDisable() {
    std::erase(EventSystem::Current()._modules, this);
}

void InputModule::UpdateModule() {
    _lastPointerPosition = std::exchange(_pointerPosition, Input::PointerPosition());
}

bool InputModule::ShouldActivateModule() const {
    return forceModuleActive || Input::TouchCount() > 0 || Input::Wheel() != 0 ||
           _pointerPosition != _lastPointerPosition || Input::WasButtonPressed(submitButton) ||
           Input::WasButtonPressed(cancelButton) || Input::Axis(horizontalAxis) != 0 || Input::Axis(verticalAxis) != 0;
}

void InputModule::ActivateModule() {
    EventSystem& system = EventSystem::Current();
    if (!system.Selected())
        system.SetSelected(system.firstSelected.Get());
}

void InputModule::DeactivateModule() {
    for (auto& [id, event] : std::exchange(_pointers, {}))
        Cancel(event);
    EventSystem::Current().SetSelected(nullptr);
}

void InputModule::Process(std::span<const Touch> touches, float wheel) {
    Navigate();
    ProcessTouchEvents(touches);
    if (wheel != 0)
        Scroll(wheel);
}

void InputModule::ProcessTouchEvents(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began)
            _pointers[touch.id] = {};
        const auto pointer = _pointers.find(touch.id);
        if (pointer == _pointers.end())
            continue;

        PointerEvent& event = pointer->second;
        event.used = false;
        event.pointerId = touch.id;
        event.position = touch.position;
        event.delta = touch.delta;
        event.hit = EventSystem::Current().Raycast(touch.position);

        if (touch.phase == TouchPhase::Began) {
            Press(event);
        } else if (touch.phase == TouchPhase::Canceled) {
            Cancel(event);
        } else {
            Hover(event, event.hit.object.Get());
            Drag(event);
            if (touch.phase == TouchPhase::Ended)
                Release(event);
        }
        if (touch.IsOver())
            _pointers.erase(touch.id);
    }
}

bool InputModule::Lets(const SceneObject& target) const {
    return target.GetComponentInParent<UnfilteredInput>() || Admits(target);
}

void InputModule::Press(PointerEvent& event) {
    event.eligibleForClick = true;
    event.pressPosition = event.position;
    event.pressHit = event.hit;

    EventSystem& system = EventSystem::Current();
    if (Events::FindHandler<ISelectionHandler>(event.hit.object.Get()) != system.Selected())
        system.SetSelected(nullptr);
    Hover(event, event.hit.object.Get());

    event.pressed = Events::FindHandler<IPointerDownHandler>(event.hit.object.Get());
    if (!event.pressed)
        event.pressed = Events::FindHandler<IPointerClickHandler>(event.hit.object.Get());

    const double now = Time::UnscaledNow();
    const bool repeats = event.pressed == _lastPressed && now - _lastPressTime < DoubleClickSeconds;
    event.clickCount = _clickCount = repeats ? _clickCount + 1 : 1;
    _lastPressed = event.pressed;
    _lastPressTime = now;

    if (event.pressed && Lets(*event.pressed))
        Events::Send(event.pressed.Get(), &IPointerDownHandler::OnPointerDown, event);

    SceneObject* dragged = Events::FindHandler<IDragHandler>(event.hit.object.Get());
    if (dragged && Lets(*dragged)) {
        event.dragged = dragged;
        Events::Send(dragged, &IDragHandler::OnInitializePotentialDrag, event);
    }
}

void InputModule::Drag(PointerEvent& event) {
    if (!event.dragged || event.delta == Vec2(0))
        return;
    if (!event.dragging) {
        if (event.useDragThreshold &&
            glm::distance(event.position, event.pressPosition) < DragThresholdInches * Screen::Dpi())
            return;
        Events::Send(event.dragged.Get(), &IDragHandler::OnBeginDrag, event);
        event.dragging = true;
    }
    // A press on a button in a list is over once the list scrolls.
    if (event.pressed != event.dragged) {
        if (event.pressed && Lets(*event.pressed))
            Events::Send(event.pressed.Get(), &IPointerUpHandler::OnPointerUp, event);
        event.pressed = nullptr;
        event.eligibleForClick = false;
    }
    Events::Send(event.dragged.Get(), &IDragHandler::OnDrag, event);
}

void InputModule::Release(PointerEvent& event) {
    const bool admitted = !event.pressed || Lets(*event.pressed);
    // Decided first: a button that acts on the release may hide itself there.
    const bool clicks = event.pressed && event.eligibleForClick &&
                        event.pressed == Events::FindHandler<IPointerClickHandler>(event.hit.object.Get());
    if (admitted)
        Events::Send(event.pressed.Get(), &IPointerUpHandler::OnPointerUp, event);

    if (clicks && event.pressed && event.pressed->GetComponentInParent<UnfilteredInput>())
        InputModule::Click(*event.pressed, event, true);
    else if (clicks && event.pressed)
        Guarded([&] { Click(*event.pressed, event, admitted); });
    else if (event.dragging && admitted)
        Events::SendUpwards(event.hit.object.Get(), &IDropHandler::OnDrop, event);
    EndTouch(event);
}

void InputModule::Click(SceneObject& target, PointerEvent& event, bool admitted) {
    if (admitted)
        Events::Send(&target, &IPointerClickHandler::OnPointerClick, event);
}

void InputModule::Cancel(PointerEvent& event) {
    // The exit comes first, so that a button which acts on the release sees it as one outside.
    Hover(event, nullptr);
    if (event.pressed && Lets(*event.pressed))
        Events::Send(event.pressed.Get(), &IPointerUpHandler::OnPointerUp, event);
    EndTouch(event);
}

void InputModule::Scroll(float wheel) {
    PointerEvent event;
    event.position = Input::PointerPosition();
    event.scroll = wheel;
    event.hit = EventSystem::Current().Raycast(event.position);
    Events::SendUpwards(event.hit.object.Get(), &IScrollHandler::OnScroll, event);
}

void InputModule::Navigate() {
    const EventSystem& system = EventSystem::Current();
    InputEvent event;
    Events::Send(system.Selected(), &ISelectionHandler::OnUpdateSelected, event);
    if (!system.sendNavigationEvents || event.used || SendMove())
        return;
    if (Input::WasButtonPressed(submitButton))
        Events::Send(system.Selected(), &ISelectionHandler::OnSubmit, event);
    if (Input::WasButtonPressed(cancelButton))
        Events::Send(system.Selected(), &ISelectionHandler::OnCancel, event);
}

bool InputModule::SendMove() {
    MoveEvent event;
    event.vector = {Input::Axis(horizontalAxis), Input::Axis(verticalAxis)};
    event.direction = DirectionOf(event.vector);
    if (event.direction == MoveDirection::None) {
        _consecutiveMoves = 0;
        return false;
    }

    const bool sameWay = glm::dot(event.vector, _lastMove) > 0;
    const float pause = sameWay && _consecutiveMoves == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    const bool freshPress = Input::WasButtonPressed(horizontalAxis) || Input::WasButtonPressed(verticalAxis);
    if (!freshPress && Time::UnscaledNow() <= _lastMoveTime + pause)
        return false;

    Events::Send(EventSystem::Current().Selected(), &ISelectionHandler::OnMove, event);
    _consecutiveMoves = sameWay ? _consecutiveMoves + 1 : 1;
    _lastMoveTime = Time::UnscaledNow();
    _lastMove = event.vector;
    return true;
}

} // namespace Velkaro::Engine
