#include "modules/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Prototype {

void RegisterModulesTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::Prototype
