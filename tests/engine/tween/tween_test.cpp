/*
 * Drives tweens and sequences through a test engine and checks when they start, what they write
 * and in which order their callbacks run. The fixture's tests build tweens, let time pass, and
 * compare trace, value or a transform with numbers worked out by hand. Step advances by frames,
 * StepBy makes one frame of the given length, and Run covers a time in short frames, so one long
 * frame can be told from smooth play. The last test calls Evaluate directly and needs no engine.
 */
#include "engine/core/error.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

using Tweens::NewSequence;

// An Object, so that it can own the actions it hands out and be the target of ValueTo, which
// Tweens::Kill(*this) relies on.
struct TweenTest : testing::Test, Object {
    TweenTest() { engine.Step(); }

    Action<> Note(char mark) {
        return {this, [this, mark] { trace += mark; }};
    }
    // The tween calls the getter itself, so it starts from what value holds when it begins. Linear
    // easing keeps the expected numbers plain fractions of the time.
    Tween ValueTo(float end, float seconds) {
        return Tweens::To(
                   *this, [this] { return value; }, [this](float next) { value = next; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    TestEngine engine;
    // One letter per callback, so one comparison checks the order, the number of calls and that no
    // others ran.
    std::string trace;
    float value = 0;
};

TEST_F(TweenTest, StartsAtTheNextUpdateAndEasesOutByDefault) {
    Transform& transform = SceneObject::Create("Box").GetTransform();
    const Tween tween =
        Tweens::LocalMove(transform, {4, 0, 0}, 0.5f).SetDelay(0.25f).OnStart(Note('s')).OnComplete(Note('c'));
    transform.SetLocalPosition({-4, 0, 0});
    engine.StepBy(0.2);
    EXPECT_EQ(trace, "");
    // 0.5 s less 0.25 s of delay is half the duration, where the default ease has covered 0.75 of
    // the way. The start is the -4 set after the tween was made: -4 + 8 * 0.75 = 2.
    engine.StepBy(0.3);
    EXPECT_NEAR(transform.LocalPosition().x, 2, 1e-3);
    engine.StepBy(0.25);
    EXPECT_EQ(transform.LocalPosition().x, 4);
    EXPECT_EQ(trace, "sc");

    tween.Complete();
    tween.OnComplete(Note('x')).Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(trace, "sc");
}

TEST_F(TweenTest, TheOrderIsTheSameForShortFramesALongOneAndCompleting) {
    const std::function<void(const Tween&)> drivers[] = {
        [&](const Tween&) { engine.Run(0.5); },
        [&](const Tween&) { engine.StepBy(0.33); },
        [&](const Tween& tween) { tween.Complete(); },
    };
    for (const auto& drive : drivers) {
        trace.clear();
        const Sequence inner = NewSequence().AppendCallback(Note('b')).AppendInterval(0.2f).AppendCallback(Note('f'));
        // By time: a and b at 0, c at 0.05, d at 0.1, e at 0.15, f, g and h at 0.2, i and j at
        // 0.3. Join starts its tween together with inner, the one appended before it. Each driver
        // gets past 0.3 s.
        drive(NewSequence()
                  .AppendCallback(Note('a'))
                  .Append(inner.OnComplete(Note('g')))
                  .Join(ValueTo(1, 0.1f).OnComplete(Note('d')))
                  .InsertCallback(0.05f, Note('c'))
                  .InsertCallback(0.15f, Note('e'))
                  .Append(NewSequence().OnComplete(Note('h')))
                  .AppendInterval(0.1f)
                  .AppendCallback(Note('i'))
                  .OnComplete(Note('j')));
        EXPECT_EQ(trace, "abcdefghij");
    }
}

TEST_F(TweenTest, JoinedSequencesInterleaveInALongFrame) {
    NewSequence()
        .Append(NewSequence().InsertCallback(0.1f, Note('a')).InsertCallback(0.3f, Note('c')))
        .Join(NewSequence().InsertCallback(0.2f, Note('b')).InsertCallback(0.4f, Note('d')))
        .Complete();
    EXPECT_EQ(trace, "abcd");
}

TEST_F(TweenTest, EmptyAndZeroLengthOnesCompleteAtTheNextUpdate) {
    NewSequence().OnComplete(Note('a'));
    NewSequence().AppendCallback(Note('b')).Append(ValueTo(3, 0)).Append(Tween()).AppendCallback(Note('c'));
    EXPECT_EQ(trace, "");
    // Scaled time stands still, so the update brings no time at all, yet whatever has no length is
    // due.
    Time::SetScale(0);
    engine.Step();
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, StartValuesAreReadAfterEarlierCallbacksOfTheSameInstant) {
    // The first tween ends at 1, the callback makes it 10, and half of the second gives 10 + 10 /
    // 2 = 15. A start value read while building would be 0 and give 10.
    NewSequence().Append(ValueTo(1, 0.1f)).AppendCallback({this, [&] { value += 9; }}).Append(ValueTo(20, 0.2f));
    engine.StepBy(0.2);
    EXPECT_NEAR(value, 15, 1e-3);
}

TEST_F(TweenTest, TwoOnOneTargetBothCompleteAndTheNewerWritesLast) {
    ValueTo(1, 0.2f).OnComplete(Note('a'));
    ValueTo(2, 0.2f).OnComplete(Note('b'));
    engine.Run(0.3);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, ANestedOneFollowsTheOuterClock) {
    Time::SetScale(0);
    NewSequence().Append(NewSequence().SetUnscaled().AppendInterval(0.1f).AppendCallback(Note('s')));
    NewSequence().SetUnscaled().Append(NewSequence().AppendInterval(0.1f).AppendCallback(Note('u')));
    engine.Run(1);
    EXPECT_EQ(trace, "u");
    Time::SetScale(1);
    engine.Run(0.2);
    EXPECT_EQ(trace, "us");
}

TEST_F(TweenTest, ANestedOneCompletedOrKilledBeforeItsTurnDoesNotPlayAgain) {
    const Sequence completed = NewSequence().AppendCallback(Note('a')).Append(ValueTo(5, 0.1f)).OnComplete(Note('b'));
    const Sequence killed = NewSequence().AppendCallback(Note('x')).Append(ValueTo(9, 0.1f));
    const Sequence outer = NewSequence().AppendInterval(0.1f).Append(completed).Append(killed).OnComplete(Note('c'));
    // killed already belongs to outer, so it cannot join a second sequence, and outer cannot go
    // inside its own child.
    EXPECT_THROW(NewSequence().Append(killed), Error);
    EXPECT_THROW(killed.Append(outer), Error);

    completed.Complete();
    killed.Kill();
    EXPECT_EQ(value, 5);
    // Neither tween ends on 6, so a replay of completed would show as 5 and one of killed as 9.
    value = 6;
    engine.Run(1);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(value, 6);
}

TEST_F(TweenTest, CompleteAndKillWorkFromInsideACallback) {
    for (const auto& [end, expected] : {std::pair(&Tween::Complete, "abcd"), {&Tween::Kill, "a"}}) {
        trace.clear();
        const Sequence outer = NewSequence().OnComplete(Note('d'));
        // The mark is added after the call, so "abcd" shows that Complete from inside leaves the
        // remaining callbacks until this one has returned. Kill drops them, d included.
        const Action<> interrupt{this, [&, end = end] {
                                     (outer.*end)();
                                     trace += 'a';
                                 }};
        outer.Append(NewSequence().AppendCallback(interrupt).AppendInterval(5).AppendCallback(Note('b')))
            .AppendCallback(Note('c'));
        engine.Step();
        EXPECT_EQ(trace, expected);
        EXPECT_FALSE(outer.IsActive());
    }
}

TEST_F(TweenTest, OneMadeInACallbackWaitsForTheNextUpdate) {
    Tweens::DelayedCall(0, {this, [&] { Tweens::DelayedCall(0, Note('a')); }});
    engine.Step();
    EXPECT_EQ(trace, "");
    engine.Step();
    EXPECT_EQ(trace, "a");
}

TEST_F(TweenTest, KillsByTargetOrId) {
    ValueTo(1, 0.1f).OnComplete(Note('t'));
    Tweens::DelayedCall(0.1f, Note('i')).SetId("UI");
    // The fixture owns this action too, yet Kill(*this) spares it: the tween's target counts, not
    // the owner of its callback.
    Tweens::DelayedCall(0.1f, Note('k'));
    Tweens::Kill(*this);
    Tweens::Kill("UI");
    engine.Run(0.2);
    EXPECT_EQ(trace, "k");
}

TEST_F(TweenTest, RunsOnInactiveObjectsAndEndsQuietlyWithDestroyedOnes) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    SceneObject& doomed = SceneObject::Create("Doomed");
    hidden.SetActive(false);
    Tweens::Scale(hidden.GetTransform(), 2, 0.2f);
    const Tween scaling = Tweens::Scale(doomed.GetTransform(), 2, 0.2f).OnComplete(Note('x'));
    // The object goes in the middle of the tween's own update. x must stay out, while the sequence
    // that loses its Move still reaches its callback.
    scaling.OnUpdate({this, [&] { DestroyImmediate(&doomed); }});
    NewSequence().Append(Tweens::Move(doomed.GetTransform(), {1, 1, 1}, 0.1f)).AppendCallback(Note('a'));

    engine.Run(0.3);
    EXPECT_EQ(hidden.GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(trace, "a");
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheRestRuns) {
    NewSequence().AppendCallback({this, [] { throw Error("Boom"); }}).AppendCallback(Note('a'));
    engine.Step();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(engine.log.Take(LogLevel::Exception).size(), 1u);
}

TEST_F(TweenTest, LoopsAndPauses) {
    const Tween swing = ValueTo(1, 0.2f).SetLoops(Tween::Forever, LoopMode::Yoyo);
    NewSequence().Append(Tweens::DelayedCall(0.05f, Note('a'))).SetLoops(3).OnComplete(Note('b'));
    // The swing is 0.05 s into its backward leg of 0.2 s: 1 - 0.25 = 0.75. The sequence has done
    // three loops of 0.05 s, and b comes once, after the last.
    engine.StepBy(0.25);
    EXPECT_EQ(trace, "aaab");
    swing.Pause();
    engine.Run(1);
    EXPECT_NEAR(value, 0.75f, 1e-3);
    // An endless tween has no last loop to jump to. Here it finishes the backward leg it is in, at
    // 0.
    swing.Complete();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(swing.IsActive());
}

float Yaw(const Transform& transform) {
    return ToEuler(transform.Rotation()).y;
}

TEST_F(TweenTest, ALookAtFollowsAMovingTargetAndTheNewestOfManyWins) {
    Transform& turret = SceneObject::Create("Turret").GetTransform();
    Transform& target = SceneObject::Create("Target").GetTransform();
    turret.SetEulerAngles({10, 0, 0});
    target.SetPosition({0, 5, 10});

    // A slow one first, which would turn the turret back to +z after the others, were it not the oldest.
    Tweens::LookAt(turret, Vec3(0, 0, 10), 3, true).OnComplete(Note('o'));
    for (int frame = 0; frame < 30; ++frame) {
        target.SetPosition({10 * std::sin(frame * 0.05f), 5, 10 * std::cos(frame * 0.05f)});
        Tweens::LookAt(turret, target, 0.5f, true).SetUnscaled().OnComplete(Note('c'));
        engine.Step();
    }
    target.SetPosition({10, 20, 0});
    // The slow tween waits while the unscaled ones finish. They end on the target's last place,
    // towards +x, which is a yaw of 90. The target's height must not disturb the pitch of 10.
    Time::SetScale(0);
    engine.Run(0.55);
    EXPECT_NEAR(Yaw(turret), 90, 1e-3);
    EXPECT_NEAR(ToEuler(turret.Rotation()).x, 10, 1e-3);
    EXPECT_EQ(trace, std::string(30, 'c'));

    Time::SetScale(1);
    engine.Run(3);
    EXPECT_EQ(trace, std::string(30, 'c') + "o");
    EXPECT_NEAR(Yaw(turret), 90, 1e-3);

    // Facing all round and straight up never gives NaN.
    Tweens::LookAt(turret, Vec3(0, 0, -1) + turret.Position(), 0.1f);
    engine.Run(0.2);
    EXPECT_NEAR(std::abs(Yaw(turret)), 180, 1e-3);
    // Straight up leaves no direction on the ground to turn to, so the yaw has to stay as it was.
    Tweens::LookAt(turret, turret.Position() + AxisUp, 0.1f, true);
    engine.Run(0.2);
    EXPECT_NEAR(std::abs(Yaw(turret)), 180, 1e-3);
}

TEST_F(TweenTest, AJumpArcsOverTheLineAndLandsExactly) {
    Transform& pickup = SceneObject::Create("Pickup").GetTransform();
    pickup.SetPosition({0, 1, 0});
    Tweens::Jump(pickup, {4, 0, 2}, 3, 1, 0.8f).OnComplete(Note('l'));
    float highest = 0;
    for (int frame = 0; frame < 48; ++frame) {
        engine.Step();
        highest = std::max(highest, pickup.Position().y);
        EXPECT_LE(pickup.Position().x, 4);
    }
    // Halfway along, the line from y 1 to y 0 is at 0.5, and the jump adds 3.
    EXPECT_GT(highest, 3.4f);
    EXPECT_LE(highest, 4);
    EXPECT_EQ(pickup.Position(), Vec3(4, 0, 2));
    EXPECT_EQ(trace, "l");

    // Two hops touch the line between them.
    Tweens::Jump(pickup, {0, 0, 2}, 1, 2, 1).SetEase(Ease::Linear);
    engine.Run(0.5);
    EXPECT_NEAR(pickup.Position().y, 0, 1e-3);
    EXPECT_NEAR(pickup.Position().x, 2, 1e-3);
    // 0.75 s is the middle of the second hop, at the full height of 1.
    engine.Run(0.25);
    EXPECT_NEAR(pickup.Position().y, 1, 1e-3);
}

TEST(Eases, MeetTheirEndsWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // The third argument is 1 here because with 2 Flash returns to 0 at its end, as checked
        // below.
        EXPECT_NEAR(Evaluate(ease, 0.0001f, 1), 0, 0.01) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.9999f, 1), 1, 0.01) << EnumName(ease);
    }
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3);
    EXPECT_EQ(Evaluate(Ease::Flash, 0.5f, 2), 1);
    EXPECT_EQ(Evaluate(Ease::Flash, 1, 2), 0);
}

} // namespace
} // namespace Velkaro::Testing
