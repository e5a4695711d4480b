#pragma once

#include "engine/routine/routine.h"

#include <vector>

namespace Velkaro::Engine {

/// Resumes the started routines in the order they were started.
class RoutineScheduler : public Object {
public:
    ~RoutineScheduler() override;

    RoutineHandle Start(const Object& owner, Routine routine);
    void StopAll(const Object& owner);

    void ResumeAfterUpdate();
    void ResumeAfterFixedStep();
    void ResumeAtEndOfFrame();

private:
    template <class IsDue>
    void Resume(IsDue isDue);

    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace Velkaro::Engine
