/*
 * Runs the game frame by frame on a manual clock and turns gestures into input events. Gestures,
 * waits and launches advance through `Step`, which also turns an exception the game logged into a
 * thrown error. `OnLog` sorts those exceptions: allowed ones are kept for `TakeLogged`, and of the
 * others the first waits for `ThrowLoggedException`. Device values set by a script are remembered,
 * so that a relaunched game gets them again.
 */
#include "player.h"
#include "script.h"

#include "engine/core/error.h"
#include "engine/http/http.h"
#include "engine/reflect/codec.h"
#include "engine/window/screen.h"
#include "platform/desktop/desktop_settings.h"

namespace Velkaro::Drive {

namespace {

constexpr float LongestReplySeconds = 30;
constexpr double TapSeconds = 0.05;
constexpr double PinchSeconds = 0.3;

int FramesIn(double seconds) {
    return RoundToInt(seconds / Player::FrameSeconds);
}

} // namespace

// The clock starts on a whole second: at 1000.7 with an offset of 60 it shows 1060.
Player::Player(App::Options options, double clockOffset)
    : _options(std::move(options)),
      _clock(std::make_shared<ManualClock>(std::floor(SystemClock().UtcSeconds()) + clockOffset)) {
    _clock->SetZoneOffsetSeconds(SystemClock().ZoneOffsetSeconds());
    // Listening starts before the launch, so exceptions logged while the game starts count too.
    Log::Written().Add({this, &Player::OnLog});
    Launch();
}

void Player::Step() {
    if (_application->GetRuntime().IsQuitRequested())
        throw Error("the game has quit");
    // Replies are awaited before the manual clock moves on, so a slow one takes no game time.
    Http::WaitForPending(LongestReplySeconds);
    _clock->Advance(FrameSeconds);
    _application->GetRuntime().Step();
    ThrowLoggedException();
}

void Player::Wait(double seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame)
        Step();
}

void Player::Hold(Vec2 point, double seconds) {
    Drag(point, point, seconds);
}

void Player::Tap(Vec2 point) {
    Hold(point, TapSeconds);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Touch(std::array{Stroke{from, to}}, seconds);
}

// `next` is asked once per frame, after the game has moved; when it returns nothing, the finger
// lifts where it last was.
void Player::Steer(Vec2 from, const std::function<std::optional<Vec2>()>& next) {
    Runtime::Get<InputFeed>().Press(0, from);
    Step();
    Vec2 at = from;
    for (std::optional<Vec2> to = next(); to; to = next()) {
        at = *to;
        Runtime::Get<InputFeed>().Move(0, at);
        Step();
    }
    Runtime::Get<InputFeed>().Release(0, at);
    Step();
}

// On a screen 1000 wide `narrow` is 125. A change of 200 moves each finger from 125 to 225 off the
// middle, so their distance grows from 250 to 450; a change of -200 runs it backwards.
void Player::Pinch(float change) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    const float narrow = middle.x / 4;
    const Vec2 from(narrow + std::max(-change, 0.0f) / 2, 0);
    const Vec2 to(narrow + std::max(change, 0.0f) / 2, 0);
    Touch(std::array{Stroke{middle - from, middle - to}, Stroke{middle + from, middle + to}}, PinchSeconds);
}

void Player::PressKey(Key key) {
    Runtime::Get<InputFeed>().PressKey(key);
    Step();
    Runtime::Get<InputFeed>().ReleaseKey(key);
    Step();
}

void Player::StayInBackground(double seconds) {
    _application->GetRuntime().SetPaused(true);
    Http::WaitForPending(LongestReplySeconds);
    // The time passes in one leap, with no frames run in between.
    _clock->Advance(seconds);
    _application->GetRuntime().SetPaused(false);
    Step();
}

void Player::SetDevice(const std::string& member, const Json& value) {
    Json change = Json::MakeObject({{member, value}});
    Populate(*Platform::DesktopSettings::Get(), change, "device");
    // Remembered only after it was applied, so a value that makes `Populate` throw does not come
    // back at a relaunch.
    _device[member] = value;
}

void Player::Relaunch(double seconds) {
    Quit();
    _clock->Advance(seconds);
    Launch();
}

void Player::Quit() {
    _application.reset();
    ThrowLoggedException();
}

Texture Player::Capture() {
    if (!_surface)
        _surface.emplace(Surface::Offscreen());
    Texture picture = _surface->Capture();
    ThrowLoggedException();
    return picture;
}

void Player::Launch() {
    _application.emplace(_options, _clock).Start();
    Populate(*Platform::DesktopSettings::Get(), _device, "device");
    Step();
}

void Player::Touch(std::span<const Stroke> strokes, double seconds) {
    const auto report = [&](void (InputFeed::*event)(int, Vec2), float progress) {
        for (int finger = 0; const Stroke& stroke : strokes)
            (Runtime::Get<InputFeed>().*event)(finger++, Lerp(stroke.from, stroke.to, progress));
        Step();
    };

    report(&InputFeed::Press, 0);
    // At least one move is made, even for zero seconds. With 4 frames the progress runs 0.25, 0.5,
    // 0.75, 1, and press and release add a frame each.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame)
        report(&InputFeed::Move, static_cast<float>(frame) / static_cast<float>(frames));
    report(&InputFeed::Release, 1);
}

void Player::Allow(std::string pattern) {
    _allowed.push_back(std::move(pattern));
}

bool Player::TakeLogged(const std::string& pattern) {
    const auto found =
        std::ranges::find_if(_allowedLogged, [&](const std::string& text) { return Matches(pattern, text); });
    if (found == _allowedLogged.end())
        return false;
    _allowedLogged.erase(found);
    return true;
}

void Player::OnLog(LogLevel level, std::string_view text) {
    if (level != LogLevel::Exception)
        return;
    if (std::ranges::any_of(_allowed, [&](const std::string& pattern) { return Matches(pattern, text); }))
        _allowedLogged.emplace_back(text);
    else if (!_exception)
        _exception = text;
}

// The exception is cleared as it is thrown, so it is reported once.
void Player::ThrowLoggedException() {
    if (_exception)
        throw Error("an exception was logged: {}", *std::exchange(_exception, std::nullopt));
}

} // namespace Velkaro::Drive
