/*
 * Passes animator state changes on to listeners in the scene and sets a trigger at timed
 * intervals. The two informers share one search that climbs from the animator's object through its
 * parents, then call the listeners it found or log a warning. The random trigger works alone:
 * entering the state sets up its clock, and each update advances it and compares the clip's
 * position with that of the update before.
 */
#include "survival/world/shared/animation_informers.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"

#include <cmath>

namespace Velkaro::Drovane {
namespace {

template <class Listener>
std::vector<Listener*> FindListeners(const Engine::Animator& animator) {
    // The climb ends at the first object with a listener, so those further up hear nothing while a
    // nearer one exists.
    for (const Engine::SceneObject* object = &animator.Owner(); object; object = object->Parent())
        if (std::vector<Listener*> found = object->GetComponents<Listener>(); !found.empty())
            return found;
    return {};
}

void WarnWithoutListeners(const Engine::Animator& animator) {
    Log::Warning("No animation listeners are attached to {}: attach one or remove the state behaviour",
                 animator.Owner().Path());
}

// Position inside the current loop: 2.75, three quarters through the third loop, gives 0.75.
float Fraction(float normalizedTime) {
    return normalizedTime - std::floor(normalizedTime);
}

} // namespace

void AnimationStartedInformer::Describe(Type<AnimationStartedInformer>& type) {
    type.Base<StateBehaviour>();
}

void AnimationFinishedInformer::Describe(Type<AnimationFinishedInformer>& type) {
    type.Base<StateBehaviour>();
}

void AnimationStartedInformer::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    const std::vector<IAnimationStartedListener*> listeners = FindListeners<IAnimationStartedListener>(animator);
    if (listeners.empty())
        return WarnWithoutListeners(animator);
    for (IAnimationStartedListener* listener : listeners)
        listener->OnAnimationStarted(state);
}

void AnimationFinishedInformer::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    const std::vector<IAnimationFinishedListener*> listeners = FindListeners<IAnimationFinishedListener>(animator);
    if (listeners.empty())
        return WarnWithoutListeners(animator);
    for (IAnimationFinishedListener* listener : listeners)
        listener->OnAnimationFinished(state);
}

void RandomTimeTrigger::Describe(Type<RandomTimeTrigger>& type) {
    type.Base<StateBehaviour>();
    type.Field<&RandomTimeTrigger::_trigger>("trigger");
    type.Field<&RandomTimeTrigger::_minSeconds>("minSeconds");
    type.Field<&RandomTimeTrigger::_maxSeconds>("maxSeconds");
    type.Field<&RandomTimeTrigger::_ensureAnimationEndsBeforeTriggering>("ensureAnimationEndsBeforeTriggering");
}

void RandomTimeTrigger::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state) {
    _prevNormalizedTime = Fraction(state.normalizedTime);
    _shouldSetTrigger = false;
    _randomTime = Random().Range(_minSeconds, _maxSeconds);
    _elapsedTime = 0;
}

void RandomTimeTrigger::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    _elapsedTime += Time::Delta();
    _shouldSetTrigger = _randomTime <= _elapsedTime;
    const float fraction = Fraction(state.normalizedTime);
    // A drop in the fraction, say from 0.95 to 0.03, means that the clip has started over. With a
    // drawn time of 4 seconds and a clip of 1.5, the time is up during the third loop and the
    // trigger is set at about 4.5 seconds.
    if (_shouldSetTrigger && (!_ensureAnimationEndsBeforeTriggering || fraction < _prevNormalizedTime))
        SetTrigger(animator);
    _prevNormalizedTime = fraction;
}

void RandomTimeTrigger::SetTrigger(Engine::Animator& animator) {
    animator.SetTrigger(_trigger);
    _shouldSetTrigger = false;
    // Only the clock restarts; _randomTime is kept, so the next wait is just as long until the
    // state is entered again.
    _elapsedTime = 0;
}

} // namespace Velkaro::Drovane
