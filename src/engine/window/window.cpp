/*
 * Turns SDL events into calls on the current runtime and its input feed, and runs the frame loop.
 * Run empties the event queue before each step, so a frame sees the input that came before it.
 * Mouse and touch positions are both converted to the scale of Screen::Size with y growing
 * upwards, so ReportSize has to keep that size current: once at construction and again on each
 * size change.
 */
#include "engine/window/window.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/window/screen.h"

#include <SDL.h>
#include <thread>

namespace Velkaro::Engine {

namespace {

constexpr int MouseFinger = 0;
constexpr int PausedPollMilliseconds = 100;

// Letters, digits and function keys are mapped by distance from the first of their run: for
// SDLK_c, Key::A plus 2. So Key must list each run without gaps and in SDL's order. Other codes
// are looked up in the table.
std::optional<Key> KeyOf(SDL_Keycode code) {
    const auto after = [code](Key first, SDL_Keycode firstCode) {
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDLK_a && code <= SDLK_z)
        return after(Key::A, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return after(Key::Digit0, SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return after(Key::F1, SDLK_F1);

    static constexpr std::pair<SDL_Keycode, Key> named[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
        {SDLK_BACKQUOTE, Key::Backquote},
    };
    // Compares only the code of each pair. A code missing from the table gives no key, and
    // HandleKey then drops the event.
    const auto* found = std::ranges::find(named, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(named) ? std::nullopt : std::optional(found->second);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // SDL repeats the key-down event while a key is held; dropping repeats leaves one press for
    // each release.
    if (!key || event.repeat)
        return;
    if (event.state == SDL_PRESSED)
        Runtime::Get<InputFeed>().PressKey(*key);
    else
        Runtime::Get<InputFeed>().ReleaseKey(*key);
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, and moves the mouse besides.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    InputFeed& feed = Runtime::Get<InputFeed>();
    // Finger numbers start at 1, because 0 belongs to the mouse. The mask keeps the low 24 bits of
    // SDL's 64-bit id so that the sum fits an int: id 0x1000002 becomes 2, hence finger 3.
    const int finger = MouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    // SDL gives touches as fractions of the window from its top left, so y is flipped before
    // scaling: 0.25 from the top of a 1200 high screen becomes 900.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Screen::Size());
    if (event.type == SDL_FINGERDOWN)
        feed.Press(finger, position);
    else if (event.type == SDL_FINGERUP)
        feed.Release(finger, position);
    else
        feed.Move(finger, position);
}

} // namespace

Window::Window(const std::string& title, std::optional<Vec2Int> size) : _surface(Surface::OnDisplay(title, size)) {
    ReportSize();
    // Presenting hangs on the Draw phase, which is why Run makes no draw call itself.
    Runtime::Current().On(Phase::Draw).Add({this, [this] { _surface.Present(); }});
}

void Window::Run() {
    using Steady = std::chrono::steady_clock;
    Runtime& runtime = Runtime::Current();
    Steady::time_point due = Steady::now();
    while (!runtime.IsQuitRequested()) {
        // Sleeps until an event arrives instead of spinning. The null pointer leaves the event
        // queued for the poll below, and the timeout lets the loop notice a quit requested by
        // other means.
        if (runtime.IsPaused())
            SDL_WaitEventTimeout(nullptr, PausedPollMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        // The events just handled may have paused the runtime or asked it to quit, so this is
        // tested again before a frame is run.
        if (runtime.IsPaused() || runtime.IsQuitRequested())
            continue;

        runtime.Step();
        if (const int rate = runtime.TargetFrameRate(); rate > 0) {
            // Counting from the previous due time keeps the pace even: at 60 frames a second, due
            // moves on by about 16.7 ms. After a slow frame the current time wins, so missed
            // frames are not made up in a burst.
            due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Steady::now());
            std::this_thread::sleep_until(due);
        }
    }
}

void Window::Handle(const SDL_Event& event) {
    InputFeed& feed = Runtime::Get<InputFeed>();
    switch (event.type) {
    case SDL_QUIT: return Runtime::Current().RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
    case SDL_MOUSEMOTION: return feed.Move(MouseFinger, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            feed.Press(MouseFinger, ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            feed.Release(MouseFinger, ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL: return feed.TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return feed.TypeText(event.text.text);
    }
}

void Window::HandleWindowChange(int change) {
    Runtime& runtime = Runtime::Current();
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ReportSize();
    // Gaining focus also ends a pause, while losing it does not start one; only minimizing does.
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetPaused(false); return runtime.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return runtime.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return runtime.SetPaused(false);
    }
}

Vec2 Window::ToScreen(int x, int y) const {
    Vec2Int points;
    SDL_GetWindowSize(_surface.Handle(), &points.x, &points.y);
    // The mouse comes in window points, which can differ from pixels. In a window 600 points high
    // with a screen of 1200, y 599 gives 0 and y 0 gives 1198. The lower bound of 1 avoids
    // dividing by zero.
    return Vec2(x, points.y - 1 - y) * Vec2(Screen::Size()) / Vec2(glm::max(points, 1));
}

void Window::ReportSize() {
    Vec2Int pixels;
    SDL_GL_GetDrawableSize(_surface.Handle(), &pixels.x, &pixels.y);
    Guarded([&] { Screen::SetSize(pixels); });
}

} // namespace Velkaro::Engine
