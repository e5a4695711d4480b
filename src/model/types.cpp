#include "model/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Core {

void RegisterModelTypes([[maybe_unused]] TypeRegistry& types) {
}

} // namespace Velkaro::Core
