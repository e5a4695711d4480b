#pragma once

#include "kernel/singletons/singleton.h"

namespace Velkaro::Prototype {
class ITimedJobDataProvider;
}

namespace Velkaro::Kelm {

class TimedJobsUseCases : public Core::Singleton<TimedJobsUseCases> {
public:
    /// A ring in the world that runs down with the job.
    void ShowTimedJob(std::shared_ptr<Prototype::ITimedJobDataProvider> dataProvider) const;
};

} // namespace Velkaro::Kelm
