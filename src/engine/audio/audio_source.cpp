/*
 * Turns calls on a source into voices of the mixer. The source keeps a weak pointer to its clip's
 * voice alone; one-shots are reached only through the mixer. While no clip voice is under way,
 * _startTime holds the position, which Play hands over and resets to 0. Pausing just sets a flag
 * that the mixer reads when it steers the voices.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {
namespace {

// The mixer may hold on to a voice that has ended until the device is done with it, so a live
// pointer alone proves nothing.
bool IsUnderWay(const std::shared_ptr<Voice>& voice) {
    return voice && voice->playing && !voice->stopped;
}

} // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field<&AudioSource::_clip>("clip");
    type.Field<&AudioSource::_group>("group");
    type.Field<&AudioSource::_loop>("loop");
    type.Field<&AudioSource::_playOnEnable>("playOnEnable");
    type.Field<&AudioSource::_volume>("volume");
    type.Field<&AudioSource::_pitch>("pitch");
    type.Field<&AudioSource::_range>("range");
    type.Operation<&AudioSource::Play>("Play");
    type.Operation<&AudioSource::Stop>("Stop");
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip)
        return;
    StopClip();
    _clip = std::move(clip);
    _startTime = 0;
}

float AudioSource::PlaybackTime() const {
    const std::shared_ptr<Voice> voice = _voice.lock();
    return IsUnderWay(voice) ? static_cast<float>(voice->time) : _startTime;
}

void AudioSource::SetPlaybackTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0;
    // Negative values and NaN both fail the comparison and give 0.
    _startTime = seconds > 0 ? std::min(seconds, length) : 0;
    if (const std::shared_ptr<Voice> voice = _voice.lock(); IsUnderWay(voice))
        Runtime::Get<AudioMixer>().Seek(*voice, _startTime);
}

void AudioSource::Play() {
    // Clears the pause in any case. Only a voice that was paused goes on; one that was already
    // sounding starts anew.
    if (std::exchange(_paused, false) && IsUnderWay(_voice.lock()))
        return;
    StopClip();
    if (_clip && _clip->Samples() && IsActiveAndEnabled())
        _voice = Runtime::Get<AudioMixer>().Start(*_clip, {.source = this, .time = std::exchange(_startTime, 0)});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    // A set oneShotPitch also keeps the voice from looping, whatever the source's own setting.
    if (clip && clip->Samples() && IsActiveAndEnabled())
        Runtime::Get<AudioMixer>().Start(*clip, {.source = this, .volume = volume, .oneShotPitch = _pitch});
}

void AudioSource::Stop() {
    Runtime::Get<AudioMixer>().StopAll(*this);
    _paused = false;
    _startTime = 0;
}

bool AudioSource::IsPlaying() const {
    return !_paused && Runtime::Get<AudioMixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (_playOnEnable)
        Play();
}

void AudioSource::StopClip() {
    if (const std::shared_ptr<Voice> voice = _voice.lock())
        voice->stopped = true;
}

void AudioListener::OnEnable() {
    Runtime::Get<AudioMixer>().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    // If this was the last in the list, the listener enabled before it takes over.
    std::erase(Runtime::Get<AudioMixer>().listeners, Ref<AudioListener>(this));
}

} // namespace Velkaro::Engine
