/*
 * Checks when routines resume, how they hand results and exceptions to the routine that awaits
 * them, and what ends them early. The fixture's small coroutines add a line to marks once they get
 * past a wait; a test steps the engine and compares the marks. A line "not reached" stands where
 * the routine must have ended before.
 */
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using testing::ElementsAre;

class Routines : public testing::Test {
protected:
    // Takes name by value: the coroutine outlives the call, and a reference could dangle by the
    // time it resumes.
    Routine Mark(std::string name, Wait wait) {
        co_await wait;
        marks.push_back(fmt::format("{}@{}", name, Time::Frame()));
    }

    RoutineOf<int> Answer(bool fail) {
        if (fail)
            throw Error("no answer");
        co_return 42;
    }

    Routine Ask() {
        int sum = 0;
        // Answer() never waits, so all the children run within one resume, and a stack that grew
        // with each would have to hold 100000 of them. The sum is 100000 * 42 = 4200000.
        for (int i = 0; i < 100'000; ++i)
            sum += co_await Answer(false);
        marks.push_back(std::to_string(sum));
        try {
            co_await Answer(true);
        } catch (const Error& error) {
            marks.push_back(error.what());
        }
        co_await Answer(true);
        marks.push_back("not reached");
    }

    Routine Do(std::function<void()> work) {
        co_await NextFrame();
        work();
        // Stopping from inside does not cut off the code that is running: this line still runs,
        // but the awaiting DoInChild() is not resumed.
        marks.push_back("ran on");
    }

    Routine DoInChild(std::function<void()> work, [[maybe_unused]] std::shared_ptr<int> local) {
        co_await Do(work);
        marks.push_back("not reached");
    }

    Routine AwaitBoth(Tween tween, SceneLoading loading) {
        co_await tween;
        marks.push_back("tween");
        co_await loading;
        marks.push_back(Scenes::Active().Name());
    }

    Routine DoWhileWaiting(std::function<void()> work, std::shared_ptr<int> local) {
        int tests = 0;
        co_await Until([&] {
            // The first test comes at the start and the second in a later step, so the work stops
            // the routine from within its own condition. Reading local afterwards needs the
            // coroutine's frame to be still alive.
            if (++tests == 2)
                work();
            return local.use_count() == 0;
        });
        marks.push_back("not reached");
    }

    Routine TwiceAtEndOfFrame() {
        co_await Mark("end", EndOfFrame());
        co_await Mark("end", EndOfFrame());
    }

    Testing::TestEngine engine;
    Object owner;
    std::vector<std::string> marks;
};

TEST_F(Routines, ResumeWhenDueAndInStartOrder) {
    bool ready = false;
    StartRoutine(owner, TwiceAtEndOfFrame());
    StartRoutine(owner, Mark("none", Seconds(0)));
    StartRoutine(owner, Mark("next", NextFrame()));
    StartRoutine(owner, Mark("scaled", Seconds(0.5f)));
    StartRoutine(owner, Mark("real", RealSeconds(0.5f)));
    StartRoutine(owner, Mark("true", Until([] { return true; })));
    StartRoutine(owner, Mark("until", Until([&] { return ready; })));
    Time::SetScale(0.5f);
    engine.Step(60);
    ready = true;
    engine.Step();
    // Real time reaches half a second at frame 30, so at half speed the scaled wait takes 60.
    // Seconds(0) still waits for a frame, a condition already true does not, and "end" comes last
    // in frame 1 although it was started first.
    EXPECT_THAT(marks, ElementsAre("true@0", "none@1", "next@1", "end@1", "end@2", "real@30", "scaled@60", "until@61"));
}

TEST_F(Routines, ChildrenThatNeverWaitCostNoFrameAndAnExceptionEndsOneRoutineOnly) {
    StartRoutine(owner, Mark("other", NextFrame()));
    EXPECT_FALSE(StartRoutine(owner, Ask()).IsRunning());
    engine.Step();
    EXPECT_THAT(marks, ElementsAre("4200000", "no answer", "other@1"));
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), ElementsAre("no answer"));
}

TEST_F(Routines, CanBeStoppedFromInsideInEveryWay) {
    Ref<Component> component;
    RoutineHandle handle;
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { component->StopAllRoutines(); },
        [&] { component->Owner().SetActive(false), component->Owner().SetActive(true); },
        [&] { DestroyImmediate(&component->Owner()); },
    };
    for (const auto& way : ways) {
        for (const bool inCondition : {false, true}) {
            marks.clear();
            component = &SceneObject::Create("Host").GetTransform();
            const auto local = std::make_shared<int>();
            // handle is set when StartRoutine() returns, so the work must not run before that;
            // both routines wait first.
            handle = component->StartRoutine(inCondition ? DoWhileWaiting(way, local) : DoInChild(way, local));
            engine.Step(3);
            EXPECT_EQ(marks, inCondition ? std::vector<std::string>() : std::vector<std::string>{"ran on"});
            EXPECT_FALSE(handle.IsRunning());
            // The test's own pointer is the one left, so the coroutine frames holding copies are
            // gone.
            EXPECT_EQ(local.use_count(), 1);
        }
    }
}

TEST_F(Routines, AwaitTweensAndLoadsAndEndWithTheSceneOfTheirPlainOwner) {
    Assets::Mount("project.yaml", "scenes: [scenes/First, scenes/Second]");
    Assets::Mount("scenes/First.yaml", "[]");
    Assets::Mount("scenes/Second.yaml", "[]");
    engine.GetRuntime().Start("project");
    const auto service = std::make_shared<Object>();
    Scenes::Active().GetContainer().Adopt(service);
    StartRoutine(*service, Mark("service", Seconds(1)));

    StartRoutine(owner, AwaitBoth(Tweens::DelayedCall(0.5f, {}), Scenes::LoadAsync("Second")));
    engine.Step();
    EXPECT_TRUE(marks.empty());
    // Longer than the service's wait of 1 second: its mark is missing because its owner went with
    // the first scene.
    engine.Run(2);
    EXPECT_THAT(marks, ElementsAre("tween", "Second"));
}

TEST_F(Routines, EndWithAPlainOwner) {
    auto shortLived = std::make_unique<Object>();
    StartRoutine(*shortLived, Mark("late", NextFrame()));
    shortLived.reset();
    engine.Step(2);
    EXPECT_TRUE(marks.empty());
}

} // namespace
} // namespace Velkaro
