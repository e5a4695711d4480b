#pragma once

#include "engine/core/closure.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Velkaro::Engine {

struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// Names a change over time. It starts by itself at the next tween update, so it can still be set up or nested after
/// it is made. Dropping the handle changes nothing; an empty or stale one is harmless. Awaitable.
/// Callbacks of one kind add up, and run in the order given.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad unless set. A sequence has no ease of its own.
    Tween SetEase(Ease ease, float amount = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all. A sequence always restarts; nested, `Forever` plays once.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Ignores the time scale. A nested tween follows the outermost sequence's clock.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetId(std::string_view id) const;
    /// What `Tweens::Kill` finds it by, and with whose destruction it ends quietly.
    Tween SetTarget(const Object& target) const;

    /// After the delay, before the start values are read.
    Tween OnStart(Action<> callback) const;
    /// After each step.
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;

    /// Until it completes or is killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// With all loops, without the delay.
    float Duration() const;

    /// Jumps to the end and runs all remaining callbacks, also if it has not started. An endless one ends its lap.
    void Complete() const;
    /// Stops where it is and runs no callback. A nested one is taken out, and the rest of its sequence plays on.
    void Kill() const;
    void Pause() const;
    void Resume() const;

    Wait operator co_await() const {
        return Until([this] { return !IsActive(); });
    }
    bool operator==(const Tween& other) const { return _state.lock() == other._state.lock(); }

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens and callbacks on one time line; `Tweens::NewSequence` makes one. A tween that is put in plays only as part of
/// it. An empty handle or callback adds nothing.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence InsertCallback(float atSeconds, Action<> callback) const;

    // As for a tween, but the chain stays a sequence.
    Sequence SetDelay(float seconds) const { return Tween::SetDelay(seconds), *this; }
    Sequence SetLoops(int count) const { return Tween::SetLoops(count), *this; }
    Sequence SetUnscaled(bool unscaled = true) const { return Tween::SetUnscaled(unscaled), *this; }
    Sequence SetId(std::string_view id) const { return Tween::SetId(id), *this; }
    Sequence SetTarget(const Object& target) const { return Tween::SetTarget(target), *this; }
    Sequence OnStart(Action<> callback) const { return Tween::OnStart(std::move(callback)), *this; }
    Sequence OnUpdate(Action<> callback) const { return Tween::OnUpdate(std::move(callback)), *this; }
    Sequence OnComplete(Action<> callback) const { return Tween::OnComplete(std::move(callback)), *this; }
};

/// A tween's target is its owner too: its functions may capture the target, and never run once that is gone.
namespace Tweens {

Sequence NewSequence();
Tween DelayedCall(float seconds, Action<> callback);

/// Writes the state for an eased progress: 0 at the start and 1 at the end, or beyond them under some eases.
using Writer = Closure<void(float progress)>;
/// What all others are made of. `begin` runs when the tween starts, reads the start values and gives the writer.
Tween Custom(const Object& target, float seconds, Closure<Writer()> begin);

/// Integers are rounded.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1)
        return to;
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(ToInt64(Round(double(from) + (double(to) - double(from)) * progress)));
    else
        return LerpUnclamped(from, to, progress);
}

/// From what `get` gives when the tween starts: `To(*this, [this] { return _zoom; }, [this](float z) { ... }, 1,
/// 0.3f)`.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Object& target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return Custom(target, seconds, [get, set, end]() -> Writer {
        return [start = T(get()), set, end](float progress) { set(Blend(start, end, progress)); };
    });
}

/// The same for a property: `Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.2f)`.
template <class Target, class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>>
Tween Property(Target& target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return To(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const T& value) { std::invoke(set, target, value); }, end, seconds);
}

/// Between two fixed values.
template <class T, class Set>
Tween Value(const Object& target, T start, std::type_identity_t<T> end, float seconds, Set set) {
    return To(
        target, [start] { return start; }, std::move(set), end, seconds);
}

Tween Move(Transform& transform, Vec3 position, float seconds);
Tween LocalMove(Transform& transform, Vec3 position, float seconds);
Tween Scale(Transform& transform, Vec3 scale, float seconds);
Tween Scale(Transform& transform, float scale, float seconds);
// By the shorter way.
Tween Rotate(Transform& transform, Quat rotation, float seconds);
Tween LocalRotate(Transform& transform, Quat rotation, float seconds);
/// Swells by `punch`, a share of the scale that it starts with, and wobbles back to that scale.
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int swings = 3);
/// Turns to face the target where it is at each step, also while it moves; a destroyed target is faced where it was
/// last seen. `verticalOnly` turns about the vertical axis alone and keeps the tilt. The newest look-at of a transform
/// is the one that turns it: the older ones run on to their ends, and their callbacks, without writing, so one started
/// every frame costs no more than one.
Tween LookAt(Transform& transform, const Transform& target, float seconds, bool verticalOnly = false);
Tween LookAt(Transform& transform, Vec3 point, float seconds, bool verticalOnly = false);
/// Moves to `position` along the straight line, hopping `jumps` times up to `height` over it, and lands exactly there.
Tween Jump(Transform& transform, Vec3 position, float height, int jumps, float seconds);

// These reach only tweens that are not nested: a sequence answers for its parts.
void Kill(const Object& target);
/// For callers that do not see the definition of `Transform`.
void Kill(const Transform& target);
void Kill(std::string_view id);
void Complete(const Object& target);
void Complete(const Transform& target);
void Complete(std::string_view id);
bool IsTweening(const Object& target);

} // namespace Tweens

} // namespace Velkaro::Engine
