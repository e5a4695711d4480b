#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

// GCC names the address sanitizer with a macro of its own, Clang only through `__has_feature`.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_HWADDRESS__)
#define VELKARO_HEAP_IS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(hwaddress_sanitizer)
#define VELKARO_HEAP_IS_CHECKED 1
#endif
#endif

namespace Velkaro::Engine::Slabs {

/// False under the address sanitizer, where each object goes to the heap on its own, so that a use after free is still
/// caught.
#ifdef VELKARO_HEAP_IS_CHECKED
inline constexpr bool InUse = false;
#else
inline constexpr bool InUse = true;
#endif

/// Memory in slabs that each hold places of one size. The lowest free place of the oldest slab that has one is handed
/// out first, so what is made one after the other lies side by side, even where much was freed before: a crowd's
/// transforms, say, rather than each between everything else that was allocated on the way. A frame that walks over
/// them then waits far less for memory. Safe from any thread. The slabs go back to the heap with the store, so
/// everything it handed out must have been freed by then.
class Store {
public:
    /// The largest size that a store holds.
    static constexpr std::size_t Largest = 1024;

    /// What heads each slab.
    struct Slab;

    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// Of 0 to `Largest` bytes.
    void* Allocate(std::size_t size);
    /// What this store handed out.
    void Free(void* memory) noexcept;

private:
    /// The slabs of one size, in the order they were made.
    struct Size {
        std::vector<Slab*> slabs;
        /// No slab before this has a free place.
        std::size_t firstWithFree = 0;
    };

    std::mutex _mutex;
    std::array<Size, Largest / alignof(std::max_align_t) + 1> _sizes;
};

/// Memory for the objects and components of scenes: from one store that lasts as long as the program, and from the heap
/// for what is larger, or when the store is not `InUse`.
void* Allocate(std::size_t size);
/// With the size that it was allocated with.
void Free(void* memory, std::size_t size) noexcept;

/// For the standard containers and `std::allocate_shared`: what is made and dropped many times a frame (callbacks,
/// tweens, listener lists) is then taken from the store's free places rather than from the heap.
template <class T>
struct Allocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t));

    Allocator() = default;
    template <class Other>
    Allocator(const Allocator<Other>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { Free(memory, count * sizeof(T)); }

    template <class Other>
    bool operator==(const Allocator<Other>& /*other*/) const noexcept {
        return true;
    }
};

/// The base of a class whose objects take their memory from `Allocate`, as scene objects and components do.
struct Allocated {
    static void* operator new(std::size_t size) { return Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) = delete;
    static void operator delete(void* memory, std::size_t size) noexcept { Free(memory, size); }
};

} // namespace Velkaro::Engine::Slabs
