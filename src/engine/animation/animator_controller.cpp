/*
 * Turns the JSON of a controller into states, parameters and transitions that refer to each other
 * by index. Reading first fills in the names as they are written. `Link` then looks them up, and a
 * name that leads nowhere ends in a `ParseError`. An override is only a lookup of clips by state
 * name.
 */
#include "engine/animation/animator_controller.h"

#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace Velkaro::Engine {

void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Field<&Transition::to>("to");
    type.Field<&Transition::when>("when");
    type.Field<&Transition::exitTime>("exitTime");
    type.Field<&Transition::blend>("blend");
}

void AnimatorController::State::Describe(Type<State>& type) {
    type.Field<&State::clip>("clip");
    type.Field<&State::speed>("speed");
    type.Field<&State::speedParameter>("speedParameter");
    type.Field<&State::transitions>("transitions");
    type.Field<&State::behaviours>("behaviours");
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Property<nullptr, &AnimatorController::ReadParameters>("parameters");
    type.Field<&AnimatorController::_states>("states");
    type.Field<&AnimatorController::_anyState>("anyState");
    // Linking waits until everything is read, so a transition may name a state further down and a
    // condition may name a parameter from anywhere in the file.
    type.AfterRead<&AnimatorController::Link>();
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? std::nullopt : std::optional<int>(found - _parameters.begin());
}

// The index is the place in reading order, the one that `StateAt` and `StateName` take.
std::optional<int> AnimatorController::FindState(std::string_view name) const {
    const auto found = _states.find(std::string(name));
    return found == _states.end() ? std::nullopt : std::optional<int>(found - _states.begin());
}

// The JSON value decides the kind: `true` makes a bool that starts at 1, `0.5` a float that starts
// at 0.5, and "trigger" a trigger that starts at 0. Any other text is refused.
void AnimatorController::ReadParameters(const Json& parameters) {
    for (const auto& [name, value] : parameters.Members()) {
        if (value.IsBool())
            _parameters.push_back({name, Kind::Bool, value.AsBool() ? 1.0f : 0.0f});
        else if (value.IsNumber())
            _parameters.push_back({name, Kind::Float, value.AsFloat()});
        else if (value == Json("trigger"))
            _parameters.push_back({name, Kind::Trigger, 0});
        else
            throw ParseError("the parameter {} is a bool, a number or \"trigger\"", name);
    }
}

void AnimatorController::Link() {
    if (_states.empty())
        throw ParseError("a controller needs a state");
    for (auto entry = _states.begin(); entry != _states.end(); ++entry) {
        State& state = entry.value();
        state.speedIndex = state.speedParameter.empty() ? std::nullopt : FindParameter(state.speedParameter);
        if (!state.speedParameter.empty() && !state.speedIndex)
            throw ParseError("there is no parameter {}", state.speedParameter);
        // Null entries go here, so whoever walks the list later finds a behaviour in every place.
        std::erase(state.behaviours, nullptr);
        for (Transition& transition : state.transitions)
            Resolve(transition);
    }
    for (Transition& transition : _anyState)
        Resolve(transition);
}

void AnimatorController::Resolve(Transition& transition) const {
    const std::optional<int> destination = FindState(transition.to);
    if (!destination)
        throw ParseError("there is no state \"{}\"", transition.to);
    transition.destination = *destination;
    for (const std::string& text : transition.when)
        transition.conditions.push_back(ParseCondition(text));
    // Needs the conditions parsed above. Their indices are in range, since `ParseCondition` throws
    // on an unknown name.
    transition.triggered = std::ranges::any_of(transition.conditions, [this](const Condition& condition) {
        return _parameters[condition.parameter].kind == Kind::Trigger;
    });
    // With neither conditions nor an exit time, nothing would hold the transition back, so it
    // waits for one full play of the clip. An exit time of 0.5 stays 0.5, and a transition with
    // conditions may go without one.
    if (transition.conditions.empty() && !transition.exitTime)
        transition.exitTime = 1;
}

// With `speed` as parameter 2, "speed > 0.5" gives {2, Above, 0.5}. The spaces matter: "speed>0.5"
// is a single word and fails as an unknown parameter. Empty text has no words and reaches the last
// throw.
AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text) const {
    const auto parameter = [this](const std::string& name) {
        const std::optional<int> index = FindParameter(name);
        if (!index)
            throw ParseError("there is no parameter {}", name);
        return *index;
    };

    using enum Condition::Test;
    const std::vector<std::string> words = Strings::Split(text, ' ', Strings::Empties::Drop);
    if (words.size() == 1)
        return {parameter(words[0]), Set};
    if (words.size() == 2 && words[0] == "not")
        return {parameter(words[1]), Clear};
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<"))
        return {parameter(words[0]), words[1] == ">" ? Above : Below, ParseFloat(words[2])};
    throw ParseError("\"{}\" is no condition", text);
}

void AnimatorOverride::Describe(Type<AnimatorOverride>& type) {
    type.Field<&AnimatorOverride::clips>("clips");
}

// A state listed with a null clip gives the same answer as one that is not listed.
std::shared_ptr<AnimationClip> AnimatorOverride::ClipFor(std::string_view state) const {
    const auto found = clips.find(std::string(state));
    return found == clips.end() ? nullptr : found->second;
}

} // namespace Velkaro::Engine
