#pragma once

#include "engine/assets/asset.h"

#include <memory>

namespace Velkaro::Engine {

class ClipSamples;

/// A sound or a piece of music, synthesised from its score (docs/content/sound.md). Loading only reads the score: the
/// samples are made on a worker thread, and only when there is a device to hear them on.
class AudioClip : public Asset {
public:
    /// In seconds, at pitch 1.
    float Length() const;
    /// Null for a clip that was never loaded.
    const std::shared_ptr<ClipSamples>& Samples() const { return _samples; }

    void Load(const std::string& bytes, const std::string& file) override;

private:
    std::shared_ptr<ClipSamples> _samples;
};

} // namespace Velkaro::Engine
