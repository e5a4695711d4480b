#include "engine/reflect/type_registry.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterCharactersTypes(TypeRegistry& types) {
    types.Add<CharactersSettings, CharacterControllerBehaviour, CharactersDomainInstaller,
              CharactersServicesInstaller>();
    types.Add<CharactersUseCasesInstaller, CharactersModuleInstaller>();
}

} // namespace Velkaro::Drovane
