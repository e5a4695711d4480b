#pragma once

#include <atomic>

namespace Velkaro::Engine::Log {

/// While this is off, neither the console nor any listener hears a line.
inline std::atomic<bool> enabled = true;

} // namespace Velkaro::Engine::Log
