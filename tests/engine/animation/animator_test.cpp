/*
 * Drives animators, clip players, feedback and curves through small scenes written as YAML and
 * reads the result from transforms and from components made for the purpose. Clips write to
 * members and call operations by name, so the helper types describe these for reflection and are
 * registered with the engine. The order of events and state changes is gathered as text, which
 * shows a missing, doubled or misplaced call at once. Many poses are compared exactly, because
 * shortcuts in playback must not change a single bit.
 */
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/feedback_player.h"
#include "engine/reflect/reader.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/text/strings.h"
#include "engine/tween/ease.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {

struct Puppet : Component {
    static void Describe(Type<Puppet>& type) {
        type.Field<&Puppet::tint>("tint");
        type.Field<&Puppet::count>("count");
        type.Field<&Puppet::mood>("mood");
        type.Operation<&Puppet::Note>("Note");
    }

    // Marks are appended, so the trace holds both the number of calls and their order.
    void Note(const std::string& mark) { trace += mark; }

    Color tint;
    int count = 0;
    std::string mood;
    std::string trace;
    // Not described for reflection: tests set it directly and no scene or clip can.
    bool hidesOnExit = false;
};

struct PuppetInformer : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.GetComponent<Puppet>()->Note("(");
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        Puppet& puppet = *animator.GetComponent<Puppet>();
        // The mark is written before the object may be put away. Switching it off here happens in
        // the middle of the animator's own change of state, which is the case that needs testing.
        puppet.Note(")");
        puppet.Owner().SetActive(!puppet.hidesOnExit);
    }
};

/// Counts what one animator's copy of it hears.
struct StateCounter : StateBehaviour {
    static void Describe(Type<StateCounter>& type) {
        type.Base<StateBehaviour>();
        type.Field<&StateCounter::tag>("tag");
    }

    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { Note("enter", state); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        ++updates;
        lastTime = state.normalizedTime;
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { Note("exit", state); }
    void Note(std::string_view what, const AnimatorStateInfo& state) {
        // The time is rounded to two digits and the length is written as it is, giving for example
        // "enter Wait 0.00 2".
        heard.push_back(fmt::format("{} {} {:.2f} {}", what, state.name, state.normalizedTime, state.length));
    }

    std::string tag;
    std::vector<std::string> heard;
    int updates = 0;
    float lastTime = 0;
};

/// Puts another object away when a clip calls it.
struct Hider : Component {
    static void Describe(Type<Hider>& type) {
        type.Field<&Hider::other>("other");
        type.Operation<&Hider::Hide>("Hide");
    }

    void Hide() { other->SetActive(false); }

    Ref<SceneObject> other;
};

namespace {

struct AnimatorTest : testing::Test {
    AnimatorTest() { engine.Step(); }

    // Hidden leads to Show when visible, Show grows the scale from 0 to 1 and passes on to Idle
    // when its clip ends, and Idle goes back to Hidden. The trigger leads to Big from any state,
    // with a blend of one second. The reference is good until the next scene is loaded.
    Animator& LoadAnimator() {
        engine.LoadScene(R"(
- name: Doll
  Puppet: {}
  Animator:
    controller:
      parameters: {IsVisible: false, Speed: 1, Wave: trigger}
      states:
        Hidden:
          clip: {tracks: [{member: Transform.scale, keys: [{value: 0}]}]}
          transitions: [{to: Show, when: [IsVisible]}]
        Show:
          clip: {tracks: [{member: Transform.scale, keys: [{value: 0}, {time: 1, value: 1, ease: Linear}]}]}
          speedParameter: Speed
          behaviours: [{$type: PuppetInformer}]
          transitions: [{to: Idle}]
        Idle:
          transitions: [{to: Hidden, when: [not IsVisible, Speed < 5]}]
        Big:
          clip: {tracks: [{member: Transform.scale, keys: [{value: 4}]}]}
      anyState: [{to: Big, when: [Wave], blend: 1}]
)");
        return engine.Find<Animator>("Doll");
    }

