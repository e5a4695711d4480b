/*
 * Registers ImprovementsHack, the component among the improvements; the systems are singletons.
 */
#include "city/types.h"

#include "city/simulation/improvements/improvements_system.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterImprovementsTypes(TypeRegistry& types) {
    types.Add<ImprovementsHack>();
}

} // namespace Velkaro::Kelm
