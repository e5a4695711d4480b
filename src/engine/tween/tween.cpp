#include "engine/tween/tween.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_state.h"

#include <numbers>

namespace Velkaro::Engine {
namespace {

/// Owns the tweens that are not nested, and advances them, the oldest first.
class TweenRunner : public Object {
public:
    TweenRunner() { Runtime::Current().On(Phase::Tweens).Add({this, &TweenRunner::Update}); }

    std::shared_ptr<TweenState> Add() { return _tweens.emplace_back(std::make_shared<TweenState>()); }

    template <class Matches>
    std::vector<Tween> Find(Matches matches) const {
        std::vector<Tween> found;
        for (const std::shared_ptr<TweenState>& tween : _tweens)
            if (!tween->nested && tween->IsLive() && matches(*tween))
                found.emplace_back(tween);
        return found;
    }

private:
    void Update() {
        // Those that callbacks make in here wait for the next update.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            TweenState& tween = *_tweens[i];
            if (tween.nested || tween.paused)
                continue;
            tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
            tween.AdvanceTo(tween.elapsed);
        }
        // What a callback has captured may make or kill tweens as it is freed, so that waits until the list is whole.
        std::vector<std::shared_ptr<TweenState>> over;
        for (std::shared_ptr<TweenState>& tween : _tweens)
            if (tween->nested || !tween->IsLive())
                over.push_back(std::move(tween));
        std::erase(_tweens, nullptr);
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

/// Negative and NaN spans are none.
double Span(float seconds) {
    return seconds > 0 ? seconds : 0;
}

template <class Edit>
void IfActive(const std::weak_ptr<TweenState>& handle, Edit edit) {
    if (const std::shared_ptr<TweenState> state = handle.lock(); state && state->IsLive())
        edit(*state);
}

std::vector<Tween> WithTarget(const Object& target) {
    if (!Runtime::Exists())
        return {};
    return Runtime::Get<TweenRunner>().Find(
        [&](const TweenState& tween) { return tween.target == target.GetLifetime(); });
}

std::vector<Tween> WithId(std::string_view id) {
    return Runtime::Get<TweenRunner>().Find([&](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

} // namespace

Tween Tween::SetEase(Ease ease, float amount) const {
    IfActive(_state, [&](TweenState& state) {
        state.ease = ease;
        state.easeAmount = amount;
    });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    IfActive(_state, [&](TweenState& state) { state.delay = Span(seconds); });
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    IfActive(_state, [&](TweenState& state) {
        state.loops = count < 0 ? Forever : std::max(count, 1);
        state.loopMode = mode;
    });
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    IfActive(_state, [&](TweenState& state) { state.unscaled = unscaled; });
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    IfActive(_state, [&](TweenState& state) { state.id = id; });
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    IfActive(_state, [&](TweenState& state) { state.target = target.GetLifetime(); });
    return *this;
}

Tween Tween::OnStart(Action<> callback) const {
    IfActive(_state, [&](TweenState& state) { state.started.Add(std::move(callback)); });
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    IfActive(_state, [&](TweenState& state) { state.updated.Add(std::move(callback)); });
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    IfActive(_state, [&](TweenState& state) { state.completed.Add(std::move(callback)); });
    return *this;
}

bool Tween::IsActive() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    return state && state->IsLive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state.lock()->paused;
}

float Tween::Duration() const {
    return IsActive() ? static_cast<float>(_state.lock()->Length()) : 0;
}

void Tween::Complete() const {
    IfActive(_state, [](TweenState& state) { state.Complete(); });
}

void Tween::Kill() const {
    IfActive(_state, [](TweenState& state) { state.Kill(); });
}

void Tween::Pause() const {
    IfActive(_state, [](TweenState& state) { state.paused = true; });
}

void Tween::Resume() const {
    IfActive(_state, [](TweenState& state) { state.paused = false; });
}

Sequence Sequence::Append(const Tween& tween) const {
    IfActive(_state, [&](TweenState& state) {
        state.lastAppendedAt = state.lapSeconds;
        state.Insert(state.lapSeconds, tween._state.lock());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    IfActive(_state, [&](TweenState& state) {
        state.lastAppendedAt = state.lapSeconds;
        state.lapSeconds += Span(seconds);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
    IfActive(_state, [&](TweenState& state) {
        state.lastAppendedAt = state.lapSeconds;
        state.InsertCallback(state.lapSeconds, std::move(callback));
    });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    IfActive(_state, [&](TweenState& state) { state.Insert(state.lastAppendedAt, tween._state.lock()); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    IfActive(_state, [&](TweenState& state) { state.Insert(Span(atSeconds), tween._state.lock()); });
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action<> callback) const {
    IfActive(_state, [&](TweenState& state) { state.InsertCallback(Span(atSeconds), std::move(callback)); });
    return *this;
}

namespace Tweens {

Sequence NewSequence() {
    return Sequence(Runtime::Get<TweenRunner>().Add());
}

Tween DelayedCall(float seconds, Action<> callback) {
    return NewSequence().AppendInterval(seconds).AppendCallback(std::move(callback));
}

Tween Custom(const Object& target, float seconds, std::function<Writer()> begin) {
    const std::shared_ptr<TweenState> state = Runtime::Get<TweenRunner>().Add();
    state->begin = std::move(begin);
    state->lapSeconds = Span(seconds);
    state->target = state->owner = target.GetLifetime();
    return Tween(state);
}

Tween Move(Transform& transform, Vec3 position, float seconds) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween LocalMove(Transform& transform, Vec3 position, float seconds) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Scale(Transform& transform, Vec3 scale, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Scale(Transform& transform, float scale, float seconds) {
    return Scale(transform, Vec3(scale), seconds);
}

Tween Rotate(Transform& transform, Quat rotation, float seconds) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
}

Tween LocalRotate(Transform& transform, Quat rotation, float seconds) {
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int swings) {
    const auto begin = [&transform, punch, swings]() -> Writer {
        return [&transform, punch, swings, rest = transform.LocalScale()](float progress) {
            const float swing = std::sin(progress * static_cast<float>(swings) * std::numbers::pi_v<float>);
            transform.SetLocalScale(rest * (1.0f + punch * swing * (1 - progress)));
        };
    };
    return Custom(transform, seconds, begin).SetEase(Ease::Linear);
}

void Kill(const Object& target) {
    std::ranges::for_each(WithTarget(target), &Tween::Kill);
}

void Kill(std::string_view id) {
    std::ranges::for_each(WithId(id), &Tween::Kill);
}

void Complete(const Object& target) {
    std::ranges::for_each(WithTarget(target), &Tween::Complete);
}

void Complete(std::string_view id) {
    std::ranges::for_each(WithId(id), &Tween::Complete);
}

bool IsTweening(const Object& target) {
    return !WithTarget(target).empty();
}

} // namespace Tweens

} // namespace Velkaro::Engine
