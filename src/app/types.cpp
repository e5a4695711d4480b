/*
 * Adds this layer's types to the registry, those of the arena through their own function.
 */
#include "app/types.h"

#include "app/debug/game_editor_register.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::App {

void RegisterAppTypes(TypeRegistry& types) {
    types.Add<GameEditorRegister>();
    RegisterArenaTypes(types);
}

} // namespace Velkaro::App