    float Scale() { return engine.Find("Doll").GetTransform().LocalScale().y; }
    Puppet& Doll() { return engine.Find<Puppet>("Doll"); }

    // Scenes name these types in text, so they have to be registered before the first one is
    // loaded.
    TestEngine engine{[](TypeRegistry& types) { types.Add<Puppet, PuppetInformer, Hider, StateCounter>(); }};
};

TEST_F(AnimatorTest, FollowsItsParametersThroughTheStates) {
    Animator& animator = LoadAnimator();
    engine.Step();
    EXPECT_EQ(Scale(), 0);
    animator.SetBool("IsVisible", true);
    animator.SetFloat("Speed", 2);
    // The change to Show takes no time of its own: the whole step counts for the new clip, 0.25 *
    // 2 = 0.5.
    engine.StepBy(0.25);
    EXPECT_NEAR(Scale(), 0.5f, 1e-4);
    engine.Run(0.4);
    EXPECT_EQ(animator.StateName(), "Idle");
    // Idle has no clip, so the scale stays where Show left it.
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Doll().trace, "()");

    animator.SetBool("IsVisible", false);
    engine.Step();
    animator.SetTrigger("Wave");
    engine.StepBy(0.25);
    // A quarter of the one second blend from Hidden's 0 to Big's 4 gives 1.
    EXPECT_NEAR(Scale(), 1, 1e-4);
    // A trigger is used up by the transition that it sets off.
    EXPECT_FALSE(animator.GetBool("Wave"));

    // Rebinding goes back to the first state and shows its pose at once, and parameters return to
    // the values in the controller.
    animator.Rebind();
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(animator.GetFloat("Speed"), 1);
}

TEST_F(AnimatorTest, ABehaviourMayPutItsObjectAwayForReuse) {
    Animator& animator = LoadAnimator();
    Doll().hidesOnExit = true;
    for (int use = 0; use < 2; ++use) {
        Doll().Owner().SetActive(true);
        // Bringing the object back starts the controller over, even though it was put away in the
        // middle of leaving Show.
        EXPECT_EQ(animator.StateName(), "Hidden");
        // Starting at 0.9 leaves a tenth of a second of the clip, so the run of 0.2 reaches the
        // exit that puts the object away.
        animator.Play("Show", 0.9f);
        engine.Run(0.2);
        EXPECT_FALSE(Doll().Owner().IsActiveSelf());
    }
    EXPECT_EQ(Doll().trace, "()()");
}

// The track that leads nowhere comes first, so that those after it still write through their own members.
TEST_F(AnimatorTest, AClipDrivesAnyListedMemberAndMissesNoEvent) {
    engine.LoadScene(R"(
- name: Doll
  Puppet: {}
  children: [{name: Hat}]
  AnimationPlayer:
    clip:
      loop: true
      tracks:
        - {path: Shoe, member: active, keys: [{value: true}]}
        - {member: Puppet.tint, keys: [{value: "#000000"}, {time: 0.125, value: "#FF000000"}]}
        - {member: Puppet.count, keys: [{value: 0}, {time: 0.125, value: 10}]}
        - {member: Puppet.mood, keys: [{value: calm}, {time: 0.05, value: glad}]}
        - {path: Hat, member: active, keys: [{value: true}, {time: 0.05, value: false}]}
      events: [{time: 0.1, call: Note, with: b}, {time: 0, call: Note, with: a}]
)");
    // No length is given, so the last key sets it to 0.125. The step covers two laps and a half,
    // 0.3125 = 2 * 0.125 + 0.0625, which puts colour and count halfway between their keys.
    engine.StepBy(0.3125);
    EXPECT_NEAR(Doll().tint.r, 0.5f, 1e-3);
    EXPECT_NEAR(Doll().tint.a, 0.5f, 1e-3);
    EXPECT_EQ(Doll().count, 5);
    // Text can't be blended: it changes at its key at 0.05 and stays so for the rest of the lap.
    // The hat's switch does the same.
    EXPECT_EQ(Doll().mood, "glad");
    EXPECT_FALSE(engine.Find("Hat").IsActiveSelf());
    // Events are called in order of time, though the clip lists "b" first. Time 0 comes up in
    // three laps and 0.1 in two of them.
    EXPECT_EQ(Doll().trace, "ababa");
    // The missing child is reported a single time, although its track is part of every lap.
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), testing::ElementsAre(testing::HasSubstr("Shoe")));
}

