#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/ordered_map.h"

#include <optional>

namespace Velkaro::Engine {

class Animator;

/// Where an animator stands in one of its states.
struct AnimatorStateInfo {
    bool IsName(std::string_view state) const { return name == state; }

    /// The controller's own, which lasts as long as the controller.
    std::string_view name;
    int index = 0;
    /// How often the clip has played: 1.5 is halfway through the second time.
    float normalizedTime = 0;
    /// Of the clip playing in the state, in seconds.
    float length = 0;
    /// The state's speed with its parameter, without the animator's own.
    float speed = 1;
    bool loops = false;
};

/// Hears an animator enter a state that lists it, stay in it and leave it. A controller lists the templates: each
/// animator works with copies of its own, made when it first needs them, so a behaviour may keep state of its own.
class StateBehaviour {
public:
    static void Describe(Type<StateBehaviour>&) {}

    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// In every animation step while the state lasts, after its clip has moved on; from the step that enters it.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// While the animator still reports the state that it leaves.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// The states, parameters and transitions that animators run (docs/content/animation.md). The first state is the
/// default.
class AnimatorController : public Asset {
public:
    enum class Kind { Bool, Float, Trigger };

    struct Parameter {
        std::string name;
        Kind kind;
        float initial;
    };

    struct Condition {
        enum class Test { Set, Clear, Above, Below };

        int parameter;
        Test test;
        float threshold = 0;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string to;
        std::vector<std::string> when;
        /// The share of the clip that must have played. Without conditions it is 1 unless given.
        std::optional<float> exitTime;
        /// Seconds over which the old pose gives way to the new clip.
        float blend = 0;

        int destination = 0;
        std::vector<Condition> conditions;
        /// Whether a trigger is among the conditions.
        bool triggered = false;
    };

    struct State {
        static void Describe(Type<State>& type);

        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
        /// A float parameter that multiplies the speed.
        std::string speedParameter;
        /// That parameter's index, found once the controller is read.
        std::optional<int> speedIndex;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    static void Describe(Type<AnimatorController>& type);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    std::optional<int> FindParameter(std::string_view name) const;
    int StateCount() const { return static_cast<int>(_states.size()); }
    const State& StateAt(int index) const { return _states.nth(index)->second; }
    const std::string& StateName(int index) const { return _states.nth(index)->first; }
    std::optional<int> FindState(std::string_view name) const;
    /// Tried before a state's own.
    const std::vector<Transition>& AnyStateTransitions() const { return _anyState; }

private:
    void ReadParameters(const Json& parameters);
    void Link();
    void Resolve(Transition& transition) const;
    Condition ParseCondition(std::string_view text) const;

    std::vector<Parameter> _parameters;
    OrderedMap<std::string, State> _states;
    std::vector<Transition> _anyState;
};

/// Clips that some states of a controller play in place of their own, such as a weapon's attack: states, transitions
/// and parameters stay the controller's (docs/content/animation.md).
class AnimatorOverride : public Asset {
public:
    static void Describe(Type<AnimatorOverride>& type);

    /// Null when the state keeps its own.
    std::shared_ptr<AnimationClip> ClipFor(std::string_view state) const;

    /// By state name.
    OrderedMap<std::string, std::shared_ptr<AnimationClip>> clips;
};

} // namespace Velkaro::Engine
