#pragma once

#include "engine/animation/animator_controller.h"

#include <string>

namespace Velkaro::Drovane {

/// Hears that the animator entered a state that carries an `AnimationStartedInformer`.
class IAnimationStartedListener {
public:
    virtual ~IAnimationStartedListener() = default;
    virtual void OnAnimationStarted(Engine::AnimatorStateInfo stateInfo) = 0;
};

/// Hears that the animator left a state that carries an `AnimationFinishedInformer`.
class IAnimationFinishedListener {
public:
    virtual ~IAnimationFinishedListener() = default;
    virtual void OnAnimationFinished(Engine::AnimatorStateInfo stateInfo) = 0;
};

/// Tells the listeners on the animator's object, or else on the nearest of its parents that has some.
class AnimationStartedInformer : public Engine::StateBehaviour {
public:
    static void Describe(Type<AnimationStartedInformer>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

class AnimationFinishedInformer : public Engine::StateBehaviour {
public:
    static void Describe(Type<AnimationFinishedInformer>& type);

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

/// Sets an animator trigger again and again after a time drawn when the state is entered, and where asked only as the
/// looping clip starts over, so that it never cuts a loop short.
class RandomTimeTrigger : public Engine::StateBehaviour {
public:
    static void Describe(Type<RandomTimeTrigger>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void SetTrigger(Engine::Animator& animator);

private:
    std::string _trigger;
    float _minSeconds = 0;
    float _maxSeconds = 0;
    bool _ensureAnimationEndsBeforeTriggering = true;
    bool _shouldSetTrigger = false;
    float _prevNormalizedTime = 0;
    float _elapsedTime = 0;
    float _randomTime = 0;
};

} // namespace Velkaro::Drovane