// A step calls the events of its last laps only, once there are more than it can call in time.
TEST_F(AnimatorTest, AClipFarShorterThanAFrameCallsItsEventsAFewTimesAStep) {
    engine.LoadScene(R"(
- name: Doll
  Puppet: {}
  AnimationPlayer: {clip: {loop: true, length: 1e-12, events: [{time: 0, call: Note, with: x}]}}
)");
    // A step of a sixtieth of a second holds more than ten thousand million laps of this clip.
    // Calling the event for each would never come to an end.
    engine.Step(2);
    EXPECT_GT(Doll().trace.size(), 60u);
    EXPECT_LT(Doll().trace.size(), 200u);
}

TEST_F(AnimatorTest, ALoopingClipPlaysFromTheSamePlaceOfEveryLap) {
    engine.LoadScene(R"(
- name: Doll
  AnimationPlayer:
    speed: 0
    clip:
      loop: true
      length: 0.7
      tracks: [{member: Transform.position, keys: [{value: 0}, {time: 0.7, value: 7, ease: Linear}]}]
)");
    AnimationPlayer& player = engine.Find<AnimationPlayer>("Doll");
    const auto at = [&](double seconds) {
        // The speed is 0, so the step shows exactly the time set here and doesn't add its own.
        player.SetPlaybackTime(static_cast<float>(seconds));
        engine.Step();
        return engine.Find("Doll").GetTransform().LocalPosition().x;
    };
    // The clip holds its length as a float. Taken as the double 0.7 it would differ slightly, and
    // after a thousand laps the expected place would be off.
    const double length = 0.7f;
    // Forwards and back, by a little and by many laps, and next to a lap's end; and so far on that a lap more or less
    // no longer changes the count of laps as a double holds it.
    for (const double seconds :
         {0.3, 0.9, 1.3, 700.35, 699.9, length * 1000, length * 1000 - 0.001, 1e6 + 0.2, 0.1, 1e17, 3e38, 0.2})
        EXPECT_EQ(at(seconds), at(std::fmod(static_cast<float>(seconds), length))) << seconds;
}

// A playback takes up each track where the frame before left it; played in any order, it gives the pose that a new
// playback gives at that time, to the bit: between keys, on them, on two keys of one time, where the values stand still
// and where only one angle turns.
TEST_F(AnimatorTest, APlaybackPlayedInAnyOrderGivesThePoseOfANewOne) {
    // Two keys share the time 0.5, so the rotation jumps there. The position has two equal keys at
    // its start and stands still between them.
    const std::string doll = R"(
- name: Doll
  AnimationPlayer:
    speed: 0
    clip:
      loop: true
      length: 1
      tracks:
        - member: Transform.rotation
          keys:
            - {value: [0, 30, 0]}
            - {time: 0.25, value: [90, 30, 0], ease: Linear}
            - {time: 0.5, value: [90, 30, 0]}
            - {time: 0.5, value: [-45, 30, 10]}
            - {time: 0.9, value: [0, -60, 10], ease: OutBack}
        - member: Transform.position
          keys: [{value: [1, 2, 3]}, {time: 0.4, value: [1, 2, 3]}, {time: 0.8, value: [0, 5, 3], ease: InOutSine}]
)";
    const auto pose = [&](AnimationPlayer& player, double seconds) {
        player.SetPlaybackTime(static_cast<float>(seconds));
        engine.Step();
        const Transform& transform = engine.Find("Doll").GetTransform();
        return std::pair(transform.LocalRotation(), transform.LocalPosition());
    };
    // The order goes forwards, back, past the last key, and round into later laps: 1.2 is 0.2 of
    // the second lap and 3.49 is 0.49 of the fourth.
    const std::vector<double> times{0.1, 0.2, 0.25, 0.3, 0.45, 0.5, 0.55, 0.7, 0.95, 0.6, 0.1, 1.2, 3.49, 0.9, 0, 0.5};
    engine.LoadScene(doll);
    AnimationPlayer& player = engine.Find<AnimationPlayer>("Doll");
    std::vector<std::pair<Quat, Vec3>> played;
    for (const double seconds : times)
        played.push_back(pose(player, seconds));
    // At a key, the angles as they are written.
    EXPECT_EQ(played[14].first, glm::normalize(FromEuler(Vec3(0, 30, 0))));
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Loading the scene again gives a player that has shown nothing yet, so its pose can't
        // depend on a frame before.
        engine.LoadScene(doll);
        const auto [rotation, position] = pose(engine.Find<AnimationPlayer>("Doll"), times[i]);
        EXPECT_EQ(played[i].first, rotation) << times[i];
        EXPECT_EQ(played[i].second, position) << times[i];
    }
}

