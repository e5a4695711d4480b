#include "kernel/types.h"

#include "engine/reflect/type_registry.h"
#include "kernel/json/json_installer.h"

namespace Velkaro::Core {

void RegisterKernelTypes([[maybe_unused]] TypeRegistry& types) {
    types.Add<DIJsonInstaller>();
}

} // namespace Velkaro::Core
