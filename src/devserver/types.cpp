/*
 * Registers nothing: the call leaves the type registry as it is.
 */
#include "devserver/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::DevServer {

void RegisterDevServerTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::DevServer
