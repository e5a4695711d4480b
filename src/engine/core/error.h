#pragma once

#include "engine/fwd.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Velkaro::Engine {

/// The base of our exceptions, with a formatted message: `throw Error("No berth for {}", ship)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A text or a file that is not what its reader expects.
class ParseError : public Error {
public:
    using Error::Error;
};

} // namespace Velkaro::Engine
