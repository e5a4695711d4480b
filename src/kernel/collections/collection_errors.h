#pragma once

#include "engine/core/class_name.h"
#include "engine/core/error.h"

namespace Velkaro::Core {

/// An element was added that is there already.
class DuplicateItemException : public Error {
public:
    using Error::Error;
};

/// An element was named that is not there.
class ItemNotFoundException : public Error {
public:
    using Error::Error;
};

/// An element as messages show it. A pointer shows what it points to, and none shows as nothing.
template <class T>
std::string ElementText(const T& element) {
    if constexpr (requires { element.ToString(); })
        return element.ToString();
    else if constexpr (requires { bool(element), *element; })
        return element ? ElementText(*element) : std::string();
    else if constexpr (fmt::is_formattable<T>::value)
        return fmt::format("{}", element);
    else
        return ClassName(typeid(element));
}

} // namespace Velkaro::Core
