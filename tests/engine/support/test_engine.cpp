/*
 * Builds an engine that a test can drive by hand: time moves only when the test steps, data goes
 * to a temporary folder, and the log is captured. Stepping moves the shared clock and then runs
 * one frame of the runtime. The clock, folder and options outlive the runtime, which is what lets
 * a relaunch carry on from the same time and files.
 */
#include "tests/engine/support/test_engine.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/http/http.h"
#include "engine/types.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace Velkaro::Testing {

TempFolder::TempFolder() {
    // `mkdtemp` writes the chosen name over the X's in this very string, which is why the path is
    // taken from it afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "velkaro-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error("No temporary folder can be made");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

LogCapture::LogCapture() {
    Log::SilenceConsole();
    Log::Written().Add({this, [this](LogLevel level, std::string_view text) {
                            // With a limit of 100 bytes and 90 used, a line of 11 is left out, but
                            // a later one of 10 is still kept.
                            if (_lines.size() >= _mostLines || _text.size() + text.size() > _mostBytes) {
                                ++_leftOut;
                                return;
                            }
                            _lines.push_back({level, _text.size(), text.size()});
                            _text.append(text);
                        }});
}

void LogCapture::Limit(std::size_t lines, std::size_t bytes) {
    _mostLines = lines;
    _mostBytes = bytes;
    _lines.reserve(lines);
    _text.reserve(bytes);
}

LogCapture::~LogCapture() {
    // These failures come first, so a logged exception also makes the check below print the
    // errors.
    for (const std::string& line : Lines(LogLevel::Exception))
        ADD_FAILURE() << "An exception was logged: " << line;
    if (testing::Test::HasFailure())
        for (const std::string& line : Lines(LogLevel::Error))
            fmt::print("logged error: {}\n", line);
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const Line& line : _lines)
        if (line.level == level)
            lines.emplace_back(TextOf(line));
    return lines;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const Line& line) { return TextOf(line).find(text) != std::string::npos; });
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    std::vector<std::string> lines = Lines(level);
    std::vector<Line> kept;
    std::string text;
    for (const Line& line : _lines)
        if (line.level != level) {
            // The starts are counted anew, as the text closes up. Taking the errors from info
            // "ab", error "cde" and info "f" leaves "abf" with starts 0 and 2. The old text must
            // stay whole until the loop is done.
            kept.push_back({line.level, text.size(), line.size});
            text.append(TextOf(line));
        }
    _lines = std::move(kept);
    _text = std::move(text);
    return lines;
}

TestEngine::TestEngine(std::initializer_list<Registration> registrations, RuntimeOptions options)
    : _clock(std::make_shared<ManualClock>(StartUtc)), _options(std::move(options)) {
    RegisterEngineTypes(TypeRegistry::Global());
    for (const Registration registration : registrations)
        registration(TypeRegistry::Global());
    // The caller's clock and data folder are overwritten. The options are kept for `Relaunch`, and
    // the types must be registered before the runtime starts.
    _options.clock = _clock;
    _options.dataFolder = _folder.Path();
    _runtime = std::make_unique<Runtime>(_options);
}

// Members go in reverse order: the runtime first, while the folder and the log capture still
// exist, so what it logs on the way out is still heard.
TestEngine::~TestEngine() = default;

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        StepBy(FrameSeconds);
}

void TestEngine::Run(double seconds) {
    // Rounded because the division by 1/60 may fall just short of a whole number of frames.
    Step(RoundToInt(seconds / FrameSeconds));
}

void TestEngine::StepBy(double seconds) {
    _clock->Advance(seconds);
    _runtime->Step();
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 10 seconds allow
    // 600 frames and 601 tests.
    for (int frames = RoundToInt(seconds / FrameSeconds); !condition(); --frames) {
        if (frames == 0)
            return false;
        Http::WaitForPending(0.05f);
        Step();
    }
    return true;
}

Scene& TestEngine::LoadScene(std::string yaml, LoadMode mode, const std::string& name) {
    Assets::Mount(name + ".yaml", std::move(yaml));
    return Scenes::Load(name, mode);
}

SceneObject& TestEngine::Find(std::string_view nameOrPath) {
    SceneObject* object = Scenes::FindObject(nameOrPath, Search::IncludeInactive);
    if (!object)
        throw Error("There is no object \"{}\"", nameOrPath);
    return *object;
}

void TestEngine::Relaunch() {
    _runtime->Quit();
    // The old runtime is gone before `betweenRuns` is called and the new one is not there yet, so
    // that function must not use the engine.
    _runtime.reset();
    if (betweenRuns)
        betweenRuns();
    _runtime = std::make_unique<Runtime>(_options);
}

} // namespace Velkaro::Testing
