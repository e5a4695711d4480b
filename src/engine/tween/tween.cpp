/*
 * Makes, advances and ends changes over time. The functions in `Tweens` add a `TweenState` to the
 * `TweenRunner`, which owns and steps it once per update, while handles hold it weakly and do
 * nothing once it is over. Property tweens, jumps and look-ats all go through `Custom`: its
 * `begin` reads the start values when the tween starts and returns the writer that applies each
 * progress. A sequence is a state that others are inserted into; the runner then skips those and
 * drops its share of them.
 */
#include "engine/tween/tween.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_state.h"

#include <numbers>
#include <unordered_map>

namespace Velkaro::Engine {
namespace {

/// Owns the tweens that are not nested, and advances them, the oldest first.
class TweenRunner : public Object {
public:
    // `Update` is private and runs only through this subscription.
    TweenRunner() { Runtime::Current().On(Phase::Tweens).Add({this, &TweenRunner::Update}); }

    std::shared_ptr<TweenState> Add() {
        // Adding at the end keeps the list in order of age, and puts a tween made during an update
        // beyond the count that is being walked.
        return _tweens.emplace_back(std::allocate_shared<TweenState>(Slabs::Allocator<TweenState>()));
    }

    template <class Matches>
    std::vector<Tween> Find(Matches matches) const {
        // Callers get handles rather than a walk over the list, because completing a tween runs
        // callbacks, and those may add to the list. Tweens that are over stay listed until an
        // update sweeps them out, hence the test for live ones.
        std::vector<Tween> found;
        for (const std::shared_ptr<TweenState>& tween : _tweens)
            if (!tween->nested && tween->IsLive() && matches(*tween))
                found.emplace_back(tween);
        return found;
    }

    /// Without gathering them first: a kill runs no callback, so the list stays as it is.
    template <class Matches>
    void KillAll(Matches matches) const {
        for (const std::shared_ptr<TweenState>& tween : _tweens)
            if (!tween->nested && tween->IsLive() && matches(*tween))
                tween->Kill();
    }

    template <class Matches>
    bool Any(Matches matches) const {
        return std::ranges::any_of(_tweens, [&](const std::shared_ptr<TweenState>& tween) {
            return !tween->nested && tween->IsLive() && matches(*tween);
        });
    }

private:
    void Update() {
        // Those that callbacks make in here wait for the next update.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // Refers to the state itself, not to its slot: a callback that adds a tween can move
            // the slots to new memory.
            TweenState& tween = *_tweens[i];
            // A paused tween gathers no time, so it resumes where it stopped.
            if (tween.nested || tween.paused)
                continue;
            tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
            // Takes the total time since the tween was added, not the last step.
            tween.AdvanceTo(tween.elapsed);
        }
        // What a callback has captured may make or kill tweens as it is freed, so that waits until the list is whole.
        // The list of those that are over keeps its room from one update to the next.
        std::vector<std::shared_ptr<TweenState>> over = std::move(_over);
        // Moving a pointer out leaves null in its slot; the erase below then closes the gaps
        // without changing the order of the rest.
        for (std::shared_ptr<TweenState>& tween : _tweens)
            if (tween->nested || !tween->IsLive())
                over.push_back(std::move(tween));
        std::erase(_tweens, nullptr);
        over.clear();
        _over = std::move(over);
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
    std::vector<std::shared_ptr<TweenState>> _over;
};

/// Which look-at of each transform is the newest. A claim lasts as long as the look-ats that hold it.
class LookAtClaims : public Object {
public:
    using Claim = std::shared_ptr<std::uint64_t>;

    Claim Of(const Transform& transform) {
        // The map holds claims weakly, so it keeps none alive. All look-ats of one transform that
        // overlap share one number.
        std::weak_ptr<std::uint64_t>& slot = _claims[&transform];
        Claim claim = slot.lock();
        if (!claim) {
            slot = claim = std::allocate_shared<std::uint64_t>(Slabs::Allocator<std::uint64_t>(), 0);
            // Transforms come and go; the slots of those without a look-at go once they outnumber the rest.
            if (_claims.size() > 2 * _sweptAt) {
                std::erase_if(_claims, [](const auto& entry) { return entry.second.expired(); });
                // The floor of 16 spares small maps: the first sweep comes at 33 entries, and if
                // 20 survive it, the next comes at 41. The claim just made survives, since `claim`
                // still holds it.
                _sweptAt = std::max<std::size_t>(_claims.size(), 16);
            }
        }
        return claim;
    }

