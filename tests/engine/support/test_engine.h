#pragma once

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/manual_clock.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

#include <filesystem>
#include <functional>
#include <limits>

namespace Velkaro::Testing {

/// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Hears the log instead of the console. A logged exception that the test never took fails it.
class LogCapture : public Object {
public:
    LogCapture();
    ~LogCapture() override;

    std::vector<std::string> Lines(LogLevel level) const;
    /// Whether any line holds this text.
    bool Contains(std::string_view text) const;
    /// The lines of one level, which are then forgotten.
    std::vector<std::string> Take(LogLevel level);
    void Clear() {
        _lines.clear();
        _text.clear();
    }
    /// Takes room for that many lines and bytes of text at once, and keeps no line that would not fit: a long run
    /// that logs as it goes (a bench's minute of play) then never grows the capture. The lines left out are counted.
    void Limit(std::size_t lines, std::size_t bytes);
    std::size_t LeftOut() const { return _leftOut; }

private:
    struct Line {
        LogLevel level;
        std::size_t start;
        std::size_t size;
    };

    std::string_view TextOf(const Line& line) const { return std::string_view(_text).substr(line.start, line.size); }

    // All lines in one text that keeps its room, so that a long run of play that logs as it goes does not take a
    // string of the heap for each line.
    std::vector<Line> _lines;
    std::string _text;
    std::size_t _mostLines = std::numeric_limits<std::size_t>::max();
    std::size_t _mostBytes = std::numeric_limits<std::size_t>::max();
    std::size_t _leftOut = 0;
};

/// A fresh engine with a manual clock and an empty data folder: `TestEngine engine;`.
/// `TestEngine engine{Core::RegisterKernelTypes};` registers more than the engine's own classes.
class TestEngine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// 15 January 2025, 12:00 UTC, a Wednesday.
    static constexpr double StartUtc = 1736942400;

    using Registration = void (*)(TypeRegistry&);

    TestEngine(std::initializer_list<Registration> registrations = {}, RuntimeOptions options = {});
    ~TestEngine();

    Runtime& GetRuntime() { return *_runtime; }
    ManualClock& GetClock() { return *_clock; }
    /// The project's container, which every scene's stands on.
    Container& GetContainer() { return Scenes::Project().GetContainer(); }
    const std::filesystem::path& DataFolder() const { return _folder.Path(); }

    void Step(int frames = 1);
    /// Frames of 1/60 s for that long.
    void Run(double seconds);
    /// One frame of that length.
    void StepBy(double seconds);
    /// Steps until the condition holds; false when it has not after that much game time.
    /// Game time does not run ahead of a pending HTTP reply.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Loads a scene from YAML text.
    Scene& LoadScene(std::string yaml, LoadMode mode = LoadMode::Replace, const std::string& name = "Test");
    /// The object that `Scenes::FindObject` finds, active or not, or a component of it. Throws when there is none.
    SceneObject& Find(std::string_view nameOrPath);
    template <class T>
    T& Find(std::string_view nameOrPath) {
        return *Ref<T>(Find(nameOrPath).GetComponent<T>());
    }
    /// A new object with this component.
    template <class T>
    T& Add(std::string name = "Object") {
        return SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    /// Quits, and starts a new engine on the same clock and data folder.
    void Relaunch();
    /// Runs at each `Relaunch` while no engine runs, as another program would: to damage a file, say.
    std::function<void()> betweenRuns;

    LogCapture log;

private:
    TempFolder _folder;
    std::shared_ptr<ManualClock> _clock;
    RuntimeOptions _options;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace Velkaro::Testing
