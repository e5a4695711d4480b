/*
 * Exposes both settings to reflection, then builds the two audio services from them and binds each
 * under its interface.
 */
#include "kernel/audio/audio_installer.h"

#include "engine/audio/audio.h"
#include "engine/reflect/type.h"

namespace Velkaro::Core {

void AudioInstaller::Describe(Type<AudioInstaller>& type) {
    type.Field<&AudioInstaller::_musicSettings>("musicSettings");
    type.Field<&AudioInstaller::_soundSettings>("soundSettings");
}

void AudioInstaller::InstallBindings(Container& container) {
    // MusicService takes its settings by value, so changing this bound object later does not alter
    // the service's own playlist or player.
    container.BindInstance(std::make_shared<MusicSettings>(_musicSettings));
    container.BindInstance(std::make_shared<SoundSettings>(_soundSettings));
    container.BindInstance(std::make_shared<SoundService>(_soundSettings)).As<ISoundService>();
    container.BindInstance(std::make_shared<MusicService>(_musicSettings)).As<IMusicService>();
}

} // namespace Velkaro::Core
