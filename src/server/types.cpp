#include "server/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Core {

void RegisterServerTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::Core