// Tracks whose keys come at the same times find the time among them and its ease once for all; each still gives, to
// the bit, what it gives in a clip of its own: a scale that stands still up to its second key, a rotation on the same
// beat, and a position at the same times with eases of its own.
TEST_F(AnimatorTest, TracksOnOneBeatEachGiveThePoseThatTheyGiveAlone) {
    // All three have keys at 0, 0.3 and 0.8, but differ in their eases and in where their values
    // stand still.
    const std::vector<std::string> tracks{
        "{member: Transform.scale, keys: [{value: 1}, {time: 0.3, value: 1}, {time: 0.8, value: 2.5}]}",
        "{member: Transform.rotation, keys: [{value: [0, 30, 0]}, {time: 0.3, value: [80, 30, 5]}, "
        "{time: 0.8, value: [-20, 30, 5]}]}",
        "{member: Transform.position, keys: [{value: [0, 0, 0]}, {time: 0.3, value: [1, 2, 3], ease: OutBack}, "
        "{time: 0.8, value: [0, 5, 3], ease: Linear}]}"};
    const std::vector<double> times{0.1, 0.3, 0.31, 0.5, 0.79, 0.8, 0.95, 0.2, 1.55, 0};
    struct Pose {
        Vec3 scale;
        Quat rotation;
        Vec3 position;
    };
    // Each call loads a new scene with just the listed tracks and plays the same times in the same
    // order, so the tracks beside it are the only difference.
    const auto play = [&](const std::string& listed) {
        engine.LoadScene(fmt::format("- name: Doll\n  AnimationPlayer: {{speed: 0, clip: {{loop: true, length: 1, "
                                     "tracks: [{}]}}}}\n",
                                     listed));
        std::vector<Pose> poses;
        for (const double seconds : times) {
            engine.Find<AnimationPlayer>("Doll").SetPlaybackTime(static_cast<float>(seconds));
            engine.Step();
            const Transform& transform = engine.Find("Doll").GetTransform();
            poses.push_back({transform.LocalScale(), transform.LocalRotation(), transform.LocalPosition()});
        }
        return poses;
    };
    const std::vector<Pose> together = play(Strings::Join(tracks, ", "));
    const std::vector<Pose> scale = play(tracks[0]);
    const std::vector<Pose> rotation = play(tracks[1]);
    const std::vector<Pose> position = play(tracks[2]);
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(together[i].scale, scale[i].scale) << times[i];
        EXPECT_EQ(together[i].rotation, rotation[i].rotation) << times[i];
        EXPECT_EQ(together[i].position, position[i].position) << times[i];
    }
    // One value is also worked out apart from the player, or all clips could be wrong alike. At
    // 0.5 the way between the keys is (0.5 - 0.3) / (0.8 - 0.3) = 0.4, and the scale goes from 1
    // to 2.5. A key without an ease uses InOutSine.
    EXPECT_NEAR(together[3].scale.x, 1 + 1.5f * Evaluate(Ease::InOutSine, 0.4f), 1e-5f);
}

