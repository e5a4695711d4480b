/*
 * Places the tutorial hand on its canvas and switches its animator. ShowPointerOver turns an
 * element's place into canvas units and hands over to ShowPointerAt, which runs one sequence: hide
 * the hand if it is visible, wait, place it, then call back. Starting a new show kills the
 * sequence before it.
 */
#include "presentation/pointers/screen_pointer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace Velkaro::Core {

namespace {

// The wait between hiding a visible hand and placing it anew.
constexpr float MoveSeconds = 0.5f;

} // namespace

void ScreenPointer::Describe(Type<ScreenPointer>& type) {
    type.Field<&ScreenPointer::_pointer>("pointer");
    type.Field<&ScreenPointer::_canvas>("canvas");
}

// A missing element is logged, but the callback still runs, so that a caller waiting for it is not
// held up. Interface elements are measured by the centre of their screen rectangle, others by
// their world position through the main camera.
void ScreenPointer::ShowPointerOver(SceneObject* element, Vec2 offset, bool isStatic, Action<> callback) {
    if (!element) {
        Log::Error("Unable to show pointer over null object.");
        callback();
        return;
    }
    const RectTransform* rect = RectTransform::Find(*element);
    const Vec2 position = rect ? ScreenToViewportPoint(rect->ScreenRect().Center())
                               : WorldToViewportPoint(element->GetTransform().Position());
    ShowPointerAt(position + offset, isStatic, std::move(callback));
}

void ScreenPointer::ShowPointerAt(Vec2 position, bool isStatic, Action<> callback) {
    // Otherwise an earlier show that is still waiting could move the hand after this one.
    _sequence.Kill();
    _sequence = Tweens::NewSequence().SetId("UI");
    if (_pointer->GetBool("IsVisible"))
        _sequence.AppendCallback({this, &ScreenPointer::Hide}).AppendInterval(MoveSeconds);
    _sequence.AppendCallback({this, [=, this] { Place(position, isStatic); }}).AppendCallback(std::move(callback));
}

void ScreenPointer::Hide() {
    _pointer->SetBool("IsVisible", false);
}

// On a 1920 by 1080 screen with a canvas of 960 by 540, the point (1440, 540) becomes (240, 0).
// Fit comes before the canvas size is read.
Vec2 ScreenPointer::ScreenToViewportPoint(Vec2 point) const {
    _canvas->Fit();
    return (point / Vec2(Screen::Size()) - 0.5f) * _canvas->GetRectTransform().Size();
}

Vec2 ScreenPointer::WorldToViewportPoint(Vec3 point) const {
    return ScreenToViewportPoint(Ref(Camera::Main())->WorldToScreenPoint(point));
}

void ScreenPointer::Place(Vec2 position, bool isStatic) {
    RectTransform& rect = RectTransform::Of(*_pointer);
    rect.SetAnchoredPosition(position);
    // The hand hangs below and beside the fingertip; near the lower edge it reaches down from above instead.
    const float roomBelow = position.y + _canvas->GetRectTransform().Size().y / 2;
    // With a canvas 1000 high, y = -300 leaves 200 units, less than HandReach, and flips the hand;
    // y = -200 leaves 300 and does not.
    rect.SetLocalScale({IsOnRight(position) ? -1 : 1, roomBelow < HandReach ? -1 : 1, 1});
    _pointer->SetBool("IsDynamic", !isStatic);
    _pointer->SetBool("IsStatic", isStatic);
    _pointer->SetBool("IsVisible", true);
}

} // namespace Velkaro::Core
