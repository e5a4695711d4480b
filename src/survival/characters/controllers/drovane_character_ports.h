#pragma once

#include "engine/core/enum.h"
#include "survival/characters/framework/character_ports.h"

#include <vector>

namespace Velkaro::Drovane {

VELKARO_ENUM(eCharacterAttributeType, CURRENT_HP = 0);

class ICharacterAttributesObserver {
public:
    virtual ~ICharacterAttributesObserver() = default;

    virtual void OnCharacterAttributesChanged(IDrovaneCharacterController& character, eCharacterAttributeType attribute,
                                              float currentValue, float delta) = 0;
};

/// A character's attributes; only its hit points so far, which nothing clamps.
class ICharacterAttributes {
public:
    virtual ~ICharacterAttributes() = default;

    virtual void Initialize(IDrovaneCharacterController& character) = 0;
    virtual std::vector<eCharacterAttributeType> GetAllAttributes() const = 0;
    /// -1 for one it lacks.
    virtual float GetAttributeValue(eCharacterAttributeType attributeType) const = 0;
    /// False for one it lacks. A change is told to every observer.
    virtual bool SetAttributeValue(eCharacterAttributeType attributeType, float newValue) = 0;
    virtual void AddObserver(ICharacterAttributesObserver& observer) = 0;
    virtual void RemoveObserver(ICharacterAttributesObserver& observer) = 0;
};

/// What a dying enemy leaves.
class ICharacterLoot {
public:
    virtual ~ICharacterLoot() = default;

    virtual void SpawnLoot(int characterId, Vec3 position) = 0;
};

/// The player's level, from its experience.
class IDrovanePlayerCharacterLeveling {
public:
    virtual ~IDrovanePlayerCharacterLeveling() = default;

    virtual int Level() const = 0;
    virtual int Experience() const = 0;
    /// Within the current level; 0 at the last.
    virtual float Progress() const = 0;
    virtual void Initialize(IDrovanePlayerCharacterController& character) = 0;
    virtual void RefreshLevel() = 0;
    virtual int GetXPToReachLevel(int level) const = 0;
};

class IDrovanePlayerCharacterStamina {
public:
    virtual ~IDrovanePlayerCharacterStamina() = default;

    virtual float CurrentStamina() const = 0;
    virtual float MaxStamina() const = 0;
    virtual float StaminaProgress() const = 0;
    virtual bool IsRunning() const = 0;
    virtual void SetIsRunning(bool isRunning) = 0;
    virtual bool IsLooting() const = 0;
    virtual void SetIsLooting(bool isLooting) = 0;
    virtual bool IsGrabbed() const = 0;
    virtual void SetIsGrabbed(bool isGrabbed) = 0;
    virtual bool HasInfiniteStamina() const = 0;
    virtual void SetHasInfiniteStamina(bool hasInfiniteStamina) = 0;
    virtual void Initialize(IDrovaneCharacterController& character) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void ConsumeStamina(float amount) = 0;
    virtual void RestoreStamina(float amount) = 0;
    virtual void RestoreFullStamina() = 0;
    virtual void ConsumeStamineToHitTree() = 0;
};

/// The survival player's navigator, as its controller binds and turns it.
class IDrovanePlayerCharacterNavigator {
public:
    virtual ~IDrovanePlayerCharacterNavigator() = default;

    virtual void Initialize(IDrovanePlayerCharacterController& character) = 0;
    virtual void LookAt(Engine::Transform& target) = 0;
};

/// What the game does to the characters around the player at once.
class ISpecialCharacterUseCases {
public:
    virtual ~ISpecialCharacterUseCases() = default;

    /// Every other character within the global distance "ENEMY_PUSH_AWAY_MAX_DISTANCE" of the player is pushed away
    /// from it, and behaves again 2 seconds later.
    virtual void PushCharactersAwayFromPlayer() = 0;
};

} // namespace Velkaro::Drovane
