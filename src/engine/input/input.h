#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <bitset>
#include <span>

namespace Velkaro::Engine {

// `Escape` is also the device's back key.
VELKARO_ENUM(Key, Escape, Return, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control, Alt,
             Backquote, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1,
             Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
             F11, F12);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger as this frame sees it. Positions are pixels from the screen's lower left corner.
struct Touch {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the devices did since the last frame.
struct InputState {
    using Keys = std::bitset<static_cast<std::size_t>(Key::F12) + 1>;

    std::vector<Touch> touches;
    Vec2 pointer{-1};
    float wheel = 0;
    Keys held;
    Keys pressed;
    Keys released;
    std::string typed;
};

/// Where the host reports its devices, at any time: `Runtime::Get<InputFeed>()`. The next frame sees the reports, and
/// hands them to the interface and then to the gestures. A press lasts at least one frame, however quick it was.
class InputFeed final : public Object {
public:
    InputFeed();

    /// The mouse with its main button held is finger 0.
    void Press(int finger, Vec2 position);
    /// For a finger that is not down, this only moves the pointer.
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    /// Ends every touch without a click or a tap, and lets go of every key. Losing the focus does this.
    void Cancel();
    /// Notches, positive away from the user.
    void TurnWheel(float notches);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view utf8);

    const InputState& State() const { return _state; }

    /// Asked where a touch begins or the wheel turns. What an overlay claims, the interface and the gestures ignore.
    Delegate<bool(Vec2)> overlayClaims;

private:
    struct Report {
        int finger;
        Vec2 position;
        TouchPhase phase;
    };

    void BeginFrame();
    void ApplyReports();
    bool Apply(const Report& report);
    void Deliver();

    InputState _state;
    InputState _next;
    std::vector<Report> _reports;
    std::vector<int> _claimed;
    std::vector<Touch> _unclaimed;
};

namespace Input {

/// Includes the touches that end in this frame.
std::span<const Touch> Touches();
int TouchCount();
/// Where the mouse or the latest finger is; off the screen before either was seen.
Vec2 PointerPosition();
float Wheel();

bool IsKeyHeld(Key key);
/// In this frame.
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
const std::string& TypedText();

/// -1, 0 or 1 for "Horizontal" and "Vertical", from the arrows and WASD; 0 for any other name.
float Axis(std::string_view name);
/// Whether a key of one of the axes, of "Submit" or of "Cancel" went down in this frame.
bool WasButtonPressed(std::string_view name);

} // namespace Input

} // namespace Velkaro::Engine
