#pragma once

#include "engine/audio/score.h"

#include <atomic>
#include <cstdint>
#include <stop_token>
#include <thread>

namespace Velkaro::Engine {

inline constexpr int SampleRate = 44100;

struct StereoSample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

/// The same score always gives the same samples; none when it is asked to stop.
std::vector<StereoSample> Synthesize(const Score& score, const std::stop_token& stop = {});

/// A score, and in time its samples.
class ClipSamples {
public:
    explicit ClipSamples(Score score) : _score(std::move(score)) {}

    const Score& GetScore() const { return _score; }
    /// Starts making the samples on a thread of their own, unless that has been done.
    void Prepare();
    /// Null until they are made. Any thread may ask.
    const std::vector<StereoSample>* Ready() const { return _ready ? &_samples : nullptr; }

private:
    Score _score;
    std::vector<StereoSample> _samples;
    std::atomic<bool> _ready = false;
    std::jthread _worker;
};

} // namespace Velkaro::Engine
