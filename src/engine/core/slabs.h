#pragma once

#include <cstddef>
#include <new>

namespace Velkaro::Engine::Slabs {

/// Memory for the objects and components of scenes, in slabs that each hold objects of one size. The lowest free place
/// of the oldest slab that has one is handed out first, so what is made one after the other lies side by side, even
/// where a scene was torn down before: a crowd's transforms, say, rather than each between everything else that was
/// allocated on the way. A frame that walks over them then waits far less for memory. The slabs are never given back.
/// Safe from any thread.
///
/// Under the address sanitizer each goes to the heap on its own, so that a use after free is still caught.
void* Allocate(std::size_t size);
/// With the size that it was allocated with.
void Free(void* memory, std::size_t size) noexcept;

} // namespace Velkaro::Engine::Slabs