// A limb that swings about one axis takes a shorter way to its turn, which gives what `FromEuler` gives to the bit: at
// each key, with the other angles just come back to 0 or just gone from it, the roll alone changing after either way,
// and with a pitch of 0, of a tiny angle, and of more than half a turn.
TEST_F(AnimatorTest, ALimbThatSwingsAboutOneAxisTurnsAsTheAnglesSay) {
    // Neighbours matter as much as the values: each entry is reached from the one before it, so
    // roll and yaw appear and vanish next to a pitch that stays or changes.
    const std::vector<Vec3> angles{{30, 0, 10}, {30, 0, 0},      {30, 0, -7},     {-40, 0, 0}, {-40, 5, 0},
                                   {-40, 5, 3}, {25, 0, 0},      {25, 0, -15},    {0, 0, 0},   {1e-30f, 0, 0},
                                   {170, 0, 0}, {170, 0, 0.25f}, {-179.5f, 0, 0}, {200, 0, 0}, {-60, 0, 0}};
    std::string keys;
    for (std::size_t i = 0; i < angles.size(); ++i)
        keys += fmt::format("{}{{time: {}, value: [{}, {}, {}]}}", i == 0 ? "" : ", ", 0.05f * static_cast<float>(i),
                            angles[i].x, angles[i].y, angles[i].z);
    engine.LoadScene(fmt::format("- name: Doll\n  AnimationPlayer: {{speed: 0, clip: {{loop: true, length: 1, tracks: "
                                 "[{{member: Transform.rotation, keys: [{}]}}]}}}}\n",
                                 keys));
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // The key's time was written from this same float product, so the playback lands exactly
        // on the key and nothing is blended in.
        engine.Find<AnimationPlayer>("Doll").SetPlaybackTime(0.05f * static_cast<float>(i));
        engine.Step();
        EXPECT_EQ(engine.Find("Doll").GetTransform().LocalRotation(), glm::normalize(FromEuler(angles[i])))
            << angles[i].x << " " << angles[i].y << " " << angles[i].z;
    }
}

// Both move the mark, so whichever is animated last has its way.
TEST_F(AnimatorTest, OnePutAwayDuringTheStepAndBroughtBackIsAnimatedAfterTheOthers) {
    engine.LoadScene(R"(
- name: Stage
  children:
    - name: Mark
    - name: Early
      AnimationPlayer:
        clip: {tracks: [{path: ../Mark, member: Transform.position, keys: [{value: 1}, {time: 9, value: 10, ease: Linear}]}]}
    - name: Late
      Hider: {other: ../Early}
      AnimationPlayer:
        clip:
          tracks: [{path: ../Mark, member: Transform.position, keys: [{value: -1}, {time: 9, value: -10, ease: Linear}]}]
          events: [{time: 0.1, call: Hide}]
)");
    // Early writes only positive values and Late only negative ones, so the sign tells which was
    // animated last.
    const auto mark = [&] { return engine.Find("Mark").GetTransform().LocalPosition().x; };
    engine.Step();
    EXPECT_LT(mark(), 0);
    SceneObject& early = engine.Find("Early");
    // Late's event at 0.1 puts Early away while the animations of that step are being run.
    ASSERT_TRUE(engine.RunUntil([&] { return !early.IsActiveSelf(); }, 1));
    early.SetActive(true);
    engine.Step();
    // On its return Early joins the end of the line, behind Late, and so its value is the one that
    // stays.
    EXPECT_GT(mark(), 0);
}

TEST_F(AnimatorTest, ABadControllerDoesNotLoad) {
    // In turn: a transition to an unknown state, a condition on an unknown parameter, a clip with
    // nothing to give it a length, and a track without keys. Each has to fail while loading and
    // not later, during play.
    for (const char* state : {"{transitions: [{to: Nowhere}]}", "{transitions: [{to: A, when: [Unknown]}]}",
                              "{clip: {loop: true}}", "{clip: {tracks: [{member: active}]}}"})
        EXPECT_THROW(engine.LoadScene(std::string("- Animator: {controller: {states: {A: ") + state + "}}}"),
                     ParseError)
            << state;
}

