#include "platform/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Platform {

void RegisterPlatformTypes([[maybe_unused]] TypeRegistry& types) {
}

} // namespace Velkaro::Platform
