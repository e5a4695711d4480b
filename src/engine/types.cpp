#include "engine/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Engine {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {
}

} // namespace Velkaro::Engine