TEST_F(AnimatorTest, FeedbackPlayedInQuickSuccessionComesBackToRest) {
    engine.LoadScene("- {name: Doll, Puppet: {}, FeedbackPlayer: {onPlay: [{target: ., call: Note, with: x}]}}");
    for (int i = 0; i < 3; ++i) {
        // Each play cuts into the bounce before it. If one took the enlarged scale as its rest,
        // the object would end up larger than 1.
        engine.Find<FeedbackPlayer>("Doll").Play();
        engine.Step(3);
        EXPECT_GT(Scale(), 1.1f);
    }
    engine.Run(0.5);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Doll().trace, "xxx");
}

TEST_F(AnimatorTest, AnOverrideInMidAttackKeepsTheStateAndCallsTheNewClipsEvents) {
    engine.LoadScene(R"(
- name: Doll
  Puppet: {}
  Animator:
    controller:
      parameters: {Attack: trigger, Speed: 1}
      states:
        Idle:
          transitions: [{to: Attack, when: [Attack]}]
        Attack:
          clip: {length: 1, events: [{time: 0.8, call: Note, with: sword}]}
          speedParameter: Speed
          transitions: [{to: Idle}]
)");
    Animator& animator = engine.Find<Animator>("Doll");
    auto bow = std::make_shared<AnimatorOverride>();
    // The override is read from text like a scene's own data, and its clips are listed by the name
    // of the state they replace.
    Reader().Read(Reflect(*bow), Json::ParseYaml(R"(
clips:
  Attack:
    length: 2
    tracks: [{member: Transform.scale, keys: [{value: 0}, {time: 2, value: 2, ease: Linear}]}]
    events: [{time: 0.2, call: Note, with: early}, {time: 1.4, call: Note, with: bow}]
)"));
    engine.Step();
    animator.SetFloat("Speed", 0.5f);
    animator.SetTrigger("Attack");
    // At half speed 0.8 seconds reach 0.4 of the clip, well before the sword's event at 0.8.
    engine.Run(0.8);
    ASSERT_EQ(animator.StateName(), "Attack");
    const float played = animator.NormalizedTime();
    EXPECT_NEAR(played, 0.4f, 0.02f);

    animator.ApplyOverride(bow);
    EXPECT_EQ(animator.StateName(), "Attack");
    // The share of the clip is kept and not the seconds: 0.4 now means 0.8 seconds into a clip of
    // 2. Its event at 0.2 therefore lies behind and isn't called, while the one at 1.4 is still to
    // come.
    EXPECT_NEAR(animator.NormalizedTime(), played, 1e-5);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetCurrentStateInfo().length, 2);
    engine.Step();
    // The new clip's scale equals its seconds, so it reads twice the share played.
    EXPECT_NEAR(Scale(), 2 * played, 0.02f);
    // At half speed the 1.2 seconds still left of the clip take 2.4, so this is just enough to
    // reach Idle.
    engine.Run(2.5);
    EXPECT_EQ(Doll().trace, "bow");
    EXPECT_EQ(animator.StateName(), "Idle");

    // Taking the override away brings back the controller's own clip, and the next attack calls
    // the sword's event again.
    animator.ApplyOverride(nullptr);
    animator.SetFloat("Speed", 1);
    animator.SetTrigger("Attack");
    engine.Run(1.2);
    EXPECT_EQ(Doll().trace, "bowsword");
}

