#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>

namespace Velkaro::Bench {

/// Counts the calls of `operator new` on all threads from its construction on, and reports them as "allocations" an
/// iteration. Make it just before the timed loop. With `VELKARO_BENCH_ALLOCATION_TRACES` set in the environment, each
/// allocation that it counts writes its call stack to the standard error.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    /// Under the traces, writes which iteration the traces above it came from, once it asked the heap.
    void EndIteration(std::int64_t iteration, std::int64_t allocationsBefore) const;

private:
    benchmark::State& _state;
    std::int64_t _before;
};

/// The calls of `operator new` so far, on all threads.
std::int64_t Allocations();

/// The bytes asked of `operator new` so far, freed or not.
std::int64_t AllocatedBytes();

} // namespace Velkaro::Bench
