#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Velkaro::Engine {

/// `dynamic_cast<To*>(from)`, worked out once for each class of object and then looked up. A cast of an object of one
/// class always moves its address by the same amount, or always fails, while a cast across interfaces walks the
/// classes' tree and compares their names: this is for the casts made many times a frame, such as of the player's
/// controller to its own interface. Kept for each thread.
template <class To, class From>
To* KnownCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from)
        return nullptr;
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool found = false;
    };
    thread_local std::array<Known, 8> known{};
    const std::type_info& type = typeid(*from);
    const auto typeKey = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&type));
    Known& entry = known[((typeKey * 0x9E3779B97F4A7C15u) >> 32) % known.size()];
    const auto address = reinterpret_cast<std::uintptr_t>(from);
    if (entry.type != &type) {
        To* match = dynamic_cast<To*>(from);
        entry = {&type, match ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(match) - address) : 0,
                 match != nullptr};
        return match;
    }
    return entry.found ? reinterpret_cast<To*>(address + static_cast<std::uintptr_t>(entry.offset)) : nullptr;
}

} // namespace Velkaro::Engine
