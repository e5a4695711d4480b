#pragma once

#include "engine/input/input.h"

namespace Velkaro::Engine {

/// One step of a gesture, in pixels. For a pinch the positions are those of the point between the fingers.
struct Gesture {
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 deltaPosition{0};
    /// By how much the fingers' distance changed; never negative.
    float deltaPinch = 0;
    int touchCount = 1;
};

/// Taps, swipes and pinches on the world, raised after the frame's pointer events. The wheel is a pinch.
class Gestures final : public Object {
public:
    using Event = Signal<const Gesture&>;

    static Gestures& Current();

    /// A finger lifted where it came down.
    Event simpleTap;
    Event swipeStart;
    /// Every frame of a swipe, moving or not.
    Event swipe;
    /// Also when a second finger turns the swipe into a pinch.
    Event swipeEnd;
    /// Each change of a pinch raises `pinch`, and then `pinchIn` (the fingers close) or `pinchOut`.
    Event pinch;
    Event pinchIn;
    Event pinchOut;
    Event pinchEnd;

    /// Whether a touch that begins on the interface makes gestures too.
    bool throughInterface = false;

private:
    friend class InputFeed;

    struct Finger {
        int id;
        Vec2 start;
        Vec2 position;
        Vec2 delta{0};
        TouchPhase phase = TouchPhase::Began;
        bool mayTap = true;
    };

    /// Before the frame's pointer events, which may change what is under a finger.
    void Track(std::span<const Touch> touches, float wheel);
    void Recognize();
    void RecognizeSwipe(Finger& finger);
    void RecognizePinch();
    void Pinch(Gesture gesture, float change);

    std::vector<Finger> _fingers;
    float _wheel = 0;
    bool _swiping = false;
    std::optional<float> _pinchDistance;
};

} // namespace Velkaro::Engine
