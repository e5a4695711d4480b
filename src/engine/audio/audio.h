#pragma once

#include "engine/assets/asset.h"
#include "engine/core/signal.h"

#include <string>

namespace Velkaro::Engine {

class AudioClip;

/// What a source plays through. The shared content has "audio/groups/music" and "audio/groups/effects".
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// Its own level plus its mixer parameter, as a factor.
    float Gain() const;

private:
    /// The name of the mixer parameter that attenuates this group.
    std::string _parameter;
    float _decibels = 0;
};

namespace Audio {

/// For the host. Until it has succeeded, everything plays in silence and takes just as long.
bool OpenDevice();

/// In decibels: 0, the default, leaves a group as it is, and -80 or less silences it.
void SetMixerParameter(std::string_view name, float decibels);
float MixerParameter(std::string_view name);

/// Each clip that starts to play, heard or not.
Signal<const AudioClip&>& ClipStarted();

} // namespace Audio

} // namespace Velkaro::Engine
