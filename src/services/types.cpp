#include "services/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Core {

void RegisterServicesTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::Core
