#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

#include <map>

namespace Velkaro::Engine {

/// Turns touches, the wheel and the keys into events. Put a derived class in a scene to filter or replace that.
/// A touch gives enter, down, (drag), up, click or drop, end of drag and exit, in that order.
class InputModule : public Component {
public:
    static void Describe(Type<InputModule>& type);

    /// Every frame, before `Process`.
    virtual void UpdateModule();
    virtual bool IsModuleSupported() const { return true; }
    /// Whether there is input to take over for.
    virtual bool ShouldActivateModule() const;
    virtual void ActivateModule();
    /// Cancels the touches under way and clears the selection.
    virtual void DeactivateModule();
    virtual void Process(std::span<const Touch> touches, float wheel);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    /// How fast a held direction repeats, and after how many seconds it starts to.
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Whether an object may get a press, a release, a click or the start of a drag. Asked at the press and again at
    /// the release.
    virtual bool Admits(const SceneObject& /*target*/) const { return true; }
    /// Ends a tap on `target`: sends the click if the release was admitted.
    virtual void Click(SceneObject& target, PointerEvent& event, bool admitted);

    void ProcessTouchEvents(std::span<const Touch> touches);

private:
    bool Lets(const SceneObject& target) const;
    void Press(PointerEvent& event);
    void Drag(PointerEvent& event);
    void Release(PointerEvent& event);
    void Cancel(PointerEvent& event);
    void Scroll(float wheel);
    void Navigate();
    bool SendMove();

    std::map<int, PointerEvent> _pointers;
    Ref<SceneObject> _lastPressed;
    double _lastPressTime = 0;
    int _clickCount = 0;

    Vec2 _pointerPosition{0};
    Vec2 _lastPointerPosition{0};
    Vec2 _lastMove{0};
    double _lastMoveTime = 0;
    int _consecutiveMoves = 0;
};

} // namespace Velkaro::Engine
