#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

class IAnimationStartedListener {
public:
    virtual ~IAnimationStartedListener() = default;
    virtual void OnAnimationStarted() = 0;
};

class IAnimationFinishedListener {
public:
    virtual ~IAnimationFinishedListener() = default;
    virtual void OnAnimationFinished() = 0;
};

/// Tells the listeners on the animator's object and above it when its state starts and ends. Those on the object itself
/// are told twice.
class AnimationStateInformer : public StateBehaviour {
public:
    static void Describe(Type<AnimationStateInformer>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;
};

/// Keeps copies of one looping animation out of step.
class RandomizeAnimationStart : public Component {
public:
    static void Describe(Type<RandomizeAnimationStart>& type);

private:
    void OnEnable() override;

    float _minStart = 0;
    float _maxStart = 0;
};

class RandomizeAnimationSpeed : public Component {
public:
    static void Describe(Type<RandomizeAnimationSpeed>& type);

private:
    void OnEnable() override;

    float _minSpeed = 0.5f;
    float _maxSpeed = 2;
};

} // namespace Velkaro::Kelm
