/*
 * Moves animated components on once per frame. AnimationRunner holds a list of those enabled and
 * calls Advance on each: AnimationPlayer plays one clip, while Animator runs the states of a
 * controller, each with a playback of its own. Parameters and Play only store what is wanted; the
 * next Advance enters a requested or first state, takes at most one transition, plays on and tells
 * the state's behaviours. Those hooks may reset the animator, so its state is checked again after
 * calls that can run them. Values, behaviours and playbacks are built on first use.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_playback.h"
#include "engine/core/log.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/reader.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

/// Advances whatever is animated, in the order it was enabled.
class AnimationRunner : public Object {
public:
    AnimationRunner() { Runtime::Current().On(Phase::Animators).Add({this, &AnimationRunner::Update}); }

    // The flag stays set until a sweep, so a component disabled and enabled again within a frame
    // keeps its one entry and its place in the order.
    void Add(Animated& animated) {
        if (!std::exchange(animated._listed, true))
            _animated.push_back(&animated);
    }

    /// One on the list stopped, so the next update sweeps the list.
    void Leave() { _anyLeft = true; }

private:
    void Update() {
        // By index, as the list may grow: what is enabled in here gets its first pose before it is drawn.
        for (std::size_t i = 0; i < _animated.size(); ++i) {
            // Advance can make the list grow and move its entries, so the pointer is taken out of
            // the list first.
            if (Animated* animated = _animated[i].Get(); animated && animated->IsActiveAndEnabled())
                Guarded([animated] { animated->Advance(); });
            else
                _anyLeft = true;
        }
        // Mostly nobody has left, and a sweep would visit every one of them again.
        if (std::exchange(_anyLeft, false))
            std::erase_if(_animated, [](const Ref<Animated>& animated) {
                // The assignment is intended: it clears the flag of an entry about to go, so that
                // a later OnEnable can list it again.
                return !animated || !(animated->_listed = animated->IsActiveAndEnabled());
            });
    }

    std::vector<Ref<Animated>> _animated;
    bool _anyLeft = false;
};

namespace {

float FrameStep(bool unscaled) {
    return unscaled ? Time::UnscaledDelta() : Time::Delta();
}

// Above and Below are strict: a value equal to the threshold satisfies neither.
bool Holds(const AnimatorController::Condition& condition, float value) {
    using enum AnimatorController::Condition::Test;
    switch (condition.test) {
    case Set: return value != 0;
    case Clear: return value == 0;
    case Above: return value > condition.threshold;
    case Below: return value < condition.threshold;
    }
    return false;
}

} // namespace

void Animated::OnEnable() {
    Runtime::Get<AnimationRunner>().Add(*this);
}

void Animated::OnDisable() {
    if (_listed)
        Runtime::Get<AnimationRunner>().Leave();
}

void Animator::Describe(Type<Animator>& type) {
    type.Field<&Animator::_controller>("controller");
    type.Field<&Animator::_speed>("speed");
    type.Field<&Animator::_unscaled>("unscaled");
    type.Field<&Animator::_override>("override");
    type.Operation<&Animator::SetTrigger>("SetTrigger");
}

Animator::Animator() = default;
Animator::~Animator() = default;

// All kinds of parameter share one list of floats, where a bool or trigger is 1 or 0.
void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* stored = FindValue(name))
        *stored = value;
}

// An unknown name logs a warning and reads as 0; HasParameter asks without the warning.
float Animator::GetFloat(std::string_view name) const {
    const float* stored = FindValue(name);
    return stored ? *stored : 0;
}

// Stays set until a transition that has it as a condition is taken, or until it is reset.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name);
}

// The state changes on the next Advance, so of several calls before it the last wins. An unknown
// name leaves an earlier request in place.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (const std::optional<int> index = _controller ? _controller->FindState(state) : std::nullopt)
        _request = {*index, normalizedTime};
    else
        Log::Warning("The animator of {} has no state \"{}\"", Owner().Path(), state);
}

// Shows the start of state 0 at once but leaves no state entered. The next Advance therefore
// enters one in full, hooks included.
void Animator::Rebind() {
    Reset();
    if (!_controller)
        return;
    PlaybackOf(0).Seek(0);
    PlaybackOf(0).ApplyPose();
}

std::string_view Animator::StateName() const {
    return _controller ? std::string_view(_controller->StateName(_state.value_or(0))) : std::string_view();
}

float Animator::NormalizedTime() const {
    // A state that is set has its playback: Enter creates it first, and ApplyOverride makes a new
    // one for the state being played.
    return _state ? _playbacks[*_state]->NormalizedPosition() : 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    return _controller ? InfoOf(_state.value_or(0)) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::InfoOf(int state) const {
    const AnimatorController::State& setup = _controller->StateAt(state);
    const std::shared_ptr<AnimationClip> clip = ClipOf(state);
    // The list may still be empty, or lack this state's playback, when a state is asked about that
    // has not been played.
    const bool playing = _state == state && state < std::ssize(_playbacks) && _playbacks[state];
    return {.name = _controller->StateName(state),
            .index = state,
            .normalizedTime = playing ? _playbacks[state]->NormalizedPosition() : 0,
            .length = clip ? clip->Length() : 0,
            .speed = setup.speed * SpeedFactor(state),
            .loops = clip && clip->Loops()};
}

std::shared_ptr<AnimationClip> Animator::ClipOf(int state) const {
    std::shared_ptr<AnimationClip> clip = _override ? _override->ClipFor(_controller->StateName(state)) : nullptr;
    return clip ? clip : _controller->StateAt(state).clip;
}

// Swaps the clips while keeping the state and its relative position: halfway through a clip of 2
// seconds becomes 1.5 seconds into one of 3.
void Animator::ApplyOverride(std::shared_ptr<AnimatorOverride> clips) {
    _override = std::move(clips);
    if (!_controller)
        return;
    if (_override)
        for (const auto& [state, clip] : _override->clips)
            if (!_controller->FindState(state))
                Log::Warning("The animator of {} has no state \"{}\" to override", Owner().Path(), state);
    // Must be read before the playbacks are moved away below.
    const std::optional<float> played = _state ? std::optional(NormalizedTime()) : std::nullopt;
    for (std::unique_ptr<ClipPlayback>& playback : _playbacks)
        if (playback)
            _replaced.push_back(std::move(playback));
    _playbacks.clear();
    // It pointed at a playback that has just been moved out of the list.
    _current = nullptr;
    if (played) {
        ClipPlayback& playback = PlaybackOf(*_state);
        playback.Seek(*played * playback.Length());
    }
}

// The pointers are borrowed: the animator's lists keep the behaviours alive.
std::vector<StateBehaviour*> Animator::OwnBehaviours() {
    std::vector<StateBehaviour*> all;
    for (int state = 0; _controller && state < _controller->StateCount(); ++state)
        for (const std::shared_ptr<StateBehaviour>& behaviour : BehavioursOf(state))
            all.push_back(behaviour.get());
    return all;
}

std::vector<std::shared_ptr<StateBehaviour>>& Animator::BehavioursOf(int state) {
    // A differing count means that the lists are not built for this controller; all states are
    // then filled at once.
    if (std::ssize(_behaviours) != _controller->StateCount()) {
        _behaviours.resize(_controller->StateCount());
        for (int i = 0; i < _controller->StateCount(); ++i)
            CopyValue(_behaviours[i], _controller->StateAt(i).behaviours, Copier());
        _anyBehaviours = std::ranges::any_of(_behaviours, [](const auto& list) { return !list.empty(); });
    }
    return _behaviours[state];
}

void Animator::Tell(int state, StateHook hook) {
    // _anyBehaviours says something only once the lists are built, hence the comparison of sizes.
    // It spares animators without behaviours the work below.
    if ((!_anyBehaviours && std::ssize(_behaviours) == _controller->StateCount()) || BehavioursOf(state).empty())
        return;
    const AnimatorStateInfo info = InfoOf(state);
    // A hook may change the list, as a behaviour may disable and enable its animator.
    const std::vector<std::shared_ptr<StateBehaviour>> behaviours = BehavioursOf(state);
    for (const std::shared_ptr<StateBehaviour>& behaviour : behaviours) {
        // An earlier hook has reset the animator, so the remaining behaviours are not told.
        if (!_state)
            return;
        Guarded([&] { ((*behaviour).*hook)(*this, info); });
    }
}

void Animator::Advance() {
    // No playback is running at this point, so those replaced since the last frame can go.
    _replaced.clear();
    if (!_controller)
        return;
    if (_request || !_state) {
        // The request is taken out before the state is entered, so a Play called from a hook is
        // kept for the next frame. Without a request, state 0 starts from its beginning.
        const Request request = std::exchange(_request, std::nullopt).value_or(Request{0, 0});
        Enter(request.state, request.normalizedTime, 0);
    }
    // A behaviour may have disabled this animator, here and in the transition.
    if (_state)
        TakeTransition();
    if (!_state)
        return;

    // Read after the transition, so a state just entered already moves on in this frame.
    const AnimatorController::State& state = _controller->StateAt(*_state);
    // The factors multiply: a step of 0.02 at speed 1, state speed 2 and parameter 0.5 stays 0.02.
    Current().Advance(FrameStep(_unscaled) * _speed * state.speed * SpeedFactor(*_state));
    if (_state)
        Tell(*_state, &StateBehaviour::OnStateUpdate);
}

// Rewinds the state being played without telling its behaviours of an exit. The emptied values are
// filled again with the initial ones on their next use, so whatever was set before is lost.
void Animator::Reset() {
    if (_state)
        PlaybackOf(*_state).Seek(0);
    _state.reset();
    _request.reset();
    _values.clear();
}

// The pointer leads into the list of values and holds only until Reset empties it.
float* Animator::FindValue(std::string_view name) const {
    if (const std::optional<int> index = _controller ? _controller->FindParameter(name) : std::nullopt)
        return &Values()[*index];
    Log::Warning("The animator of {} has no parameter \"{}\"", Owner().Path(), name);
    return nullptr;
}

float Animator::SpeedFactor(int state) const {
    const std::optional<int> parameter = _controller->StateAt(state).speedIndex;
    return parameter ? Values()[*parameter] : 1;
}

// Needs a controller, which callers check. An empty list means not filled yet.
std::vector<float>& Animator::Values() const {
    if (_values.empty())
        for (const AnimatorController::Parameter& parameter : _controller->Parameters())
            _values.push_back(parameter.initial);
    return _values;
}

// Playbacks are allocated singly, so a reference to one survives the creation of others; only
// shortening or clearing the list ends it.
ClipPlayback& Animator::PlaybackOf(int state) {
    if (std::ssize(_playbacks) != _controller->StateCount()) {
        _playbacks.resize(_controller->StateCount());
        _current = nullptr;
    }
    if (!_playbacks[state])
        _playbacks[state] = std::make_unique<ClipPlayback>(ClipOf(state), Owner());
    return *_playbacks[state];
}

// Requires a state to be set.
ClipPlayback& Animator::Current() {
    // A playback lasts until the list is cleared or shortened, which forgets what was found here.
    if (!_current || _currentState != *_state) {
        _current = &PlaybackOf(*_state);
        _currentState = *_state;
    }
    return *_current;
}

void Animator::TakeTransition() {
    using Condition = AnimatorController::Condition;
    using Transition = AnimatorController::Transition;

    std::vector<float>& values = Values();
    const auto isTrigger = [this](const Condition& condition) {
        return _controller->Parameters()[condition.parameter].kind == AnimatorController::Kind::Trigger;
    };
    // Nothing plays on while the transitions are tried.
    const float played = Current().NormalizedPosition();
    const auto isDue = [&](const Transition& transition) {
        // Only a trigger starts a state over; a bool would do so on every frame.
        if (transition.destination == *_state && !transition.exitTime && !transition.triggered)
            return false;
        // The exit time is compared with the normalized position, and a missing one counts as 0. A
        // transition without conditions is thus due as soon as its exit time is reached.
        return played >= transition.exitTime.value_or(0) &&
               std::ranges::all_of(transition.conditions, [&](const Condition& condition) {
                   return Holds(condition, values[condition.parameter]);
               });
    };

    // Transitions from any state come before the state's own, and within each list the first one
    // due wins.
    for (const auto* transitions : {&_controller->AnyStateTransitions(), &_controller->StateAt(*_state).transitions}) {
        const auto due = std::ranges::find_if(*transitions, isDue);
        if (due == transitions->end())
            continue;
        // Only the triggers of the transition taken are used up. They are cleared before Enter, so
        // a hook that sets one again does not lose it.
        for (const Condition& condition : due->conditions)
            if (isTrigger(condition))
                values[condition.parameter] = 0;
        return Enter(due->destination, 0, due->blend);
    }
}

// The exit hooks run while the old state is still current, the enter hooks once the new one is set
// and its pose applied. An exit hook that resets the animator calls the change off.
void Animator::Enter(int state, float normalizedTime, float blendSeconds) {
    const std::optional<int> previous = _state;
    if (previous) {
        Tell(*previous, &StateBehaviour::OnStateExit);
        if (!_state)
            return;
    }

    ClipPlayback& playback = PlaybackOf(state);
    _state = state;
    playback.Seek(normalizedTime * playback.Length());
    // Where a state starts over, both playbacks are the same object, already moved to its new
    // position.
    if (previous)
        playback.BlendFrom(PlaybackOf(*previous), blendSeconds);
    playback.ApplyPose();
    Tell(state, &StateBehaviour::OnStateEnter);
}

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Field<&AnimationPlayer::_clip>("clip");
    type.Field<&AnimationPlayer::_playOnEnable>("playOnEnable");
    type.Field<&AnimationPlayer::_speed>("speed");
    type.Field<&AnimationPlayer::_unscaled>("unscaled");
    type.Operation<&AnimationPlayer::Play>("Play");
    type.Operation<&AnimationPlayer::Stop>("Stop");
}

AnimationPlayer::AnimationPlayer() = default;
AnimationPlayer::~AnimationPlayer() = default;

// Starts over only after the clip has ended; otherwise it goes on from the present position.
// Without a playback yet, the next Advance creates one.
void AnimationPlayer::Play() {
    if (_playback && _playback->HasEnded())
        _playback->Seek(0);
    _playing = true;
}

void AnimationPlayer::Stop() {
    _playing = false;
    if (_playback)
        _playback->Seek(0);
}

float AnimationPlayer::PlaybackTime() const {
    return _playback ? static_cast<float>(_playback->Position()) : 0;
}

// Creates the playback if need be, but does not start it.
void AnimationPlayer::SetPlaybackTime(float seconds) {
    Playback().Seek(seconds);
}

void AnimationPlayer::OnEnable() {
    Animated::OnEnable();
    if (_playOnEnable)
        Play();
}

void AnimationPlayer::Advance() {
    // A stopped player stays on the runner's list as long as it is enabled, and does nothing
    // there.
    if (!_playing)
        return;
    Playback().Advance(FrameStep(_unscaled) * _speed);
    // Ending only stops the player. The position stays at the end until Play or Stop rewinds it.
    if (Playback().HasEnded())
        _playing = false;
}

ClipPlayback& AnimationPlayer::Playback() {
    if (!_playback)
        _playback = std::make_unique<ClipPlayback>(_clip, Owner());
    return *_playback;
}

} // namespace Velkaro::Engine
