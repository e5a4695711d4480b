#pragma once

#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class TimedJobsUseCases : public Core::Singleton<TimedJobsUseCases> {
public:
    /// A ring in the world that runs down with the job.
    void ShowTimedJob(std::shared_ptr<Prototype::ITimedJobDataProvider> dataProvider) const;
};

} // namespace Velkaro::Kelm
