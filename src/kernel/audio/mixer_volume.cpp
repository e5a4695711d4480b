/*
 * Stores the mute as a preference of 0 or 1 and sends the resulting volume to the mixer. Unmuting
 * therefore returns to full volume, not to the earlier one.
 */
#include "kernel/audio/mixer_volume.h"

#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/storage/preferences.h"

#include <cmath>

namespace Velkaro::Core {

float MixerVolume::Attenuation(float volume) {
    // The added 0.001 keeps the logarithm finite at silence: volume 0 gives about -138, and 1
    // gives 0.
    return 20 * std::log(0.999f * Clamp01(volume) + 0.001f);
}

void MixerVolume::SetMuted(bool muted) {
    Preferences::SetFloat(_name, muted ? 0 : 1);
    ApplySaved();
}

void MixerVolume::Set(float volume) {
    _volume = IsMuted() ? 0 : volume;
    Audio::SetMixerParameter(_name, Attenuation(_volume));
}

float MixerVolume::Saved() const {
    return Preferences::GetFloat(_name, 1);
}

} // namespace Velkaro::Core
