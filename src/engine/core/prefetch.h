#pragma once

#include <cstddef>

namespace Velkaro::Engine {

/// Asks the processor to bring objects into its cache while other work goes on: for a loop over many objects that lie
/// all over memory, which would otherwise wait for each in turn. It never faults, so a stale pointer costs nothing.
template <class T>
void Prefetch(const T* first, std::size_t count = 1) {
    constexpr std::size_t Line = 64;
    const std::size_t size = sizeof(T) * count;
    const auto* bytes = reinterpret_cast<const char*>(first);
    for (std::size_t at = 0; at < size; at += Line)
        __builtin_prefetch(bytes + at);
    if (size > 0)
        __builtin_prefetch(bytes + size - 1);
}

} // namespace Velkaro::Engine
