#include "city/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterCityTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::Kelm
