#include "engine/jobs/parallel_job.h"

#include "engine/core/log.h"

#include <atomic>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

namespace Velkaro::Engine {
namespace {

/// Below this many indices, handing them to another thread costs more than it saves: a worker that wakes spins on
/// for longer than a short loop takes, and a unit's step is a few nanoseconds.
constexpr int SmallestBatch = 4096;

} // namespace

struct ParallelJob::State {
    ~State() noexcept {}

    tbb::task_group group;
    std::atomic<bool> running = false;
    std::exception_ptr error;
    bool scheduled = false;
};

ParallelJob::ParallelJob() : _state(std::make_unique<State>()) {}

ParallelJob::~ParallelJob() {
    Guarded([this] { Complete(); });
}

void ParallelJob::Start(const void* work, int count, RangeFunction run) {
    Complete();
    _state->scheduled = true;
    if (count <= 0)
        return;
    if (count <= SmallestBatch) {
        try {
            run(work, 0, count);
        } catch (...) {
            _state->error = std::current_exception();
        }
        return;
    }
    _state->running = true;
    _state->group.run([state = _state.get(), work, count, run] {
        try {
            tbb::parallel_for(tbb::blocked_range<int>(0, count, SmallestBatch),
                              [&](const tbb::blocked_range<int>& range) { run(work, range.begin(), range.end()); });
        } catch (...) {
            state->error = std::current_exception();
        }
        state->running = false;
    });
}

void ParallelJob::Complete() {
    if (!std::exchange(_state->scheduled, false))
        return;
    _state->group.wait();
    if (_state->error)
        std::rethrow_exception(std::exchange(_state->error, nullptr));
}

bool ParallelJob::IsScheduled() const {
    return _state->scheduled;
}

bool ParallelJob::IsDone() const {
    return !_state->running;
}

} // namespace Velkaro::Engine
