/*
 * Owns the services of a run and drives its frames. Each step reads the clock once into shared
 * frame times, from which most of `Time` answers, and then takes scenes, routines and phase
 * listeners through a fixed order. Services are made when first asked for and destroyed in the
 * reverse order of their completion. Changes of focus and pause, and quitting, reach the scenes
 * before the signals' listeners.
 */
#include "engine/runtime/runtime.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene_manager.h"

#include <array>
#include <chrono>
#include <ctime>

namespace Velkaro::Engine {

namespace {

/// What `Time` and `Random` answer from.
struct FrameClock {
    std::shared_ptr<Clock> source;
    RandomSource random{0};
    double startedAt = 0;
    double lastFrameAt = 0;
    double now = 0;
    double unscaledNow = 0;
    double owedToFixedSteps = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;

    void BeginFrame(bool gameTimeRuns) {
        const double at = source->SteadySeconds();
        const double elapsed = at - std::exchange(lastFrameAt, at);
        // The cap comes before the scale, so a scale of 2 allows up to twice MaxDelta. After a
        // long gap, unscaled time takes all of it and game time only the capped part.
        const double scaled = gameTimeRuns ? std::min<double>(elapsed, Time::MaxDelta) * scale : 0;
        unscaledNow += elapsed;
        now += scaled;
        owedToFixedSteps += scaled;
        unscaledDelta = static_cast<float>(elapsed);
        delta = static_cast<float>(scaled);
        ++frame;
    }
};

Runtime* current = nullptr;
FrameClock frameClock;

const Clock& Source() {
    // Called for its exception: without a runtime, `source` is null.
    Runtime::Current();
    return *frameClock.source;
}

template <class... Args>
void EmitGuarded(const Signal<Args...>& signal, Args... args) {
    signal.ForEach([&](const auto& listener) { Guarded([&] { listener(args...); }); });
}

} // namespace

struct Runtime::State {
    // Sized by its last entry, so a phase added after Destruction would lie outside the array.
    std::array<Signal<>, static_cast<std::size_t>(Phase::Destruction) + 1> phases;
    /// By slot, and in the order of making.
    std::vector<Object*> slots;
    std::vector<std::pair<std::size_t, std::unique_ptr<Object>>> services;
    bool hasQuit = false;
};

std::filesystem::path DefaultContentRoot() {
    std::error_code ignored;
    // A program at /opt/game/bin/app gets /opt/game/content. If the link cannot be read, the path
    // is empty and the result is the relative "content".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)), _state(std::make_unique<State>()) {
    if (current)
        throw Error("There is a runtime already");
    if (!_options.clock)
        _options.clock = std::make_shared<SystemClock>();
    const double now = _options.clock->SteadySeconds();
    // The last frame is set to now as well, or the first one would count all the time since the
    // clock's zero.
    frameClock = {_options.clock, RandomSource(_options.seed), now, now};
    current = this;

    // Made first, so that they outlast every other service.
    Get<RoutineScheduler>();
    Get<SceneManager>();
}

Runtime::~Runtime() {
    // The scenes go first, while the services that their objects may ask for still exist.
    Get<SceneManager>().UnloadAll();
    Get<SceneManager>().FinishFrame();
    // Tested anew each time, as a destructor may ask for a service that is gone already, which
    // makes it again and puts it at the end of the list.
    while (!_state->services.empty()) {
        auto [slot, service] = std::move(_state->services.back());
        _state->services.pop_back();
        service.reset();
        // Cleared only after the destruction, so that a service can still be reached through its
        // slot while its destructor runs.
        _state->slots[slot] = nullptr;
    }
    // Kept until here, as destructors above may still ask for the current runtime.
    current = nullptr;
    frameClock = {};
}

Runtime& Runtime::Current() {
    if (!current)
        throw Error("There is no runtime");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

std::size_t Runtime::NewServiceSlot() {
    static std::size_t next = 0;
    return next++;
}

Object& Runtime::GetService(std::size_t slot, Object* (*create)()) {
    if (slot >= _state->slots.size())
        _state->slots.resize(slot + 1);
    if (!_state->slots[slot]) {
        // Making a service may ask for others. They are listed before it and so outlast it, and
        // they may grow `slots`, which is why the slot is looked up again afterwards.
        Object* service = create();
        _state->services.emplace_back(slot, service);
        _state->slots[slot] = service;
    }
    return *_state->slots[slot];
}

void Runtime::OpenProject(std::string_view path) {
    Get<SceneManager>().OpenProject(path);
}

void Runtime::Start(std::string_view projectPath) {
    OpenProject(projectPath);
    Scenes::Load(0);
}

Signal<>& Runtime::On(Phase phase) {
    return _state->phases[static_cast<std::size_t>(phase)];
}

void Runtime::Run(Phase phase) {
    EmitGuarded(On(phase));
}

void Runtime::Step() {
    // The clock is not read during a pause, so the first frame after it sees the whole pause as
    // elapsed time.
    if (_paused || _state->hasQuit)
        return;
    SceneManager& scenes = Get<SceneManager>();
    RoutineScheduler& routines = Get<RoutineScheduler>();
    // While suspended, input, layout and drawing go on, but game time stands still and neither
    // scenes nor routines advance.
    const bool gameRuns = !_suspended;
    frameClock.BeginFrame(gameRuns);

    Run(Phase::Poll);
    Run(Phase::Input);
    if (gameRuns) {
        scenes.AdvanceLoads();
        scenes.RunFirstFrames();
        Run(Phase::FirstFrame);

        // Time::Delta answers with the fixed step during the loop, and with the frame's own delta
        // again after it.
        const float frameDelta = std::exchange(frameClock.delta, Time::FixedDelta);
        // With 2.5 steps owed, two run and half a step stays for the next frame; FixedStepFraction
        // then gives 0.5.
        for (; frameClock.owedToFixedSteps >= Time::FixedDelta; frameClock.owedToFixedSteps -= Time::FixedDelta) {
            scenes.FixedUpdate();
            Run(Phase::FixedStep);
            routines.ResumeAfterFixedStep();
        }
        frameClock.delta = frameDelta;
        Run(Phase::AfterFixedSteps);

        scenes.Update();
        Run(Phase::Update);
        // After the update, so that conditions see what it changed, and before tweens, animators
        // and the late update.
        routines.ResumeAfterUpdate();
        Run(Phase::Routines);
        Run(Phase::Tweens);
        Run(Phase::Animators);
        scenes.LateUpdate();
        Run(Phase::LateUpdate);
    }
    Run(Phase::Layout);
    Run(Phase::Draw);
    if (gameRuns) {
        routines.ResumeAtEndOfFrame();
        Run(Phase::EndOfFrame);
    }
    scenes.FinishFrame();
    Run(Phase::Destruction);
}

void Runtime::SetFocus(bool hasFocus) {
    // Gaining focus during a pause is not even recorded, as the end of the pause gives focus
    // itself. The order of the two tests matters for that.
    if ((hasFocus && _paused) || std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    Get<SceneManager>().SendFocus(hasFocus);
    EmitGuarded(focusChanged, hasFocus);
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused)
        return;
    // Focus is lost before the pause is announced and comes back after its end is. By then
    // `_paused` is false, so SetFocus lets it through.
    if (paused)
        SetFocus(false);
    Get<SceneManager>().SendPause(paused);
    EmitGuarded(pauseChanged, paused);
    if (!paused)
        SetFocus(true);
}

void Runtime::Quit() {
    // Marked first, so that a listener that calls Quit again returns at once.
    if (std::exchange(_state->hasQuit, true))
        return;
    SetFocus(false);
    Get<SceneManager>().SendQuit();
    EmitGuarded(quitting);
    Get<SceneManager>().UnloadAll();
}

double SystemClock::SteadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::UtcSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::ZoneOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC: 3600 for a zone one hour ahead.
    return static_cast<int>(local.tm_gmtoff);
}

float Time::Delta() {
    return frameClock.delta;
}

float Time::FixedStepFraction() {
    // Within the fixed steps of a frame more than one step can still be owed, hence the upper
    // limit.
    return std::clamp(static_cast<float>(frameClock.owedToFixedSteps / Time::FixedDelta), 0.0f, 1.0f);
}

float Time::UnscaledDelta() {
    return frameClock.unscaledDelta;
}

double Time::Now() {
    return frameClock.now;
}

double Time::UnscaledNow() {
    return frameClock.unscaledNow;
}

float Time::Scale() {
    return frameClock.scale;
}

void Time::SetScale(float scale) {
    // A negative scale or a NaN fails the comparison and stops game time. The current frame keeps
    // its delta; the new scale counts from the next one.
    frameClock.scale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

std::int64_t Time::Frame() {
    return frameClock.frame;
}

double Time::SinceStartup() {
    // Reads the clock at each call, so it moves on within a frame, unlike Now.
    return Source().SteadySeconds() - frameClock.startedAt;
}

double Time::UtcSeconds() {
    return Source().UtcSeconds();
}

int Time::ZoneOffsetSeconds() {
    return Source().ZoneOffsetSeconds();
}

RandomSource& Random() {
    return frameClock.random;
}

} // namespace Velkaro::Engine
