#pragma once

#include <cstddef>
#include <new>

// GCC names the address sanitizer with a macro of its own, Clang only through `__has_feature`.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_HWADDRESS__)
#define VELKARO_HEAP_IS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(hwaddress_sanitizer)
#define VELKARO_HEAP_IS_CHECKED 1
#endif
#endif

namespace Velkaro::Engine::Slabs {

/// Memory for the objects and components of scenes, in slabs that each hold objects of one size. The lowest free place
/// of the oldest slab that has one is handed out first, so what is made one after the other lies side by side, even
/// where a scene was torn down before: a crowd's transforms, say, rather than each between everything else that was
/// allocated on the way. A frame that walks over them then waits far less for memory. The slabs are never given back.
/// Safe from any thread.
void* Allocate(std::size_t size);
/// With the size that it was allocated with.
void Free(void* memory, std::size_t size) noexcept;

/// False under the address sanitizer, where each goes to the heap on its own, so that a use after free is still caught.
#ifdef VELKARO_HEAP_IS_CHECKED
inline constexpr bool InUse = false;
#else
inline constexpr bool InUse = true;
#endif

} // namespace Velkaro::Engine::Slabs
