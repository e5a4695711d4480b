#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Velkaro::Engine {

/// A cast of an object of one class always moves its address by the same amount, or always fails, while a cast across
/// interfaces walks the classes' tree and compares their names. So each cast, named by `cast` (a number that
/// stands for it, such as an address), is worked out once for each class of object it meets and looked up after:
/// `compute(object)` gives the first answer. This is for the casts made many times a frame, such as the scene's
/// searches for components and the casts of the player's controller to its own interfaces. Kept for each thread.
template <class Compute>
void* KnownCast(std::uintptr_t cast, void* object, const std::type_info& type, Compute&& compute);

/// `dynamic_cast<To*>(from)`, worked out once for each class of object and then looked up.
template <class To, class From>
To* KnownCast(From* from);

namespace Detail {

/// What a cast once did to an object of a class: how far it moved the address, or that it failed.
struct KnownCastAnswer {
    std::ptrdiff_t offset = 0;
    bool found = false;
};

/// The answer remembered for the cast and the class, if there is one.
const KnownCastAnswer* FindKnownCast(std::uintptr_t cast, const std::type_info& type);
void RememberCast(std::uintptr_t cast, const std::type_info& type, KnownCastAnswer answer);

/// Stands for the cast from `From` to `To`: one address for each pair, in every file.
template <class To, class From>
inline constexpr char DynamicCastTag = 0;

} // namespace Detail

template <class Compute>
void* KnownCast(std::uintptr_t cast, void* object, const std::type_info& type, Compute&& compute) {
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    if (const Detail::KnownCastAnswer* known = Detail::FindKnownCast(cast, type))
        return known->found ? reinterpret_cast<void*>(address + static_cast<std::uintptr_t>(known->offset)) : nullptr;
    void* match = compute(object);
    Detail::RememberCast(
        cast, type,
        {match ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(match) - address) : 0, match != nullptr});
    return match;
}

template <class To, class From>
To* KnownCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from)
        return nullptr;
    using Mutable = std::remove_const_t<From>;
    void* match = KnownCast(reinterpret_cast<std::uintptr_t>(&Detail::DynamicCastTag<To, From>),
                            const_cast<Mutable*>(from), typeid(*from), [](void* object) {
                                return const_cast<void*>(
                                    static_cast<const volatile void*>(dynamic_cast<To*>(static_cast<From*>(object))));
                            });
    return static_cast<To*>(match);
}

} // namespace Velkaro::Engine
