#pragma once

#include "engine/fwd.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace Velkaro::Engine {

/// Runs a loop on the worker threads while the frame goes on: schedule it now, complete it when the results are
/// needed. Keep one and reuse it, and no frame allocates. The work computes into buffers and touches no scene object;
/// declare the job after those buffers, as its destructor waits for it.
class ParallelJob {
public:
    ParallelJob();
    ~ParallelJob();

    /// Starts `work.Execute(index)` for each index below `count`, after completing the previous run.
    /// `work` is not copied, and must stay as it is until `Complete`.
    template <class Work>
    void Schedule(const Work& work, int count) {
        Start(&work, count, [](const void* erased, int first, int end) {
            for (int index = first; index < end; ++index)
                static_cast<const Work*>(erased)->Execute(index);
        });
    }
    template <class Work>
    void Schedule(const Work&&, int) = delete;

    /// Helps out until the run is over, and throws what the work threw. Harmless when nothing is scheduled.
    void Complete();
    /// Between `Schedule` and `Complete`.
    bool IsScheduled() const;
    /// Whether `Complete` would return at once.
    bool IsDone() const;

private:
    struct State;
    using RangeFunction = void (*)(const void* work, int first, int end);

    void Start(const void* work, int count, RangeFunction run);

    std::unique_ptr<State> _state;
};

} // namespace Velkaro::Engine
