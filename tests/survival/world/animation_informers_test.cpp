/*
 * Plays a small animator controller and checks the behaviours attached to its Sit state: informers
 * that report to a listener on a parent, and a trigger set after a delay. Each test passes its own
 * behaviours to Load and then moves time on by frames or seconds.
 */
#include "engine/animation/animator.h"
#include "survival/types.h"
#include "survival/world/shared/animation_informers.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {

/// Hears the informers of the animator below it.
struct StateEars : Component, IAnimationStartedListener, IAnimationFinishedListener {
    void OnAnimationStarted(AnimatorStateInfo state) override { heard.push_back("started " + std::string(state.name)); }
    void OnAnimationFinished(AnimatorStateInfo state) override {
        heard.push_back("finished " + std::string(state.name));
    }

    std::vector<std::string> heard;
};

namespace {

using testing::ElementsAre;
using Velkaro::Testing::TestEngine;

struct AnimationBehavioursTest : testing::Test {
    // The text lands in the single `{}` of the scene; the doubled braces come out of the
    // formatting as plain ones.
    Animator& Load(std::string_view sitBehaviours) {
        engine.LoadScene(fmt::format(R"(
- name: Camp
  StateEars: {{}}
  children:
    - name: Rabbit
      Animator:
        controller:
          parameters: {{Leave: trigger, Hop: trigger}}
          states:
            Sit:
              clip: {{loop: true, length: 1, tracks: [{{member: Transform.scale, keys: [{{value: 1}}]}}]}}
              behaviours: [{}]
              transitions: [{{to: Away, when: [Leave]}}]
            Away: {{}}
)",
                                     sitBehaviours));
        return engine.Find<Animator>("Rabbit");
    }

    TestEngine engine{{RegisterSurvivalTypes, [](TypeRegistry& types) { types.Add<StateEars>(); }}};
};

TEST_F(AnimationBehavioursTest, InformersTellTheListenersOfTheNearestParentThatHasSome) {
    Animator& animator = Load("{$type: AnimationStartedInformer}, {$type: AnimationFinishedInformer}");
    engine.Step(2);
    animator.SetTrigger("Leave");
    engine.Step(2);
    // Away has no behaviours, so entering it is not reported.
    EXPECT_THAT(engine.Find<StateEars>("Camp").heard, ElementsAre("started Sit", "finished Sit"));
}

TEST_F(AnimationBehavioursTest, ARandomTriggerWaitsForTheLoopToStartOverWhereAsked) {
    // Equal bounds take the chance out: the trigger is due at exactly 0.5 seconds.
    Animator& animator = Load("{$type: RandomTimeTrigger, trigger: Hop, minSeconds: 0.5, maxSeconds: 0.5}");
    engine.Run(0.6);
    EXPECT_FALSE(animator.GetBool("Hop")) << "the time is up in the middle of the loop";
    // The clip lasts one second. At 0.6 the delay is over but the loop is not; at 1.05 it has
    // started again. No transition uses Hop, so nothing consumes the trigger before it is read.
    engine.Run(0.45);
    EXPECT_TRUE(animator.GetBool("Hop")) << "the loop has started over";
}

} // namespace
} // namespace Velkaro::Drovane
