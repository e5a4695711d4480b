#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Velkaro::Engine {

class AnimationClip;
class AnimatorController;
class AnimatorOverride;
class ClipPlayback;
class StateBehaviour;
struct AnimatorStateInfo;

/// What moves in the frame's animation step while it is enabled.
class Animated : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationRunner;

    virtual void Advance() = 0;

    bool _listed = false;
};

/// Runs a controller's states on this object and those below it. Changes take effect in the next animation step.
/// Disabling it forgets its state and parameters. An unknown parameter or state is logged as a warning.
class Animator : public Animated {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    /// Goes straight to a state, that share into its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Back to the default state and the initial parameters, and into that state's first pose at once.
    void Rebind();

    /// Empty without a controller.
    std::string_view StateName() const;
    /// How often the state's clip has played: 0.5 is halfway through the first time.
    float NormalizedTime() const;
    /// Of the state that it is in, or else of the default state; nothing is known of either without a controller.
    AnimatorStateInfo GetCurrentStateInfo() const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Plays the override's clips in its states from now on. The state, the parameters and the share of the state's
    /// clip that has played stay as they are, and the new clip's events come from there on. Null goes back to the
    /// controller's own clips.
    void ApplyOverride(std::shared_ptr<AnimatorOverride> clips);
    const std::shared_ptr<AnimatorOverride>& Override() const { return _override; }

    /// The first of this animator's own behaviours of that class, in any state; null when there is none.
    template <class T>
    T* GetBehaviour() {
        for (StateBehaviour* behaviour : OwnBehaviours())
            if (T* found = dynamic_cast<T*>(behaviour))
                return found;
        return nullptr;
    }

private:
    struct Request {
        int state;
        float normalizedTime;
    };

    void OnDisable() override {
        Animated::OnDisable();
        Reset();
    }
    void Advance() override;
    void Reset();
    float* FindValue(std::string_view name) const;
    std::vector<float>& Values() const;
    /// What the state's speed parameter gives, 1 without one.
    float SpeedFactor(int state) const;
    ClipPlayback& PlaybackOf(int state);
    /// The playback of the state that it is in, as `PlaybackOf` gives it.
    ClipPlayback& Current();
    /// The override's, or else the controller's.
    std::shared_ptr<AnimationClip> ClipOf(int state) const;
    AnimatorStateInfo InfoOf(int state) const;
    std::vector<StateBehaviour*> OwnBehaviours();
    std::vector<std::shared_ptr<StateBehaviour>>& BehavioursOf(int state);
    using StateHook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);
    /// Each hook may disable the animator, which ends the round.
    void Tell(int state, StateHook hook);
    void TakeTransition();
    void Enter(int state, float normalizedTime, float blendSeconds);

    // What each step reads comes first.
    std::shared_ptr<AnimatorController> _controller;
    /// What `Current` found last, and for which state; none once the list of playbacks changes.
    ClipPlayback* _current = nullptr;
    std::optional<int> _state;
    std::optional<Request> _request;
    int _currentState = 0;
    float _speed = 1;
    bool _unscaled = false;
    /// Whether any state has behaviours of this animator's own, once they are copied: most have none, and then no
    /// step looks at their lists.
    bool _anyBehaviours = false;
    mutable std::vector<float> _values;
    /// Those that an override replaced in a step, which may be sending their events still.
    std::vector<std::unique_ptr<ClipPlayback>> _replaced;
    /// The copies of the controller's behaviours, by state.
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> _behaviours;
    std::vector<std::unique_ptr<ClipPlayback>> _playbacks;
    std::shared_ptr<AnimatorOverride> _override;
};

/// Plays one clip, with no states: for a mill's sails or a swaying tree.
class AnimationPlayer : public Animated {
public:
    static void Describe(Type<AnimationPlayer>& type);

    AnimationPlayer();
    ~AnimationPlayer() override;

    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    /// Goes on from the playback time; from the start once a clip has ended.
    void Play();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return _playing; }
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    void OnEnable() override;
    void Advance() override;
    ClipPlayback& Playback();

    std::shared_ptr<AnimationClip> _clip;
    bool _playOnEnable = true;
    float _speed = 1;
    bool _unscaled = false;

    std::unique_ptr<ClipPlayback> _playback;
    bool _playing = false;
};

} // namespace Velkaro::Engine
