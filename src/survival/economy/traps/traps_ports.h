#pragma once

#include "engine/core/math.h"
#include "survival/economy/traps/trap_types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

/// A trap's balance data, one record of the traps table.
class ITrapStaticModel {
public:
    virtual ~ITrapStaticModel() = default;

    virtual const std::string& Id() const = 0;
    /// In firing order; names that are no strategy are skipped.
    virtual std::vector<eTrapActivationStrategy> ActivationStrategies() const = 0;
    virtual float PlayerDamage() const = 0;
    virtual float EnemyDamage() const = 0;
    /// World units.
    virtual float EffectRadius() const = 0;
    /// Seconds.
    virtual float EffectDuration() const = 0;
    virtual float EffectValue() const = 0;
    /// Seconds; 0 or less: it does not rearm.
    virtual float RearmDuration() const = 0;
    /// Seconds until a trap that does not rearm is removed; 0 or less: at once.
    virtual float DisposeDuration() const = 0;
};

/// Where one placed trap stands.
class ITrapModel {
public:
    virtual ~ITrapModel() = default;

    virtual const ITrapStaticModel* StaticModel() const = 0;
    virtual const std::string& UniqueId() const = 0;
    virtual bool CanActivate() const = 0;
    virtual float RearmTimeLeft() const = 0;
    virtual float DisposeTimeLeft() const = 0;
};

/// Told by a trap's view that a character stepped in.
class ITrapActivationReceiver {
public:
    virtual ~ITrapActivationReceiver() = default;

    virtual void Activate(int entityId) = 0;
};

/// The trap's object in the level.
class ITrapView {
public:
    virtual ~ITrapView() = default;

    virtual eTrap TrapType() const = 0;
    virtual Vec3 Position() const = 0;
    virtual void SetTrapActivationReceiver(ITrapActivationReceiver* receiver) = 0;
    /// Plays the firing and switches the sensor off.
    virtual void Activate() = 0;
    /// Armed again: the sensor is back on.
    virtual void ResetTrap() = 0;
};

/// One placed trap: fires, then rearms or goes away on game time.
class ITrapController {
public:
    virtual ~ITrapController() = default;

    virtual const ITrapModel& Model() const = 0;
    virtual ITrapView* View() const = 0;
    virtual void Initialize(ITrapView& view, std::function<void(const std::string&)> onShouldDispose) = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
};

/// One thing a trap does to whoever fired it, or around it.
class ITrapActivationStrategy {
public:
    virtual ~ITrapActivationStrategy() = default;

    virtual void Activate(ITrapController& trap, int entityId) = 0;
};

class ITrapActivationStrategyFactory {
public:
    virtual ~ITrapActivationStrategyFactory() = default;

    /// One per strategy of the trap's record, in order; throws for a value that is no strategy.
    virtual std::vector<std::shared_ptr<ITrapActivationStrategy>>
    CreateTrapActivationStrategies(ITrapController& trap) = 0;
};

class ITrapsRepository {
public:
    virtual ~ITrapsRepository() = default;

    /// The record under the type's name, or none.
    virtual const ITrapStaticModel* GetStaticModel(eTrap trap) const = 0;
};

/// What traps tell the rest of the game; nothing yet.
class ITrapsEventsEmitter {
public:
    virtual ~ITrapsEventsEmitter() = default;
};

/// The traps of the level in play, which run on game time.
class ITrapsSystem {
public:
    virtual ~ITrapsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    /// None when the id is taken, or when the view's type has no record.
    virtual std::shared_ptr<ITrapController> Register(const std::string& uniqueId, ITrapView& view) = 0;
    virtual void Remove(const std::string& uniqueId) = 0;
    /// The level's trap objects go back to the pool, and their controllers go with them.
    virtual void DespawnViews() = 0;
};

} // namespace Velkaro::Drovane
