#include "app/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::App {

void RegisterAppTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::App