    // Tickets start at 1, so the 0 in a fresh claim belongs to no look-at.
    std::uint64_t NextTicket() { return ++_tickets; }

private:
    std::unordered_map<const Transform*, std::weak_ptr<std::uint64_t>> _claims;
    std::size_t _sweptAt = 16;
    std::uint64_t _tickets = 0;
};

/// Where a look-at wants to face, keeping the tilt that it starts with when it turns about the vertical axis only.
Quat FacingRotation(const Quat& start, Vec3 direction, bool verticalOnly) {
    if (verticalOnly)
        direction.y = 0;
    // Without a direction there is nothing to face, for instance when the target is straight
    // overhead and only the vertical axis may turn.
    if (Normalized(direction) == Vec3(0))
        return start;
    if (!verticalOnly)
        return LookRotation(direction);
    const Vec3 tilt = ToEuler(start);
    // Takes just the turn about y from the look rotation; x and z stay as they were at the start.
    return FromEuler({tilt.x, ToEuler(LookRotation(direction)).y, tilt.z});
}

/// Where a look-at faces at each step: a transform where it is, or where it was last seen, or a fixed point.
struct Aim {
    Ref<const Transform> target;
    Vec3 last;

    // Records the position as it goes, which is why the writer that holds an aim is `mutable`.
    Vec3 Point() {
        if (target)
            last = target->Position();
        return last;
    }
};

Tween LookAtPoint(Transform& transform, Aim aim, float seconds, bool verticalOnly) {
    LookAtClaims& claims = Runtime::Get<LookAtClaims>();
    // The ticket is drawn when the look-at is made, but enters the claim when it starts, so an
    // older look-at keeps turning the transform until then. With tickets 7 and 8, the claim reads
    // 8 once the second starts, and the first one's writer returns without writing.
    const auto begin = [&transform, claim = claims.Of(transform), ticket = claims.NextTicket(), aim,
                        verticalOnly]() -> Tweens::Writer {
        *claim = ticket;
        return [&transform, claim, ticket, aim, verticalOnly, start = transform.Rotation()](float progress) mutable {
            if (*claim != ticket)
                return;
            // The end is worked out anew at each step while the start stays fixed, so progress 1
            // faces the target where it is by then.
            const Quat end = FacingRotation(start, aim.Point() - transform.Position(), verticalOnly);
            transform.SetRotation(Tweens::Blend(start, end, progress));
        };
    };
    return Tweens::Custom(transform, seconds, begin);
}

/// Negative and NaN spans are none.
double Span(float seconds) {
    // NaN fails every comparison and so ends up at 0; testing for `seconds < 0` instead would let
    // it through.
    return seconds > 0 ? seconds : 0;
}

// The locked pointer keeps the state alive for the whole edit, even if a callback that the edit
// runs lets go of everything else. An empty handle or a finished tween skips the edit.
template <class Edit>
void IfActive(const std::weak_ptr<TweenState>& handle, Edit edit) {
    if (const std::shared_ptr<TweenState> state = handle.lock(); state && state->IsLive())
        edit(*state);
}

std::vector<Tween> WithTarget(const Object& target) {
    // Without a runtime there is no runner to ask, and so nothing to find.
    if (!Runtime::Exists())
        return {};
    return Runtime::Get<TweenRunner>().Find(
        [&](const TweenState& tween) { return tween.target == target.GetLifetime(); });
}

std::vector<Tween> WithId(std::string_view id) {
    // An empty id finds nothing, rather than every tween whose own id is empty.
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
        // Any negative count becomes `Forever`, and 0 becomes 1, as a tween plays at least once.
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
    // Changes what the tween is found by; the `owner` that `Custom` set stays the same.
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
    // 0 for an empty handle or a tween that is over.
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
        // Noted before the insert, which may move the end of the lap, so that a following `Join`
        // starts together with this tween.
        state.lastAppendedAt = state.lapSeconds;
        state.Insert(state.lapSeconds, tween._state.lock());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    IfActive(_state, [&](TweenState& state) {
        // A `Join` after an interval starts with the interval, not behind it: at 1 second, if 0.5
        // seconds are appended to a lap of 1.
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
    // Leaves `lastAppendedAt` alone, so several joins in a row all start at the same moment.
    IfActive(_state, [&](TweenState& state) { state.Insert(state.lastAppendedAt, tween._state.lock()); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    // Does not count as appending: a later `Join` still goes by the last append. A negative time
    // becomes 0.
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
    // A sequence of a pause and a callback. It is given no target, so `Kill` and `Complete` by
    // object miss it unless `SetTarget` is called.
    return NewSequence().AppendInterval(seconds).AppendCallback(std::move(callback));
}

Tween Custom(const Object& target, float seconds, Closure<Writer()> begin) {
    const std::shared_ptr<TweenState> state = Runtime::Get<TweenRunner>().Add();
    state->begin = std::move(begin);
    state->lapSeconds = Span(seconds);
    // The writers capture their target by plain reference and depend on the owner's lifetime to
    // keep them from running after it.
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
            // A sine that fades out linearly. With 3 swings and a punch of 0.3, progress 1/6 gives
            // a full swing times 5/6, a scale of 1.25 times the rest; at 1 the fade is 0 and the
            // rest scale is back.
            const float swing = std::sin(progress * static_cast<float>(swings) * std::numbers::pi_v<float>);
            transform.SetLocalScale(rest * (1.0f + punch * swing * (1 - progress)));
        };
    };
    // Linear spaces the swings evenly; the default out-quad would rush the first ones and stretch
    // the last.
    return Custom(transform, seconds, begin).SetEase(Ease::Linear);
}

Tween LookAt(Transform& transform, const Transform& target, float seconds, bool verticalOnly) {
    // Passing the position along gives the aim a point to face even if the target is gone before
    // the first step.
    return LookAtPoint(transform, {&target, target.Position()}, seconds, verticalOnly);
}

Tween LookAt(Transform& transform, Vec3 point, float seconds, bool verticalOnly) {
    return LookAtPoint(transform, {nullptr, point}, seconds, verticalOnly);
}

Tween Jump(Transform& transform, Vec3 position, float height, int jumps, float seconds) {
    const float hops = static_cast<float>(std::max(jumps, 1));
    const auto begin = [&transform, position, height, hops]() -> Writer {
        return [&transform, position, height, hops, start = transform.Position()](float progress) {
            Vec3 at = Blend(start, position, progress);
            if (progress != 1) {
                // `hop` runs from 0 to 1 within each hop, and 4 * hop * (1 - hop) peaks at 1 in
                // its middle. With 2 jumps, progress 0.25 is at full height and 0.5 is back on the
                // line.
                const float hop = progress * hops - std::floor(progress * hops);
                at.y += height * 4 * hop * (1 - hop);
            }
            transform.SetPosition(at);
        };
    };
    return Custom(transform, seconds, begin);
}

void Kill(const Object& target) {
    if (Runtime::Exists())
        Runtime::Get<TweenRunner>().KillAll(
            [lifetime = target.GetLifetime()](const TweenState& tween) { return tween.target == lifetime; });
}

void Kill(const Transform& target) {
    // The cast picks the overload for objects; without it this function would call itself.
    Kill(static_cast<const Object&>(target));
}

void Kill(std::string_view id) {
    Runtime::Get<TweenRunner>().KillAll([&](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

void Complete(const Object& target) {
    // Works on gathered handles, and each checks again that its tween is live, since a callback of
    // an earlier one may have ended it.
    std::ranges::for_each(WithTarget(target), &Tween::Complete);
}

void Complete(const Transform& target) {
    Complete(static_cast<const Object&>(target));
}

void Complete(std::string_view id) {
    std::ranges::for_each(WithId(id), &Tween::Complete);
}

bool IsTweening(const Object& target) {
    // Paused tweens count as well; nested ones do not.
    return Runtime::Exists() &&
           Runtime::Get<TweenRunner>().Any(
               [lifetime = target.GetLifetime()](const TweenState& tween) { return tween.target == lifetime; });
}

} // namespace Tweens

} // namespace Velkaro::Engine
