/*
 * Turns effect names into clips and plays them as one-shots on one shared source. The constructor
 * completes the clip list; `Initialize` then routes the source, applies the saved volume and last
 * of all registers `PlaySound` as the event system's handler.
 */
#include "kernel/audio/sound_service.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/reflect/type.h"

namespace Velkaro::Core {

void SoundSettings::Describe(Type<SoundSettings>& type) {
    type.Field<&SoundSettings::mixer>("mixer");
    type.Field<&SoundSettings::player>("player");
    type.Field<&SoundSettings::clips>("clips");
    type.Field<&SoundSettings::clipsFolder>("clipsFolder");
}

SoundService::SoundService(SoundSettings settings) : _settings(std::move(settings)) {
    if (_settings.clipsFolder.empty())
        return;
    // Folder clips go behind the listed ones. As the search in `PlaySound` takes the first match,
    // a listed clip hides a folder clip of the same name.
    for (const std::string& path : Assets::List(_settings.clipsFolder, ".yaml"))
        _settings.clips.push_back(Assets::Load<AudioClip>(path));
}

void SoundService::Initialize() {
    if (_settings.mixer)
        _settings.player->SetGroup(_settings.mixer);
    _volume.ApplySaved();
    EventSystem::Current().playSound = {this, &SoundService::PlaySound};
}

void SoundService::PlaySound(std::string_view soundName) {
    // Empty slots in the list are skipped.
    const auto clip = std::ranges::find_if(
        _settings.clips, [&](const auto& candidate) { return candidate && candidate->Name() == soundName; });
    if (clip == _settings.clips.end())
        Log::Error("#Audio# No audio clip with name {} found in sound settings. Ignoring play operation.", soundName);
    else
        _settings.player->PlayOneShot(*clip);
}

void SoundService::SetSoundsVolume(float volume) {
    Audio::SetMixerParameter(VOLUME_ATTRIBUTE, MixerVolume::Attenuation(volume));
}

} // namespace Velkaro::Core
