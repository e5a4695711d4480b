#pragma once

#include "engine/fwd.h"

#include <string_view>

namespace Velkaro::Core {

/// A volume from 0 to 1 that the player can mute. Its name is both the mixer parameter and the preference, which only
/// the mute writes.
class MixerVolume {
public:
    explicit MixerVolume(std::string_view name) : _name(name) {}

    /// In decibels. The logarithm is the natural one: the mix was balanced with it.
    static float Attenuation(float volume);

    bool IsMuted() const { return Saved() <= 0; }
    void SetMuted(bool muted);
    float Get() const { return _volume; }
    /// Stays at 0 while muted.
    void Set(float volume);
    void ApplySaved() { Set(Saved()); }

private:
    float Saved() const;

    std::string_view _name;
    float _volume = 0;
};

} // namespace Velkaro::Core
