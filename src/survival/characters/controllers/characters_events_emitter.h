#pragma once

#include "engine/container/injected.h"
#include "survival/characters/framework/character_ports.h"

#include <unordered_set>

namespace Velkaro::Prototype {
class IGlobalsSystem;
}

namespace Velkaro::Drovane {

class ConsumablesUseCases;
class DrovaneCharacterPlayerBrain;
class EventsService;
class ILevelEventsEmitter;
class ISurvivalScreens;
class IXpResourcesUseCases;

/// What the game does when a survival character is hurt, dies or levels up.
class DrovaneCharactersEventsEmitter final : public ICharactersEventsEmitter {
public:
    static constexpr std::string_view ENEMY_LOOT_PROB = "ENEMY_LOOT_PROB";

    static void Describe(Type<DrovaneCharactersEventsEmitter>& type);

    /// Nothing for a character whose brain is dead.
    void OnCharacterDamaged(ICharacterController& character) override;
    /// An enemy's death counts once, however many of its parts report it: its experience, a chance of money and the
    /// kill's event.
    void OnCharacterDie(ICharacterController& character) override;
    void OnCharacterLevelUp(ICharacterController& character, int level) override;

private:
    /// A small heap of money where the enemy fell, as often as "ENEMY_LOOT_PROB" says.
    void DropMoney(const IDrovaneEnemyCharacterController& enemy);

    Injected<ILevelEventsEmitter> _levelEventsEmitter;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Injected<EventsService> _eventsService;
    Injected<IXpResourcesUseCases> _xpUseCases;
    Injected<ConsumablesUseCases> _consumablesUseCases;
    /// The enemies whose death has been counted.
    std::unordered_set<int> _deadEnemies;
};

/// Brings the player back when the level is continued after a death.
class PlayerCharacterUseCases {
public:
    static void Describe(Type<PlayerCharacterUseCases>& type);

    /// Health, stamina and ammunition back, the health bar shown again.
    void RevivePlayer();
    /// None without a survival player and its brain.
    DrovaneCharacterPlayerBrain* GetPlayerBrain() const;

private:
    Injected<ICharactersSystem> _charactersSystem;
};

} // namespace Velkaro::Drovane
