#include "engine/core/slabs.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Velkaro::Engine::Slabs {
namespace {

// Sizes are rounded up to a step, which keeps every place aligned as the heap would.
constexpr std::size_t Step = alignof(std::max_align_t);
// A slab lies on a multiple of its size, so that a place finds its slab from its address.
constexpr std::size_t SlabBytes = 64 * 1024;
constexpr std::size_t Line = 64;

constexpr std::size_t RoundedUp(std::size_t size, std::size_t step) {
    return (size + step - 1) / step * step;
}

} // namespace

/// What heads a slab: which of its places are free.
struct Store::Slab {
    std::size_t placeBytes;
    /// Among the slabs of its size, in the order they were made.
    std::size_t index;
    std::size_t freeCount = 0;
    /// No free place lies in a word before this.
    std::size_t firstWord = 0;
    /// A bit for each place, set while it is free.
    std::array<std::uint64_t, SlabBytes / Step / 64> free{};
};

namespace {

using Slab = Store::Slab;

constexpr std::size_t FirstPlace = RoundedUp(sizeof(Slab), Line);

Slab& MakeSlab(std::size_t placeBytes, std::size_t index) {
    Slab& slab = *new (::operator new(SlabBytes, std::align_val_t(SlabBytes))) Slab{placeBytes, index};
    slab.freeCount = (SlabBytes - FirstPlace) / placeBytes;
    for (std::size_t place = 0; place < slab.freeCount; ++place)
        slab.free[place / 64] |= std::uint64_t{1} << (place % 64);
    return slab;
}

Slab& SlabOf(void* memory) {
    return *reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(memory) & ~(SlabBytes - 1));
}

void* Take(Slab& slab) {
    while (slab.free[slab.firstWord] == 0)
        ++slab.firstWord;
    std::uint64_t& word = slab.free[slab.firstWord];
    const std::size_t place = slab.firstWord * 64 + static_cast<std::size_t>(std::countr_zero(word));
    word &= word - 1;
    --slab.freeCount;
    return reinterpret_cast<char*>(&slab) + FirstPlace + place * slab.placeBytes;
}

void Give(Slab& slab, void* memory) {
    const auto offset = static_cast<std::size_t>(static_cast<char*>(memory) - reinterpret_cast<char*>(&slab));
    const std::size_t place = (offset - FirstPlace) / slab.placeBytes;
    slab.free[place / 64] |= std::uint64_t{1} << (place % 64);
    slab.firstWord = std::min(slab.firstWord, place / 64);
    ++slab.freeCount;
}

} // namespace

Store::~Store() {
    for (const Size& size : _sizes)
        for (Slab* slab : size.slabs)
            ::operator delete(slab, std::align_val_t(SlabBytes));
}

void* Store::Allocate(std::size_t size) {
    const std::size_t placeBytes = RoundedUp(std::max<std::size_t>(size, 1), Step);
    const std::lock_guard lock(_mutex);
    Size& slabs = _sizes[placeBytes / Step];
    while (slabs.firstWithFree < slabs.slabs.size() && slabs.slabs[slabs.firstWithFree]->freeCount == 0)
        ++slabs.firstWithFree;
    if (slabs.firstWithFree == slabs.slabs.size())
        slabs.slabs.push_back(&MakeSlab(placeBytes, slabs.slabs.size()));
    return Take(*slabs.slabs[slabs.firstWithFree]);
}

void Store::Free(void* memory) noexcept {
    const std::lock_guard lock(_mutex);
    Slab& slab = SlabOf(memory);
    Give(slab, memory);
    Size& slabs = _sizes[slab.placeBytes / Step];
    slabs.firstWithFree = std::min(slabs.firstWithFree, slab.index);
}

namespace {

// Never destroyed, as objects may still be freed while the program ends.
Store& TheStore() {
    static auto* store = new Store;
    return *store;
}

} // namespace

void* Allocate(std::size_t size) {
    if (!InUse || size > Store::Largest)
        return ::operator new(size);
    return TheStore().Allocate(size);
}

void Free(void* memory, std::size_t size) noexcept {
    if (!memory)
        return;
    // With its size, which the address sanitizer holds against the size that was allocated.
    if (!InUse || size > Store::Largest)
        return ::operator delete(memory, size);
    TheStore().Free(memory);
}

} // namespace Velkaro::Engine::Slabs
