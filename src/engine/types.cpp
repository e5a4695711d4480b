#include "engine/types.h"

#include "engine/reflect/type_registry.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
}

} // namespace Velkaro::Engine
