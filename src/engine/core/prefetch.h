#pragma once

#include <cstddef>

namespace Velkaro::Engine {

/// Asks the processor to bring an object into its cache while other work goes on: for a loop over many objects that lie
/// all over memory, which would otherwise wait for each in turn. It never faults, so a stale pointer costs nothing.
template <class T>
void Prefetch(const T* object) {
    constexpr std::size_t Line = 64;
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t at = 0; at < sizeof(T); at += Line)
        __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

} // namespace Velkaro::Engine
