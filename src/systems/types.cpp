#include "systems/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Core {

void RegisterSystemsTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::Core
