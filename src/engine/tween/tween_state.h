#pragma once

#include "engine/core/signal.h"
#include "engine/tween/tween.h"

#include <string>

namespace Velkaro::Engine {

/// What a `Tween` names: one changing value, or a sequence's time line. Only the tween code itself includes this.
struct TweenState : std::enable_shared_from_this<TweenState> {
    /// A nested tween or a callback, at its place on the time line.
    struct Item {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        Action<> callback;
        /// For a callback.
        bool done = false;
    };

    enum class Stage { Waiting, Running, Finished, Killed };

    /// Neither over nor robbed of its target.
    bool IsLive() const;
    /// Without the delay.
    double Length() const;

    /// Plays on to that many seconds after its own start, which includes the delay. Infinity completes it.
    void AdvanceTo(double time);
    void Complete();
    void Kill();

    void Insert(double at, const std::shared_ptr<TweenState>& child);
    void InsertCallback(double at, Action<> callback);

    Closure<Tweens::Writer()> begin;
    /// In the order of their times, and then of their coming.
    std::vector<Item> items;
    double lapSeconds = 0;
    double lastAppendedAt = 0;

    Ease ease = Ease::OutQuad;
    float easeAmount = DefaultOvershoot;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool paused = false;
    std::string id;
    /// What the writer writes to, and what the tween is found by: the same, unless another target was set.
    std::optional<Lifetime> owner;
    std::optional<Lifetime> target;
    Signal<> started;
    Signal<> updated;
    Signal<> completed;

    Stage stage = Stage::Waiting;
    bool nested = false;
    /// The runner's count, for a tween that is not nested.
    double elapsed = 0;

private:
    void Play(double time);
    void PlayValue(double time, bool ends);
    void PlayTimeLine(double time, bool ends);
    void PlayItems(double time);
    /// When the next callback, start or end is due: counted from the lap's start, and from this tween's own.
    double NextInstantOfLap(double after) const;
    double NextInstant(double after) const;
    void Place(Item item, double seconds);
    void RewindItems();
    void Tell(const Signal<>& signal) const;
    int Laps() const { return loops == Tween::Forever && nested ? 1 : loops; }

    Tweens::Writer _write;
    double _lap = 0;
    bool _advancing = false;
    bool _completeWanted = false;
};

} // namespace Velkaro::Engine
