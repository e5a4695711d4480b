/*
 * Declares the call that enters the interface's classes in a registry.
 */
#pragma once

#include "engine/fwd.h"

namespace Velkaro::Engine {

void RegisterInterfaceTypes(TypeRegistry& types);

} // namespace Velkaro::Engine
