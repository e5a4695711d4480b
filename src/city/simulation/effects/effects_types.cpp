/*
 * Adds the effects' components and the animator state behaviour to the type registry.
 * RandomizeSoundStart is listed too, though it declares no Describe of its own.
 */
#include "city/types.h"

#include "city/simulation/effects/animation_helpers.h"
#include "city/simulation/effects/sound_helpers.h"
#include "city/simulation/effects/world_resource_delta_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterEffectsTypes(TypeRegistry& types) {
    types.Add<WorldResourceDeltaWidget, AnimationStateInformer, RandomizeAnimationStart, RandomizeAnimationSpeed>();
    types.Add<SoundOnToggle, RandomizeSoundStart, AudioListenerController, MusicSystem>();
}

} // namespace Velkaro::Kelm
