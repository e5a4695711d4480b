/*
 * Adds the music mood service to the type registry, the only entry here.
 */
#include "engine/reflect/type_registry.h"
#include "survival/characters/music/music_mood_service.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterMusicTypes(TypeRegistry& types) {
    types.Add<MusicMoodService>();
}

} // namespace Velkaro::Drovane
