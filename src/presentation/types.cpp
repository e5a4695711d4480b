#include "presentation/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Core {

void RegisterPresentationTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::Core
