/*
 * Runs counting work through a parallel job to show that no index is skipped or repeated and that
 * an exception from the work reaches the caller.
 */
#include "engine/jobs/parallel_job.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

struct Count {
    // The at() call throws for an index past the end, which the second test relies on.
    void Execute(int index) const { ++visits.at(index); }

    std::vector<int>& visits;
};

TEST(ParallelJob, EachRunVisitsEveryIndexOnce) {
    // A short loop runs at once, a long one on the workers.
    for (const int count : {2500, 20000}) {
        std::vector<int> visits(count);
        const Count work{visits};
        {
            ParallelJob job;
            // Schedules again without completing first. Overlapping runs would raise the same
            // counters at once and could lose counts. The closing brace below then waits for the
            // last run.
            for (int frame = 0; frame < 50; ++frame)
                job.Schedule(work, count);
        }
        EXPECT_EQ(visits, std::vector(count, 50));
    }
}

TEST(ParallelJob, AnExceptionComesOutOfCompleteOnce) {
    std::vector<int> visits(10);
    const Count work{visits};
    ParallelJob job;
    // Index 10 is one past the ten counters.
    job.Schedule(work, 11);
    EXPECT_THROW(job.Complete(), std::out_of_range);
    job.Schedule(work, 10);
    EXPECT_NO_THROW(job.Complete());
}

} // namespace
} // namespace Velkaro::Testing
