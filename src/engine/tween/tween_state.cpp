#include "engine/tween/tween_state.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

#include <cmath>
#include <limits>

namespace Velkaro::Engine {
namespace {

constexpr double TheEnd = std::numeric_limits<double>::infinity();
/// Durations are floats and frames add up, so an instant that is missed by less than this counts as reached.
constexpr double Tolerance = 1e-5;

bool Holds(const TweenState& sequence, const TweenState& tween) {
    return &sequence == &tween || std::ranges::any_of(sequence.items, [&](const TweenState::Item& item) {
        return item.tween && Holds(*item.tween, tween);
    });
}

} // namespace

bool TweenState::IsLive() const {
    return stage <= Stage::Running && (!owner || owner->IsAlive()) && (!target || target->IsAlive());
}

double TweenState::Length() const {
    return Laps() == Tween::Forever ? TheEnd : lapSeconds * Laps();
}

void TweenState::AdvanceTo(double time) {
    if (_advancing || !IsLive() || time + Tolerance < delay)
        return;
    // A callback may drop the last other hold on this tween.
    const std::shared_ptr<TweenState> self = shared_from_this();
    _advancing = true;
    Play(std::max(time - delay, 0.0));
    if (std::exchange(_completeWanted, false) && IsLive())
        Play(TheEnd);
    _advancing = false;
}

void TweenState::Complete() {
    // From one of its own callbacks the rest follows when that callback has returned, which keeps them in order.
    if (_advancing)
        _completeWanted = true;
    else
        AdvanceTo(TheEnd);
}

void TweenState::Kill() {
    stage = Stage::Killed;
    for (const Item& item : items)
        if (item.tween)
            item.tween->Kill();
}

void TweenState::Insert(double at, const std::shared_ptr<TweenState>& child) {
    if (!child || !child->IsLive())
        return;
    if (child->nested || Holds(*child, *this))
        throw Error("A tween can be part of only one sequence, and not of itself");
    child->nested = true;
    Place({.at = at, .tween = child}, child->delay + child->Length());
}

void TweenState::InsertCallback(double at, Action<> callback) {
    Place({.at = at, .callback = std::move(callback)}, 0);
}

void TweenState::Place(Item item, double seconds) {
    lapSeconds = std::max(lapSeconds, item.at + seconds);
    // While it plays the list must not shift; what comes late goes last.
    const auto place = _advancing ? items.end() : std::ranges::upper_bound(items, item.at, {}, &Item::at);
    items.insert(place, std::move(item));
}

void TweenState::Play(double time) {
    if (stage == Stage::Waiting) {
        stage = Stage::Running;
        Tell(started);
    }
    if (Laps() == Tween::Forever && (time == TheEnd || lapSeconds <= 0))
        loops = ToInt(_lap + 1);

    const bool ends = time + Tolerance >= Length();
    if (begin)
        PlayValue(time, ends);
    else
        PlayTimeLine(time, ends);
    if (!IsLive())
        return;
    Tell(updated);
    if (ends && IsLive()) {
        stage = Stage::Finished;
        Tell(completed);
    }
}

void TweenState::PlayValue(double time, bool ends) {
    if (!IsLive())
        return;
    _lap = ends ? Laps() - 1 : std::floor(time / lapSeconds);
    double share = ends ? 1 : time / lapSeconds - _lap;
    if (loopMode == LoopMode::Yoyo && std::fmod(_lap, 2) == 1)
        share = 1 - share;
    try {
        if (!_write)
            _write = begin();
        _write(Evaluate(ease, static_cast<float>(share), easeAmount));
    } catch (...) {
        Log::CurrentException();
        Kill();
    }
}

void TweenState::PlayTimeLine(double time, bool ends) {
    const double lastLap = ends ? Laps() - 1 : std::floor(time / lapSeconds);
    for (; _lap < lastLap; ++_lap) {
        PlayItems(TheEnd);
        if (!IsLive())
            return;
        RewindItems();
    }
    PlayItems(ends ? TheEnd : time - _lap * lapSeconds);
}

// Walks from one instant at which something happens to the next, so that however long the frame, everything comes in
// the order of the time line, also between sequences that run side by side.
void TweenState::PlayItems(double time) {
    for (double instant = -1; instant < time && IsLive();) {
        instant = std::min(NextInstantOfLap(instant), time);
        for (std::size_t i = 0; i < items.size() && IsLive(); ++i) {
            Item& item = items[i];
            if (item.at > instant + Tolerance)
                continue;
            if (item.tween)
                item.tween->AdvanceTo(instant - item.at);
            else if (!std::exchange(item.done, true))
                Guarded(Action<>(item.callback));
        }
    }
}

double TweenState::NextInstantOfLap(double after) const {
    double next = TheEnd;
    for (const Item& item : items) {
        const double at = item.tween  ? item.at + item.tween->NextInstant(after - item.at)
                          : item.done ? TheEnd
                                      : item.at;
        if (at > after + Tolerance)
            next = std::min(next, at);
    }
    return next;
}

double TweenState::NextInstant(double after) const {
    if (!IsLive())
        return TheEnd;
    if (stage == Stage::Waiting)
        return delay;
    const double lapStart = delay + _lap * lapSeconds;
    return lapStart + std::min(NextInstantOfLap(after - lapStart), lapSeconds);
}

// Start values stay as they were first read, so that each lap looks the same.
void TweenState::RewindItems() {
    for (Item& item : items) {
        item.done = false;
        if (!item.tween || item.tween->stage == Stage::Killed)
            continue;
        item.tween->stage = Stage::Waiting;
        item.tween->_lap = 0;
        item.tween->RewindItems();
    }
}

void TweenState::Tell(const Signal<>& signal) const {
    signal.ForEach([this](const Action<>& callback) {
        if (stage != Stage::Killed)
            Guarded(callback);
    });
}

} // namespace Velkaro::Engine
