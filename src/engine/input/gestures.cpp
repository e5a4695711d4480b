/*
 * Turns the wheel and at most two fingers into taps, swipes and pinches. `Track` takes in the
 * touches before the frame's pointer events, and `Recognize` raises the signals after them and
 * then forgets lifted fingers. One finger swipes or taps, two pinch; `_swiping` and
 * `_pinchDistance` carry a gesture from frame to frame, so each path that ends one has to clear
 * them.
 */
#include "engine/input/gestures.h"

#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/runtime/runtime.h"
#include "engine/window/screen.h"

namespace Velkaro::Engine {

namespace {

// At 160 dots per inch a finger has to travel 9.6 pixels before it swipes; less than that can
// still be a tap.
constexpr float SwipeThresholdInches = 0.06f;
constexpr float PinchPixelsPerNotch = 150;

void Raise(const Gestures::Event& event, const Gesture& gesture) {
    event.ForEach([&](const Action<const Gesture&>& listener) { Guarded([&] { listener(gesture); }); });
}

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

Gestures& Gestures::Current() {
    return Runtime::Get<Gestures>();
}

void Gestures::Track(std::span<const Touch> touches, float wheel) {
    const auto reachesWorld = [this](Vec2 point) {
        return throughInterface || !EventSystem::Current().IsOverInterface(point);
    };
    _wheel = wheel != 0 && reachesWorld(Input::PointerPosition()) ? wheel : 0;

    for (const Touch& touch : touches) {
        // A known finger is followed wherever it goes, as the interface is only tested where a
        // touch begins. A finger that was turned down then, such as a third one, stays out until
        // it is lifted and pressed again.
        if (const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id); finger != _fingers.end()) {
            finger->position = touch.position;
            finger->delta = touch.delta;
            finger->phase = touch.phase;
        } else if (touch.phase == TouchPhase::Began && _fingers.size() < 2 && reachesWorld(touch.position)) {
            _fingers.push_back({touch.id, touch.position, touch.position});
        }
    }
}

void Gestures::Recognize() {
    // The game sees no frames under an advertisement, and no gestures either.
    if (Runtime::Current().IsSuspended()) {
        _wheel = 0;
        // Canceling lets a running swipe or pinch raise its end signal, but never a tap, which
        // needs `Ended`.
        for (Finger& finger : _fingers)
            finger.phase = TouchPhase::Canceled;
    }

    if (_fingers.size() == 2)
        RecognizePinch();
    else if (_fingers.size() == 1)
        RecognizeSwipe(_fingers.front());
    // Lifted fingers go only now, since the recognizers above need their last phase to end the
    // gesture.
    std::erase_if(_fingers, [](const Finger& finger) { return IsLifted(finger.phase); });

    // With no finger left, a turn of the wheel is a whole pinch in one frame: two notches make a
    // change of 300 pixels, followed at once by `pinchEnd`.
    if (_wheel != 0 && _fingers.empty()) {
        const Gesture gesture{.position = Input::PointerPosition(), .startPosition = Input::PointerPosition()};
        Pinch(gesture, _wheel * PinchPixelsPerNotch);
        Raise(pinchEnd, gesture);
    }
}

void Gestures::RecognizeSwipe(Finger& finger) {
    Gesture gesture{finger.position, finger.start, finger.delta};
    if (!_swiping && glm::distance(finger.position, finger.start) >= SwipeThresholdInches * Screen::Dpi()) {
        _swiping = true;
        finger.mayTap = false;
        // The first step covers the whole way from the start, so the steps of `swipe` add up to
        // the full path, including the part below the threshold.
        gesture.deltaPosition = finger.position - finger.start;
        Raise(swipeStart, gesture);
    }
    if (_swiping)
        Raise(swipe, gesture);

    if (!IsLifted(finger.phase))
        return;
    if (std::exchange(_swiping, false))
        Raise(swipeEnd, gesture);
    else if (finger.mayTap && finger.phase == TouchPhase::Ended)
        Raise(simpleTap, gesture);
}

void Gestures::RecognizePinch() {
    Finger& first = _fingers[0];
    Finger& second = _fingers[1];
    // Neither finger can tap any more, even if it stays down alone after the pinch.
    first.mayTap = second.mayTap = false;
    if (std::exchange(_swiping, false))
        Raise(swipeEnd, {first.position, first.start, first.delta});

    const Gesture gesture{(first.position + second.position) / 2.0f, (first.start + second.start) / 2.0f,
                          (first.delta + second.delta) / 2.0f, 0, 2};
    const float distance = glm::distance(first.position, second.position);
    // The first frame of a pinch only records the distance. If it then grows from 200 to 230
    // pixels, the change is 30 and `pinchOut` is raised.
    if (_pinchDistance && distance != *_pinchDistance)
        Pinch(gesture, distance - *_pinchDistance);
    _pinchDistance = distance;

    if (IsLifted(first.phase) || IsLifted(second.phase)) {
        _pinchDistance.reset();
        // The finger that stays swipes from where it is now.
        first.start = first.position;
        second.start = second.position;
        Raise(pinchEnd, gesture);
    }
}

void Gestures::Pinch(Gesture gesture, float change) {
    gesture.deltaPinch = std::abs(change);
    Raise(pinch, gesture);
    Raise(change < 0 ? pinchIn : pinchOut, gesture);
}

} // namespace Velkaro::Engine
