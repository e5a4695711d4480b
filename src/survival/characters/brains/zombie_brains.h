#pragma once

#include "survival/characters/brains/base_brain.h"

namespace Velkaro::Drovane {

/// Patrols; follows the player it detects and strikes it within the weapon's range.
class ZombieNormalBrain final : public BaseBrain {
public:
    static void Describe(Type<ZombieNormalBrain>& type);

protected:
    void CreateBehaviours() override;
    void CreateStates() override;
    void DisposeBehaviours() override;
    void DisposeStates() override;
    void TickInternal(float deltaTime) override;
};

/// The runner and the boomer share one state machine, over their own behaviours: entering `MOVEMENT` runs only the
/// movement behaviour, and leaving a push runs nothing.
class ZombieChasingBrain : public BaseBrain {
protected:
    void CreateStates() override;
    void DisposeBehaviours() override;
    void DisposeStates() override;
    void TickInternal(float deltaTime) override;

    std::shared_ptr<ISpecialCharacterStateBehaviour> _movementBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> _detectionBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> _attackBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> _deathBehaviour;
};

/// Patrols; shouts at the player it detects, then runs after it at full speed.
class ZombieRunnerBrain final : public ZombieChasingBrain {
public:
    static void Describe(Type<ZombieRunnerBrain>& type);

protected:
    void CreateBehaviours() override;
};

/// Chases the player from the start and blows itself up beside it.
class ZombieBoomerBrain final : public ZombieChasingBrain {
public:
    static void Describe(Type<ZombieBoomerBrain>& type);

protected:
    void CreateBehaviours() override;
};

/// Patrols and never follows: a detection only alerts it.
class ZombieSpitterBrain final : public BaseBrain {
public:
    static void Describe(Type<ZombieSpitterBrain>& type);

protected:
    void CreateBehaviours() override;
    void CreateStates() override;
    void DisposeBehaviours() override;
    void DisposeStates() override;
    void TickInternal(float deltaTime) override;

private:
    std::shared_ptr<ISpecialCharacterStateBehaviour> _movementBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> _attackBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> _deathBehaviour;
};

} // namespace Velkaro::Drovane
