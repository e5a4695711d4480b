/*
 * Tells an `Error`, which carries its stack, from other exceptions by `dynamic_cast`.
 */
#include "engine/core/error.h"

namespace Velkaro::Engine {

// Any other cause leaves this error's own place standing.
void Error::KeepPlaceOf(const std::exception& cause) {
    if (const auto* ours = dynamic_cast<const Error*>(&cause))
        _thrownAt = ours->_thrownAt;
}

std::string StackTraceOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? ours->ThrownAt().ToText() : CallStack();
}

} // namespace Velkaro::Engine
