/*
 * Runs single frames of a TestEngine and checks what they leave behind: the order of hooks,
 * routines, tweens and phase callbacks, the readings of Time, the numbers of a seeded generator,
 * and the reports of focus and pause. Callbacks write into a local trace, string or counter, which
 * is compared once the engine has stepped. An engine has to exist before the static calls are
 * made, since Time, Tweens and Random are not told which one they serve.
 */
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

using testing::ElementsAre;

/// Writes down its hooks, and destroys itself in its first update.
struct Diary : Component {
    void OnFirstFrame() override { trace->push_back("first"); }
    void OnFixedUpdate() override { trace->push_back("fixed"); }
    void OnUpdate() override {
        trace->push_back("update");
        Destroy(&Owner());
    }
    void OnLateUpdate() override { trace->push_back("late"); }
    void OnDisable() override { trace->push_back("disable"); }
    void OnDestroy() override { trace->push_back("destroy"); }

    // Must be set before the first step, as the hooks write through it without a check.
    std::vector<std::string>* trace = nullptr;
};

// The mark and the wait are taken by value, so the suspended routine holds its own; the trace is
// only referred to and must outlive it.
Routine Note(std::vector<std::string>& trace, std::string mark, Wait wait) {
    co_await wait;
    trace.push_back(std::move(mark));
}

TEST(Frame, RunsItsStepsInOrder) {
    TestEngine engine;
    const Object owner;
    std::vector<std::string> trace;
    Tweens::DelayedCall(0, {&owner, [&] { trace.emplace_back("tween"); }});
    engine.Add<Diary>().trace = &trace;
    const std::pair<Phase, const char*> phases[] = {
        {Phase::Poll, "Poll"},        {Phase::Input, "Input"},         {Phase::FirstFrame, "First"},
        {Phase::FixedStep, "Fixed"},  {Phase::Update, "Update"},       {Phase::Routines, "Routines"},
        {Phase::Tweens, "Tweens"},    {Phase::Animators, "Animators"}, {Phase::LateUpdate, "Late"},
        {Phase::Layout, "Layout"},    {Phase::Draw, "Draw"},           {Phase::EndOfFrame, "End"},
        {Phase::Destruction, "Gone"},
    };
    for (const auto& [phase, name] : phases)
        engine.GetRuntime().On(phase).Add({&owner, [&trace, name = name] { trace.emplace_back(name); }});
    // The routine that ends last is started first, so the trace shows that the wait sets the
    // order, not the start.
    StartRoutine(owner, Note(trace, "end of frame", EndOfFrame()));
    StartRoutine(owner, Note(trace, "fixed step", NextFixedStep()));
    StartRoutine(owner, Note(trace, "next frame", NextFrame()));

    engine.StepBy(0.045);
    // A frame of 0.045 s holds two fixed steps, and the waiting routine wakes after the first.
    // Diary still gets its late update after destroying itself; disable and destroy wait for the
    // Destruction phase, ahead of its callbacks.
    EXPECT_THAT(trace, ElementsAre("Poll", "Input", "first", "First", "fixed", "Fixed", "fixed step", "fixed", "Fixed",
                                   "update", "Update", "next frame", "Routines", "tween", "Tweens", "Animators", "late",
                                   "Late", "Layout", "Draw", "end of frame", "End", "disable", "destroy", "Gone"));
}

TEST(Frame, ScaledTimeHasALargestStepAndTheRestReadsTheClock) {
    TestEngine engine;
    int fixedSteps = 0;
    engine.GetRuntime().On(Phase::FixedStep).Add({Unowned, [&] { ++fixedSteps; }});
    Time::SetScale(2);
    // The 5 s are cut to MaxDelta before the scale of 2 applies, and the fixed steps come out of
    // that cut time.
    engine.StepBy(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * Time::MaxDelta);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 5);
    EXPECT_EQ(fixedSteps, 33);

    // The clock moves without a frame: UnscaledNow stays at 5, while SinceStartup reads 5 + 1 = 6.
    engine.GetClock().Advance(1);
    engine.GetClock().SetZoneOffsetSeconds(3600);
    EXPECT_EQ(Time::UnscaledNow(), 5);
    EXPECT_EQ(Time::SinceStartup(), 6);
    EXPECT_EQ(Time::UtcSeconds(), TestEngine::StartUtc + 6);
    EXPECT_EQ(Time::ZoneOffsetSeconds(), 3600);

    Time::SetScale(0);
    engine.StepBy(1);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(fixedSteps, 33);
}

TEST(Frame, ASeedGivesTheSameChanceOnEveryRun) {
    std::vector<std::uint64_t> runs[2];
    for (std::vector<std::uint64_t>& run : runs) {
        // A new engine in each pass starts the generator again from its seed.
        TestEngine engine({}, {.seed = 7});
        for (int i = 0; i < 4; ++i)
            run.push_back(Random().NextBits());
    }
    EXPECT_EQ(runs[0], runs[1]);
    TestEngine other({}, {.seed = 8});
    EXPECT_NE(Random().NextBits(), runs[0][0]);
}

TEST(Frame, FocusAlternatesAndAPauseStopsFramesAtOnce) {
    TestEngine engine;
    Runtime& runtime = engine.GetRuntime();
    std::string heard;
    runtime.focusChanged.Add({Unowned, [&](bool hasFocus) { heard += hasFocus ? 'F' : 'f'; }});
    runtime.pauseChanged.Add({Unowned, [&](bool paused) { heard += paused ? 'P' : 'p'; }});

    runtime.SetFocus(true);
    runtime.SetFocus(false);
    runtime.SetFocus(false);
    runtime.SetPaused(true);
    runtime.SetFocus(true);
    engine.Step();
    EXPECT_EQ(Time::Frame(), 0);
    runtime.SetPaused(false);
    runtime.SetPaused(true);
    runtime.Quit();
    engine.Step();
    // Only changes are heard: "f" for the lost focus, "P" for the pause, "pF" as resuming brings
    // focus back, then "fP" as the second pause takes it away first.
    EXPECT_EQ(heard, "fPpFfP");
    EXPECT_EQ(Time::Frame(), 0);
}

} // namespace
} // namespace Velkaro::Testing
