#include "allocations.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace {

std::atomic<std::int64_t> allocations = 0;
std::atomic<std::int64_t> bytes = 0;

/// Set while a counter runs and `VELKARO_BENCH_ALLOCATION_TRACES` is set: each allocation then writes its call stack
/// to the standard error, as addresses of the binary that `addr2line -Cfe` turns into lines.
std::atomic<bool> tracing = false;
thread_local bool inTrace = false;

// Only the counting `operator new` below calls it, which the sanitiser's builds leave out.
[[maybe_unused]] void Trace(std::size_t size) {
    if (inTrace)
        return;
    inTrace = true;
    void* frames[32];
    const int depth = backtrace(frames, 32);
    char header[64];
    const int length = snprintf(header, sizeof header, "allocation of %zu bytes\n", size);
    if (write(STDERR_FILENO, header, static_cast<std::size_t>(length)) >= 0)
        backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    inTrace = false;
}

} // namespace

// The sanitiser brings its own, and would take ours for a mismatch.
#ifndef __SANITIZE_ADDRESS__
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    if (tracing.load(std::memory_order_relaxed))
        Trace(size);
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

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _before(allocations) {
    if (std::getenv("VELKARO_BENCH_ALLOCATION_TRACES")) {
        // The first call of `backtrace` loads what it needs from the heap: let that happen outside the count.
        void* frame[1];
        backtrace(frame, 1);
        _before = allocations;
        tracing = true;
    }
}

AllocationCounter::~AllocationCounter() {
    tracing = false;
    const auto made = static_cast<double>(allocations - _before);
    _state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

void AllocationCounter::EndIteration(std::int64_t iteration, std::int64_t allocationsBefore) const {
    if (!tracing || allocations == allocationsBefore)
        return;
    char line[96];
    const int length =
        snprintf(line, sizeof line, "iteration %lld: %lld allocations\n", static_cast<long long>(iteration),
                 static_cast<long long>(allocations - allocationsBefore));
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, static_cast<std::size_t>(length));
}

std::int64_t Allocations() {
    return allocations;
}

std::int64_t AllocatedBytes() {
    return bytes;
}

} // namespace Velkaro::Bench
