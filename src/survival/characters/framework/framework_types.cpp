/*
 * Enters the character classes of several headers in the type registry: settings, scene
 * components, navigators and brains, vision and progress bars, the player's input and camera, talk
 * and loot, and the installers. One function does all of it and keeps no state, so a caller needs
 * nothing but the registry.
 */
#include "engine/reflect/type_registry.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/camera/player_camera_controller.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/framework/character_components.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/characters/player/player_controls.h"
#include "survival/characters/player/player_progress.h"
#include "survival/characters/talk/character_deposit_listener.h"
#include "survival/characters/talk/character_talk.h"
#include "survival/characters/talk/enemy_loot.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

// Classes are passed by C++ type alone, without a name string, and none appears in two of the
// lists.
void RegisterCharactersTypes(TypeRegistry& types) {
    types.Add<CharactersSettings, CharacterControllerBehaviour, CharactersDomainInstaller,
              CharactersServicesInstaller>();
    types.Add<CharactersUseCasesInstaller, CharactersModuleInstaller>();
    // PlayerCharacterNavigator is also the base that DrovanePlayerCharacterNavigator names in its
    // own description; here it is registered ahead of that derived class.
    types.Add<AnimationsBehaviour, PlayerCharacterNavigator, PathfindingCharacterNavigator, PlayerCharacterBrain>();
    types.Add<CharacterVision, CharacterAttributes, CharacterProgressBar, CharacterProgressBar_DefaultState,
              CharacterBars>();
    types.Add<DrovaneCharacterControllerBehaviour, DrovanePlayerCharacterLeveling, DrovanePlayerCharacterStamina>();
    types.Add<PlayerInputBehaviour, DrovanePlayerCharacterNavigator, DrovaneCharacterPlayerBrain,
              PlayerCameraController>();
    types.Add<CharacterTalk, EnemySpawnLootTriggerOnDie, StaminaDisplay, CharacterHacks,
              CharacterDepositEventsListener>();
    types.Add<DrovaneCharactersModuleInstaller, DrovaneCharactersServicesInstaller,
              DrovaneCharactersUseCasesInstaller>();
}

} // namespace Velkaro::Drovane
