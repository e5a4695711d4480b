#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

namespace Velkaro::Engine {

class InputModule;

/// Hit tests and the selection. It runs the input module that was enabled last, or else a plain one of its own.
class EventSystem final : public Object {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem& Current();

    /// Front to back: the interface, then the colliders that the main camera sees there.
    std::vector<PointerHit> RaycastAll(Vec2 screenPoint) const;
    /// What a press there lands on: the front element, or else the nearest collider that takes pointer events.
    PointerHit Raycast(Vec2 screenPoint) const;
    bool IsOverInterface(Vec2 screenPoint) const;
    /// While a finger is down this is how things stood before the frame's events, so a tap that closes a menu does not
    /// fall through it.
    bool IsPointerOverInterface() const;

    SceneObject* Selected() const { return _selected.Get(); }
    void SetSelected(SceneObject* object);

    InputModule& Module() const;

    /// Selected whenever a module takes over.
    Ref<SceneObject> firstSelected;
    bool sendNavigationEvents = true;
    /// Plays the sound of a control, by name. The game's sound service sets it.
    Action<const std::string&> playSound;

private:
    friend class InputFeed;
    friend class InputModule;

    void Process(std::span<const Touch> touches, float wheel);

    std::unique_ptr<InputModule> _plainModule;
    std::vector<Ref<InputModule>> _modules;
    Ref<InputModule> _active;
    Ref<SceneObject> _selected;
    std::optional<bool> _touchOverInterface;
};

} // namespace Velkaro::Engine
