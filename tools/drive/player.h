#pragma once

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/runtime/manual_clock.h"
#include "engine/window/surface.h"

#include <functional>

namespace Velkaro::Drive {

/// Plays the app without a window, on a clock of its own.
/// Whatever makes it run a frame throws once an exception has been logged.
class Player final : public Object {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Player(App::Options options, double clockOffset);

    void Step();
    void Wait(double seconds);
    /// Seconds since the first launch.
    double Now() const { return _clock->SteadySeconds(); }

    void Hold(Vec2 point, double seconds);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// One finger that goes down at the point and then, a frame at a time, to wherever `next` says, until it says
    /// nowhere and lifts.
    void Steer(Vec2 from, const std::function<std::optional<Vec2>()>& next);
    /// Two fingers in the middle of the screen, which move apart by that many pixels, or below 0 together.
    void Pinch(float change);
    void PressKey(Key key);

    /// From now on a logged exception that matches the pattern (`*` for anything) is kept for `TakeLogged`, and the
    /// script goes on.
    void Allow(std::string pattern);
    /// Whether an allowed exception that matches was logged; it is taken, so that each is found once.
    bool TakeLogged(const std::string& pattern);

    void StayInBackground(double seconds);
    /// Sets a member of the simulated device services, for this launch and every later one.
    void SetDevice(const std::string& member, const Json& value);
    /// Quits, lets that much time pass and starts again on the same data.
    void Relaunch(double seconds);
    void Quit();
    Texture Capture();

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    void Launch();
    /// One finger for each stroke.
    void Touch(std::span<const Stroke> strokes, double seconds);
    void OnLog(LogLevel level, std::string_view text);
    void ThrowLoggedException();

    App::Options _options;
    std::shared_ptr<ManualClock> _clock;
    /// What the script has set of the simulated device; the same device serves each launch.
    Json _device = Json::MakeObject();
    std::optional<std::string> _exception;
    std::vector<std::string> _allowed;
    std::vector<std::string> _allowedLogged;
    std::optional<App::Application> _application;
    std::optional<Surface> _surface;
};

} // namespace Velkaro::Drive
