#pragma once

#include "survival/characters/enemies/enemy_type.h"
#include "survival/economy/resources/resource_type.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace Velkaro::Engine {
class Component;
}

namespace Velkaro::Drovane {

class GoalsGroup;
class ITriggerable;

/// The goals of the level in play and its timer, which runs on game time.
class IGoalsService {
public:
    virtual ~IGoalsService() = default;

    virtual GoalsGroup* CurrentGoalsGroup() const = 0;
    virtual void SetGoalsGroup(GoalsGroup* group) = 0;
    /// The first goals group of the loaded scenes, or none.
    virtual GoalsGroup* FindGoalsGroup() const = 0;
    /// Seconds.
    virtual float ElapsedTime() const = 0;
    /// The time limit less the elapsed time, below 0 once the time is up; 0 without a group.
    virtual float RemainingTime() const = 0;
    /// From 0.
    virtual void StartGoalsTimer() = 0;
    virtual void PauseGoalsTimer() = 0;
    virtual void ResumeGoalsTimer() = 0;
    virtual void StartTrackingGoals() = 0;
    virtual void StopGoalTracking() = 0;
    /// Gives time back: the elapsed time goes down, not below 0.
    virtual void AddGoalsTime(float time) = 0;
    // These count only while goals are tracked and a group is set.
    virtual void RegisterEnemyDeath(eEnemyType enemyType, std::uint32_t amount) = 0;
    virtual void RegisterResourceCollected(eResource resource, std::uint32_t amount) = 0;
    /// The trigger component that finished, with the thing it worked on, if any.
    virtual void RegisterTriggerCompleted(const Engine::Component& trigger, const ITriggerable* triggerable) = 0;
    virtual void RegisterEvent(const std::string& eventName) = 0;
    virtual void Tick(float deltaTime) = 0;
};

/// The enemy type of a character that a bus event carries: a shared or plain pointer to its controller or to its enemy
/// controller.
std::optional<eEnemyType> EnemyTypeOf(const std::any& payload);

} // namespace Velkaro::Drovane
