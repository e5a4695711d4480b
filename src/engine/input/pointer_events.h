#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Something under a screen point.
struct PointerHit {
    Ref<SceneObject> object;
    /// An element of a canvas, as opposed to a collider.
    bool isInterface = false;
    /// Where a collider was hit.
    Vec3 worldPosition{0};
};

struct InputEvent {
    /// Says that the event has been dealt with. It still reaches the object's other components.
    void Use() { used = true; }

    bool used = false;
};

/// One finger, from its press to its release. Positions are pixels from the screen's lower left corner.
struct PointerEvent : InputEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel.
    float scroll = 0;

    PointerHit hit;
    PointerHit pressHit;
    /// Who gets the release and the click, and who gets the drag.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    /// What the pointer has entered, innermost first.
    std::vector<Ref<SceneObject>> entered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
};

enum class MoveDirection { None, Left, Up, Right, Down };

/// A step of navigation by keys.
struct MoveEvent : InputEvent {
    Vec2 vector{0};
    MoveDirection direction = MoveDirection::None;
};

// A component takes part in input by implementing any of these.

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// The nearest of these at the press gets the whole drag.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// At the press, before it is known whether a drag follows.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// What the selected object hears.
struct ISelectionHandler {
    virtual ~ISelectionHandler() = default;
    virtual void OnSelect(InputEvent&) {}
    virtual void OnDeselect(InputEvent&) {}
    /// Every frame. Using the event keeps the keys from navigating.
    virtual void OnUpdateSelected(InputEvent&) {}
    virtual void OnMove(MoveEvent&) {}
    virtual void OnSubmit(InputEvent&) {}
    virtual void OnCancel(InputEvent&) {}
};

/// Only components that are active and enabled take events. A null object takes none.
namespace Events {

template <class Handler>
bool Handles(const SceneObject* object) {
    return object && std::ranges::any_of(object->Components(), [](Component* component) {
               return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component);
           });
}

/// The object itself, or the nearest of its parents, that takes this kind of event.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && !Handles<Handler>(object))
        object = object->Parent();
    return object;
}

/// `Send(object, &IDragHandler::OnDrag, event)` reaches each such component of the object. False when it has none.
template <class Handler, class Event>
bool Send(SceneObject* object, void (Handler::*method)(Event&), std::type_identity_t<Event>& event) {
    if (!Handles<Handler>(object))
        return false;
    // A handler may add or destroy components.
    const std::vector<Component*> components = object->Components();
    for (Component* component : components)
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
            Guarded([&] { (handler->*method)(event); });
    return true;
}

/// Sends to the nearest handler, and gives it.
template <class Handler, class Event>
SceneObject* SendUpwards(SceneObject* object, void (Handler::*method)(Event&), std::type_identity_t<Event>& event) {
    SceneObject* handler = FindHandler<Handler>(object);
    Send(handler, method, event);
    return handler;
}

} // namespace Events

} // namespace Velkaro::Engine
