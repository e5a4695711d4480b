#pragma once

#include "engine/fwd.h"

#include <string>
#include <typeinfo>

namespace Velkaro::Engine {

/// "Core.Menu" for `Velkaro::Core::Menu`.
std::string QualifiedClassName(const std::type_info& type);
/// "Menu" for `Velkaro::Core::Menu`.
std::string ClassName(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

} // namespace Velkaro::Engine
