#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations = 0;
std::atomic<std::int64_t> bytes = 0;

} // namespace

// The sanitiser brings its own, and would take ours for a mismatch.
#ifndef __SANITIZE_ADDRESS__
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Velkaro::Bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _before(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(allocations - _before);
    _state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

std::int64_t AllocatedBytes() {
    return bytes;
}

} // namespace Velkaro::Bench
