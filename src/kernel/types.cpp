#include "kernel/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Core {

void RegisterKernelTypes([[maybe_unused]] TypeRegistry& types) {
}

} // namespace Velkaro::Core
