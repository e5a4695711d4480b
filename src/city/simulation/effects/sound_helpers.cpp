/*
 * Holds the sound components of the scene. Interface sounds go by name through the sound service,
 * while the music and the randomised loops drive an audio source directly. The listener is moved
 * on each update, so that what is heard follows the view.
 */
#include "city/simulation/effects/sound_helpers.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "engine/ui/toggle.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Kelm {

void SoundOnToggle::Describe(Type<SoundOnToggle>& type) {
    type.Field<&SoundOnToggle::_clickSoundName>("clickSoundName");
    type.Field<&SoundOnToggle::_toggleValueSoundName>("toggleValueSoundName");
    type.Inject<&SoundOnToggle::_soundService>();
}

// An object without a toggle still gets the click sound, which comes from the pointer event and
// not from here.
void SoundOnToggle::OnCreate() {
    if (auto* toggle = GetComponent<Toggle>())
        toggle->onValueChanged.Add({this, &SoundOnToggle::OnValueChanged});
}

void SoundOnToggle::OnPointerClick(PointerEvent&) {
    _soundService->PlaySound(_clickSoundName);
}

void SoundOnToggle::OnValueChanged(bool isOn) {
    if (isOn)
        _soundService->PlaySound(_toggleValueSoundName);
}

void RandomizeSoundStart::OnFirstFrame() {
    auto* source = GetComponent<AudioSource>();
    if (!source || !source->Clip())
        return;
    // Decides whether to start the source again at the end: one that does not play on enable only
    // has its position set, and stays silent until something plays it.
    const bool plays = source->PlaysOnEnable();
    // A source that is playing would start from 0 again.
    if (plays)
        source->Stop();
    source->SetPlaybackTime(Random().Range(0.0f, source->Clip()->Length()));
    if (plays)
        source->Play();
}

void AudioListenerController::Describe(Type<AudioListenerController>& type) {
    type.Field<&AudioListenerController::_autoSearchCamera>("autoSearchCamera");
    type.Field<&AudioListenerController::_camera>("camera");
}

// A camera set in the field wins over the main one. Both lookups are repeated on later updates
// until they find something.
void AudioListenerController::OnUpdate() {
    if (!_camera)
        _camera = Camera::Main();
    if (!_audioListener)
        _audioListener = GetComponent<AudioListener>();
    if (!_camera || !_audioListener)
        return;

    const Ray ray = _camera->ViewportPointToRay({0.5f, 0.5f});
    // The ray through the middle of the view may miss the ground or meet it behind the camera; the
    // listener then stays where it was. A hit at distance 10 puts it 10 along the ray.
    if (const auto distance = _groundPlane.Raycast(ray); distance && *distance > 0)
        SetPositionOf(_audioListener->GetTransform(), ray.PointAt(*distance));
}

void MusicSystem::Describe(Type<MusicSystem>& type) {
    type.Field<&MusicSystem::_audioSource>("audioSource");
    type.Field<&MusicSystem::_mapClip>("mapClip");
}

// The clip goes in first, so that Play starts this one and not the one set before.
void MusicSystem::PlayMapClip() {
    _audioSource->SetClip(_mapClip);
    _audioSource->Play();
}

} // namespace Velkaro::Kelm
