/*
 * Gives static access to the running `AudioMixer` and works out the gain of a mixer group. A group
 * adds its own decibels to a named parameter that `SetMixerParameter` can change at any time.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {
namespace {

constexpr float Silence = -80;
constexpr float Loudest = 20;

} // namespace

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field<&AudioMixerGroup::_parameter>("parameter");
    type.Field<&AudioMixerGroup::_decibels>("decibels");
}

float AudioMixerGroup::Gain() const {
    // Decibels add where gains would multiply: -14 and -6 make -20, a gain of 0.1. At -80 or less
    // the gain is exactly 0, and above 20 it stays at 10.
    const float decibels = _decibels + Audio::MixerParameter(_parameter);
    return decibels > Silence ? std::pow(10.0f, std::min(decibels, Loudest) / 20) : 0;
}

bool Audio::OpenDevice() {
    return Runtime::Get<AudioMixer>().OpenDevice();
}

void Audio::SetMixerParameter(std::string_view name, float decibels) {
    Runtime::Get<AudioMixer>().parameters[std::string(name)] = decibels;
}

float Audio::MixerParameter(std::string_view name) {
    const auto& parameters = Runtime::Get<AudioMixer>().parameters;
    const auto found = parameters.find(name);
    // A parameter that was never set leaves the group's own level as it is.
    return found == parameters.end() ? 0 : found->second;
}

Signal<const AudioClip&>& Audio::ClipStarted() {
    return Runtime::Get<AudioMixer>().clipStarted;
}

} // namespace Velkaro::Engine
