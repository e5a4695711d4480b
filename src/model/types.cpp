#include "model/types.h"

#include "engine/reflect/type_registry.h"
#include "model/game_variable_image_helper.h"

namespace Velkaro::Core {

void RegisterModelTypes(TypeRegistry& types) {
    types.Add<GameVariableImageHelper>();
}

} // namespace Velkaro::Core
