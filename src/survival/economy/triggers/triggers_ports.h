#pragma once

#include "survival/economy/consumables/consumable_type.h"
#include "survival/economy/resources/resource_type.h"

#include <memory>
#include <string>

namespace Velkaro::Engine {
class SceneObject;
class Sprite;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// The thing an interaction trigger works on: a body or a decoration of the map.
class ITriggerable {
public:
    virtual ~ITriggerable() = default;

    /// Matched by interaction goals.
    virtual const std::string& Name() const = 0;
    /// Localised.
    virtual std::string ActionText() const = 0;
    virtual std::shared_ptr<Engine::Sprite> ActionSprite() const = 0;
    /// The player's animator state while working.
    virtual std::string ActionAnimation() const = 0;
    /// What the player faces, and where collected resources fly to.
    virtual Engine::SceneObject& SceneObject() const = 0;
    /// Progress counts actions instead of time.
    virtual bool IsActionBasedProgress() const = 0;
    virtual unsigned ActionCountRequired() const = 0;
    virtual void Initialize() = 0;
    virtual void StartInteraction() = 0;
    virtual void CancelInteraction() = 0;
    virtual void FinishInteraction() = 0;
    /// From 0 to 1.
    virtual void OnInteractionProgresses(float progress) = 0;
    virtual void SetInteractable(bool on) = 0;
};

class TriggerBehaviour;

/// The interaction triggers of the level in play, which run on game time.
class ITriggersSystem {
public:
    virtual ~ITriggersSystem() = default;

    /// Listens for the level being ready, which refreshes every trigger.
    virtual void Initialize() = 0;
    /// Only once initialized.
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    /// Under its id; an id already there keeps its trigger.
    virtual void Register(TriggerBehaviour& trigger) = 0;
    virtual void Remove(const std::string& id) = 0;
    /// Every registered trigger again, so that those waiting on goals lock or unlock.
    virtual void RefreshTriggers() = 0;
    /// Shown and workable unless its goal locks it.
    virtual void RefreshTrigger(TriggerBehaviour& trigger) = 0;
};

/// Whether a trigger waits for a goal of the level.
class ITriggersGoalsService {
public:
    virtual ~ITriggersGoalsService() = default;

    /// A trigger that asks for a goal is usable only while that goal is active and not complete.
    virtual bool IsLockedByGoal(const TriggerBehaviour& trigger) const = 0;
};

/// Tells the goals of finished interactions.
class ITriggersEventsEmitter {
public:
    virtual ~ITriggersEventsEmitter() = default;

    virtual void OnTriggerCompleted(TriggerBehaviour& trigger) = 0;
};

/// Pays a trigger from the player's store.
class ITriggersResourcesService {
public:
    virtual ~ITriggersResourcesService() = default;

    /// 0 for a resource that does not exist.
    virtual double GetResource(eResource resource) const = 0;
    /// Spends only when the whole amount is held.
    virtual bool TrySubstractResource(eResource resource, double amount) = 0;
    virtual bool TrySubstractConsumable(eConsumable consumable, double amount) = 0;
};

} // namespace Velkaro::Drovane
