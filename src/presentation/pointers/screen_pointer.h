#pragma once

#include "engine/animation/fwd.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Core {

/// The tutorial hand. Positions are canvas units from the canvas's centre.
/// Its animator has the parameters "IsVisible", "IsStatic" and "IsDynamic".
class ScreenPointer final : public SingletonBehaviour<ScreenPointer> {
public:
    static void Describe(Type<ScreenPointer>& type);

    /// Over the element as it stands now: the hand does not follow it.
    void ShowPointerOver(SceneObject* element, Vec2 offset, bool isStatic, Action<> callback);
    /// A hand that is on screen fades first.
    void ShowPointerAt(Vec2 position, bool isStatic, Action<> callback);
    void Hide();

    static bool IsOnRight(Vec2 position) { return position.x > 0; }
    /// How far the hand and its tapping motion reach below the fingertip, in the canvas's units.
    static constexpr float HandReach = 260;
    Vec2 ScreenToViewportPoint(Vec2 point) const;
    Vec2 WorldToViewportPoint(Vec3 point) const;

private:
    void Place(Vec2 position, bool isStatic);

    Ref<Animator> _pointer;
    Ref<Canvas> _canvas;
    Sequence _sequence;
};

} // namespace Velkaro::Core
