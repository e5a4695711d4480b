/*
 * Defines the rules' type registration, which adds nothing to the registry.
 */
#include "rules/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Core {

void RegisterRulesTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::Core
