/*
 * Gathers what the host reports between frames and turns it into the one state that the `Input`
 * functions read during a frame. Keys, wheel and text collect in `_next`, while finger reports
 * queue in `_reports` because their order matters. `BeginFrame` takes over the first group,
 * applies the queue as far as it can, and then delivers the touches to the gestures and the event
 * system.
 */
#include "engine/input/input.h"

#include "engine/input/event_system.h"
#include "engine/input/gestures.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

namespace {

const InputState& Now() {
    return Runtime::Get<InputFeed>().State();
}

// A key's number is its place in the bitsets, whose size comes from `F12`, so that has to stay the
// last key.
std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

struct NamedKey {
    std::string_view name;
    Key key;
    float direction;
};

// A name may have several keys. The direction is what a held key adds to its axis; 0 marks keys
// that only serve as buttons.
constexpr NamedKey NamedKeys[] = {
    {"Horizontal", Key::Left, -1}, {"Horizontal", Key::A, -1}, {"Horizontal", Key::Right, 1}, {"Horizontal", Key::D, 1},
    {"Vertical", Key::Down, -1},   {"Vertical", Key::S, -1},   {"Vertical", Key::Up, 1},      {"Vertical", Key::W, 1},
    {"Submit", Key::Return, 0},    {"Submit", Key::Space, 0},  {"Cancel", Key::Escape, 0}};

} // namespace

InputFeed::InputFeed() {
    Runtime::Current().On(Phase::Input).Add({this, &InputFeed::BeginFrame});
    Runtime::Current().focusChanged.Add({this, [this](bool hasFocus) {
                                             if (!hasFocus)
                                                 Cancel();
                                         }});
}

void InputFeed::Press(int finger, Vec2 position) {
    _reports.push_back({finger, position, TouchPhase::Began});
}

void InputFeed::Move(int finger, Vec2 position) {
    _reports.push_back({finger, position, TouchPhase::Moved});
}

void InputFeed::Release(int finger, Vec2 position) {
    _reports.push_back({finger, position, TouchPhase::Ended});
}

void InputFeed::Cancel() {
    // Reports still in the queue are dropped, so a press that no frame has seen never shows.
    // Touches that are down end at their last known position.
    _reports.clear();
    for (const Touch& touch : _state.touches)
        if (!touch.IsOver())
            _reports.push_back({touch.id, touch.position, TouchPhase::Canceled});
    _next.released |= _next.held;
    _next.held.reset();
}

void InputFeed::TurnWheel(float notches) {
    _next.wheel += notches;
}

void InputFeed::PressKey(Key key) {
    // Only the change from up to down counts, so a key that the host repeats while it is held is
    // not pressed again.
    if (!_next.held[Bit(key)])
        _next.pressed.set(Bit(key));
    _next.held.set(Bit(key));
}

void InputFeed::ReleaseKey(Key key) {
    if (_next.held[Bit(key)])
        _next.released.set(Bit(key));
    _next.held.reset(Bit(key));
}

void InputFeed::TypeText(std::string_view utf8) {
    _next.typed += utf8;
}

void InputFeed::BeginFrame() {
    // The exchanges empty what belongs to a single frame. `_next.held` is left alone, as a key
    // stays down across frames until it is released.
    _state.wheel = std::exchange(_next.wheel, 0.0f);
    _state.typed = std::exchange(_next.typed, {});
    _state.pressed = std::exchange(_next.pressed, {});
    _state.released = std::exchange(_next.released, {});
    // A key that went down and up between two frames is no longer in `_next.held`; adding the
    // pressed keys shows it as held for this one frame.
    _state.held = _next.held | _state.pressed;
    ApplyReports();
    Deliver();
}

void InputFeed::ApplyReports() {
    // Touches that ended were visible for one frame and go before new reports are applied, so the
    // same finger can begin again.
    std::erase_if(_state.touches, std::mem_fn(&Touch::IsOver));
    // The remaining touches start the frame at rest. This also takes them out of `Began`, which
    // would hold back their reports in `Apply`.
    for (Touch& touch : _state.touches)
        touch = {touch.id, touch.position, Vec2(0), TouchPhase::Stationary};

    auto report = _reports.begin();
    // The first report that has to wait holds back all that follow, even for other fingers, which
    // keeps their order. A press and release between two frames thus show as `Began` in one frame
    // and `Ended` in the next.
    while (report != _reports.end() && Apply(*report))
        ++report;
    _reports.erase(_reports.begin(), report);
}

/// False when the report has to wait for the next frame, because its finger has begun or ended in this one.
bool InputFeed::Apply(const Report& report) {
    const auto touch = std::ranges::find(_state.touches, report.finger, &Touch::id);
    if (touch == _state.touches.end()) {
        if (report.phase == TouchPhase::Began)
            _state.touches.push_back({report.finger, report.position});
    } else if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    } else {
        // Several moves in one frame add up: from 10 to 14 and on to 20 gives a delta of 10.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled)
            touch->phase = report.phase;
        else if (touch->delta != Vec2(0))
            touch->phase = TouchPhase::Moved;
    }
    // Also reached by a move of a finger that is not down, which is how a hovering mouse moves the
    // pointer.
    _state.pointer = report.position;
    return true;
}

void InputFeed::Deliver() {
    _unclaimed.clear();
    for (const Touch& touch : _state.touches) {
        // The overlay is asked only as a touch begins, and its claim holds until the touch is
        // over, wherever the finger goes.
        if (touch.phase == TouchPhase::Began && overlayClaims(touch.position))
            _claimed.push_back(touch.id);
        if (std::ranges::count(_claimed, touch.id) == 0)
            _unclaimed.push_back(touch);
        else if (touch.IsOver())
            std::erase(_claimed, touch.id);
    }
    // Only the delivered value is cleared. `Input::Wheel` and `Input::Touches` still show what the
    // overlay has claimed.
    const float wheel = _state.wheel != 0 && overlayClaims(_state.pointer) ? 0 : _state.wheel;

    Gestures::Current().Track(_unclaimed, wheel);
    EventSystem::Current().Process(_unclaimed, wheel);
    Gestures::Current().Recognize();
}

std::span<const Touch> Input::Touches() {
    return Now().touches;
}

int Input::TouchCount() {
    return static_cast<int>(Now().touches.size());
}

Vec2 Input::PointerPosition() {
    return Now().pointer;
}

float Input::Wheel() {
    return Now().wheel;
}

bool Input::IsKeyHeld(Key key) {
    return Now().held[Bit(key)];
}

bool Input::WasKeyPressed(Key key) {
    return Now().pressed[Bit(key)];
}

bool Input::WasKeyReleased(Key key) {
    return Now().released[Bit(key)];
}

const std::string& Input::TypedText() {
    return Now().typed;
}

float Input::Axis(std::string_view name) {
    float value = 0;
    for (const NamedKey& named : NamedKeys)
        if (named.name == name && IsKeyHeld(named.key))
            value += named.direction;
    // The sign keeps two keys of one direction from counting double: Left and A sum to -2 and give
    // -1, while Left and Right cancel out to 0.
    return glm::sign(value);
}

bool Input::WasButtonPressed(std::string_view name) {
    return std::ranges::any_of(NamedKeys,
                               [&](const NamedKey& named) { return named.name == name && WasKeyPressed(named.key); });
}

} // namespace Velkaro::Engine