TEST_F(AnimatorTest, EachAnimatorHasBehavioursOfItsOwnThatHearTheStatesInformation) {
    engine.LoadScene(R"(
- name: Doll
  Animator:
    controller:
      parameters: {Go: trigger}
      states:
        Wait:
          clip: {length: 2, loop: true}
          behaviours: [{$type: StateCounter, tag: w}]
          transitions: [{to: Done, when: [Go]}]
        Done: {}
)");
    Animator& animator = engine.Find<Animator>("Doll");
    Animator& copy = *Instantiate(animator.Owner()).GetComponent<Animator>();
    engine.Step();
    StateCounter& own = *animator.GetBehaviour<StateCounter>();
    StateCounter& copies = *copy.GetBehaviour<StateCounter>();
    ASSERT_NE(&own, &copies);
    EXPECT_EQ(copies.tag, "w");

    engine.Run(3);
    // Only the first animator gets the trigger. The copy has parameters of its own and goes on
    // waiting.
    animator.SetTrigger("Go");
    engine.Step();
    EXPECT_EQ(animator.StateName(), "Done");
    // Time counts on over the laps, so it passes 1. After 181 steps of 1/60 second it is 181 / 120
    // = 1.51 of a clip of 2, and the exit comes before the leaving step adds its own time.
    EXPECT_THAT(own.heard, testing::ElementsAre("enter Wait 0.00 2", "exit Wait 1.51 2"));
    EXPECT_THAT(copies.heard, testing::ElementsAre("enter Wait 0.00 2"));
    // One step, the 180 of the run and a last one make 182. The first animator leaves its state in
    // that last step, which is why it has one update less than the copy.
    EXPECT_EQ(own.updates, 181);
    EXPECT_EQ(copies.updates, 182);
    EXPECT_NEAR(copies.lastTime, 182 / 120.0f, 1e-3);
    EXPECT_EQ(copy.GetCurrentStateInfo().name, "Wait");
    EXPECT_TRUE(copy.GetCurrentStateInfo().loops);
}

TEST(AnimationCurves, AreSmoothThroughTheirKeysAndFlatOutsideThem) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve hill;
    // The keys are listed out of order and have to be sorted by time. With flat tangents the curve
    // passes the middle between two keys at half their height, so 0.5 gives 1 on the way from 0 to
    // 2.
    Reader().Read(Reflect(hill), Json::ParseYaml(R"(
keys: [{time: 2, value: 0, inTangent: 0}, {time: 0, value: 0, outTangent: 0}, {time: 1, value: 2, inTangent: 0, outTangent: 0}]
)"));
    // A curve without keys gives 0 at any time.
    const AnimationCurve none;
    for (const auto& [curve, time, expected] :
         std::vector<std::tuple<const AnimationCurve*, float, float>>{{&line, -1, 0},
                                                                      {&line, 0.25f, 0.25f},
                                                                      {&line, 1, 1},
                                                                      {&line, 7, 1},
                                                                      {&hill, -5, 0},
                                                                      {&hill, 0.5f, 1},
                                                                      {&hill, 1, 2},
                                                                      {&hill, 1.5f, 1},
                                                                      {&hill, 9, 0},
                                                                      {&none, 3, 0}})
        EXPECT_NEAR(curve->Evaluate(time), expected, 1e-5) << time;
}

TEST_F(AnimatorTest, AFeedbackResetComesBackToRestEvenWhenItsBounceWasCutShort) {
    engine.LoadScene("- {name: Doll, Puppet: {}, FeedbackPlayer: {onPlay: [{call: Note, with: p}], onReset: "
                     "[{call: Note, with: r}]}}");
    FeedbackPlayer& feedback = engine.Find<FeedbackPlayer>("Doll");
    feedback.Play();
    engine.Step(3);
    // Killing the tween in mid bounce leaves the scale where it was, above 1.1, and the next step
    // shows that nothing brings it back by itself. The reset has to do so at once.
    Tweens::Kill(engine.Find<Transform>("Doll"));
    engine.Step();
    EXPECT_GT(Scale(), 1.1f);
    feedback.Reset();
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(feedback.IsPlaying());

    // After a bounce that ran to its end, a change of scale is not the bounce's to undo.
    feedback.Play();
    engine.Run(0.5);
    engine.Find<Transform>("Doll").SetLocalScale(Vec3(3));
    feedback.Reset();
    EXPECT_EQ(Scale(), 3);
    EXPECT_EQ(Doll().trace, "prpr");
}

} // namespace
} // namespace Velkaro::Testing
