/*
 * Keeps the music and sound settings that Describe exposes as fields, so that InstallBindings can
 * copy them into the objects it binds.
 */
#pragma once

#include "engine/scene/installer.h"
#include "kernel/audio/music_service.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Core {

/// Binds `IMusicService`, `ISoundService` and their settings.
class AudioInstaller : public Installer {
public:
    static void Describe(Type<AudioInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    MusicSettings _musicSettings;
    SoundSettings _soundSettings;
};

} // namespace Velkaro::Core
