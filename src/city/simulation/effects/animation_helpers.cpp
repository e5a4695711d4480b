/*
 * Links animation to scene objects: state changes of an animator become calls on listener
 * components, and two small components vary how a clip plays. The informer keeps no state of its
 * own and finds the listeners afresh at each change. WorldResourceDeltaWidget relies on the finish
 * call to return to its pool.
 */
#include "city/simulation/effects/animation_helpers.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"

namespace Velkaro::Kelm {

namespace {

// With listener A on the animator's object and B on its parent, the calls run A, A, B. A listener
// on the object itself must therefore bear a second call.
template <class Listener>
void Inform(const Animator& animator, void (Listener::*method)()) {
    for (Listener* listener : animator.Owner().GetComponents<Listener>())
        (listener->*method)();

    // Collected first, as a listener may move its object to another parent.
    std::vector<Listener*> upwards;
    for (const SceneObject* object = &animator.Owner(); object; object = object->Parent())
        std::ranges::copy(object->GetComponents<Listener>(), std::back_inserter(upwards));
    for (Listener* listener : upwards)
        (listener->*method)();
}

} // namespace

void AnimationStateInformer::Describe(Type<AnimationStateInformer>& type) {
    type.Base<StateBehaviour>();
}

void AnimationStateInformer::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    Inform(animator, &IAnimationStartedListener::OnAnimationStarted);
}

void AnimationStateInformer::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    Inform(animator, &IAnimationFinishedListener::OnAnimationFinished);
}

void RandomizeAnimationStart::Describe(Type<RandomizeAnimationStart>& type) {
    type.Field<&RandomizeAnimationStart::_minStart>("minStart");
    type.Field<&RandomizeAnimationStart::_maxStart>("maxStart");
}

// The clip is needed for its length: one of 4 seconds starts anywhere from 0 to 4. The time is set
// before Play so that playback begins there.
void RandomizeAnimationStart::OnEnable() {
    auto* player = GetComponent<AnimationPlayer>();
    if (!player || !player->Clip())
        return;
    player->SetPlaybackTime(Random().Range(0.0f, player->Clip()->Length()));
    player->Play();
}

void RandomizeAnimationSpeed::Describe(Type<RandomizeAnimationSpeed>& type) {
    type.Field<&RandomizeAnimationSpeed::_minSpeed>("minSpeed");
    type.Field<&RandomizeAnimationSpeed::_maxSpeed>("maxSpeed");
}

// Drawn again at each enabling. With the default range, a clip of 2 seconds lasts between 1 and 4.
void RandomizeAnimationSpeed::OnEnable() {
    if (auto* player = GetComponent<AnimationPlayer>())
        player->SetSpeed(Random().Range(_minSpeed, _maxSpeed));
}

} // namespace Velkaro::Kelm
