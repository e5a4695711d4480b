#pragma once

#include "engine/core/signal.h"
#include "engine/runtime/time.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Engine {

/// The steps of a frame, in order. In each, the engine's own work comes first and then whoever listens.
enum class Phase {
    /// Replies and other answers from outside. Runs also while the game is suspended, as do input, layout and drawing.
    Poll,
    Input,
    FirstFrame,
    /// Once for each fixed step that is due, after the components' fixed updates.
    FixedStep,
    /// Once a frame, after the fixed steps that were due.
    AfterFixedSteps,
    Update,
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
};

/// The "content" folder beside the running program's own folder.
std::filesystem::path DefaultContentRoot();

struct RuntimeOptions {
    std::filesystem::path contentRoot = DefaultContentRoot();
    /// Where asset paths are tried, in order, before the content root itself.
    std::vector<std::string> contentFolders = {"shared"};
    std::filesystem::path dataFolder;
    /// The system's unless given.
    std::shared_ptr<Clock> clock;
    std::uint64_t seed = 0;
    bool development = false;
};

/// One run of the engine: its clocks, scenes and services. There is one at a time, on the main thread.
class Runtime final : public Object {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    /// Destroys every scene, and then the services, the last made first.
    ~Runtime() override;

    static Runtime& Current();
    static bool Exists();

    /// A part of the engine that lasts as long as the run: made at the first request, without arguments.
    /// It joins the frame by listening to `On(phase)`.
    template <std::derived_from<Object> Service>
    static Service& Get() {
        static const std::size_t slot = NewServiceSlot();
        return static_cast<Service&>(Current().GetService(slot, []() -> Object* { return new Service(); }));
    }

    const RuntimeOptions& Options() const { return _options; }
    bool IsDevelopment() const { return _options.development; }

    /// Reads a project file: `scenes` lists the paths of its scenes, and `objects` are built into the project's own
    /// scene, whose installers fill the project's container. Loads no scene; `Start` goes on to load the first.
    void OpenProject(std::string_view path);
    void Start(std::string_view projectPath);

    /// Runs one frame, as long as the clock says.
    void Step();
    /// Each listener is an exception boundary.
    Signal<>& On(Phase phase);

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// These tell the components, then the listeners, at once and only of a change.
    void SetFocus(bool hasFocus);
    /// A pause takes the focus first, and its end gives it back. No frame runs in between.
    void SetPaused(bool paused);
    bool HasFocus() const { return _hasFocus; }
    bool IsPaused() const { return _paused; }
    Signal<bool> focusChanged;
    Signal<bool> pauseChanged;
    Signal<> quitting;

    /// While suspended, as under a full-screen advertisement, game time stands still and game code gets no frames.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    bool IsSuspended() const { return _suspended; }

    /// Asks the host to call `Quit` after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Sends focus lost, then quit, then destroys every scene.
    void Quit();

private:
    struct State;

    static std::size_t NewServiceSlot();
    Object& GetService(std::size_t slot, Object* (*create)());
    void Run(Phase phase);

    RuntimeOptions _options;
    std::unique_ptr<State> _state;
    int _targetFrameRate = 60;
    bool _hasFocus = true;
    bool _paused = false;
    bool _suspended = false;
    bool _quitRequested = false;
};

} // namespace Velkaro::Engine
