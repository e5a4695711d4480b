#pragma once

namespace Velkaro::Drovane {

class GoalsGroup;

/// The goals of the level in play and its timer, which runs on game time.
class IGoalsService {
public:
    virtual ~IGoalsService() = default;

    virtual GoalsGroup* CurrentGoalsGroup() const = 0;
    virtual void SetGoalsGroup(GoalsGroup* group) = 0;
    /// The first goals group of the loaded scenes, or none.
    virtual GoalsGroup* FindGoalsGroup() const = 0;
    /// From 0.
    virtual void StartGoalsTimer() = 0;
    virtual void PauseGoalsTimer() = 0;
    virtual void ResumeGoalsTimer() = 0;
    virtual void StartTrackingGoals() = 0;
    virtual void StopGoalTracking() = 0;
    virtual void Tick(float deltaTime) = 0;
};

} // namespace Velkaro::Drovane
