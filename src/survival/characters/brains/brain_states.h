#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// The states of an enemy brain's state machine.
VELKARO_ENUM(eSpecialCharacterState, START = 0, MOVEMENT = 1, FOLLOWING_TARGET = 2, ATTACKING = 3, PUSHING_AWAY = 4,
             ESCAPING = 5, DEAD = 6);
/// The triggers of an enemy brain's state machine.
VELKARO_ENUM(eSpecialCharacterTransitions, STARTED = 0, TARGET_DETECTED = 1, TARGET_IN_RANGE = 2,
             TARGET_OUTSIDE_RANGE = 3, PUSH_AWAY = 4, FINISH_PUSH_AWAY = 5, IS_DEAD = 6);

/// The four behaviours that a concrete brain picks.
VELKARO_ENUM(eMovementBehaviour, PATROL = 0, CHASER = 1, IDLE = 2);
VELKARO_ENUM(eDetectionBehaviour, FOLLOW = 0, SHOUT_AND_RUN = 1, LOOK = 2, ESCAPE = 3);
VELKARO_ENUM(eAttackBehaviour, NORMAL = 0, INFLATE = 1, SPIT = 2);
VELKARO_ENUM(eDeathBehaviour, NORMAL = 0, INFLATE = 1, NO_DESPAWN = 2);

class IDrovaneCharacterController;

/// What an enemy does while its brain is in one state: entered and left by the state machine, ticked every frame
/// in between. It talks back to the brain only through the brain's events.
class ISpecialCharacterStateBehaviour {
public:
    virtual ~ISpecialCharacterStateBehaviour() = default;

    virtual void Initialize(IDrovaneCharacterController& character) = 0;
    virtual void OnEntry() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void OnExit() = 0;
};

} // namespace Velkaro::Drovane
