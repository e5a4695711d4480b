#pragma once

#include "engine/core/call_stack.h"

#include <exception>
#include <fmt/format.h>
#include <stdexcept>

namespace Velkaro::Engine {

/// The base of our exceptions, with a formatted message: `throw Error("No berth for {}", ship)`. It keeps the stack of
/// the place where it was made, which is where it is thrown, for the log of whoever catches it.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)), _thrownAt(StackFrames::Here()) {}

    const StackFrames& ThrownAt() const { return _thrownAt; }
    /// For an error that tells of another one: the place of that other one, if it is ours.
    void KeepPlaceOf(const std::exception& cause);

private:
    StackFrames _thrownAt;
};

/// A text or a file that is not what its reader expects.
class ParseError : public Error {
public:
    using Error::Error;
};

/// Where an `Error` was thrown, innermost first. Any other exception does not say: that gives the caller's stack.
std::string StackTraceOf(const std::exception& error);

} // namespace Velkaro::Engine
