/*
 * Carries out what follows from a character's damage, death or level-up, and brings the player
 * back after a defeat. The handlers take a general character and probe it with dynamic_cast, so
 * survival, enemy and player steps run only where the cast succeeds. A death goes through shared
 * steps first and then splits: the player's fails the level, while an enemy's pays out experience
 * and money and is published. RevivePlayer reverses the player's side of this.
 */
#include "survival/characters/controllers/characters_events_emitter.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "modules/globals/globals.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/player/player_controls.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/consumables/consumable_pickups.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/ports/survival_screens.h"

#include <algorithm>

namespace Velkaro::Drovane {

void DrovaneCharactersEventsEmitter::Describe(Type<DrovaneCharactersEventsEmitter>& type) {
    type.Inject<&DrovaneCharactersEventsEmitter::_levelEventsEmitter>();
    type.Inject<&DrovaneCharactersEventsEmitter::_charactersSystem>();
    // Optional services may be absent, so each use of them below is guarded; those registered with
    // plain Inject are used unchecked.
    type.InjectOptional<&DrovaneCharactersEventsEmitter::_uiSystem>();
    type.InjectOptional<&DrovaneCharactersEventsEmitter::_globalsSystem>();
    type.Inject<&DrovaneCharactersEventsEmitter::_eventsService>();
    type.InjectOptional<&DrovaneCharactersEventsEmitter::_xpUseCases>();
    type.InjectOptional<&DrovaneCharactersEventsEmitter::_consumablesUseCases>();
}

void DrovaneCharactersEventsEmitter::OnCharacterDamaged(ICharacterController& character) {
    // A hit on a character that is already dead has no further effect here. A character without a
    // brain counts as alive.
    if (character.Brain() && character.Brain()->IsDead())
        return;
    auto* survival = dynamic_cast<IDrovaneCharacterController*>(&character);
    if (!survival)
        return;
    if (character.Brain())
        character.Brain()->OnDamageReceived();
    if (survival->Bars())
        survival->Bars()->RefreshHealth();
    if (dynamic_cast<IDrovanePlayerCharacterController*>(&character) && _uiSystem)
        _uiSystem->RefreshPlayerWidget();
}

void DrovaneCharactersEventsEmitter::OnCharacterDie(ICharacterController& character) {
    auto* survival = dynamic_cast<IDrovaneCharacterController*>(&character);
    if (!survival)
        return;
    auto* enemy = dynamic_cast<IDrovaneEnemyCharacterController*>(&character);
    // The insert fails for an id already seen. Returning here, ahead of the other effects, keeps
    // loot, experience and money from being given twice. The player is not covered by this check.
    if (enemy) {
        // The shot that kills a boomer and its own explosion both report the death. Each character has an id of its
        // own.
        if (!_deadEnemies.insert(character.Id()).second)
            return;
    }
    if (survival->Loot())
        survival->Loot()->SpawnLoot(character.Id(), character.GetPosition(ICharacterPositions::CENTER));
    if (survival->Bars())
        survival->Bars()->RefreshHealth();
    survival->SetCharactersInteraction(false);
    if (ICharacterNavigator* navigator = character.Navigator()) {
        navigator->CancelMove();
        // Standing beside the player it would keep following it, and so would its pooled copy.
        navigator->FollowTarget(nullptr);
    }
    // Sent after the movement is cancelled, so a move the brain starts in answer is not cancelled
    // by the lines above.
    if (character.Brain())
        character.Brain()->SendEvent("IsDead");
    if (dynamic_cast<IDrovanePlayerCharacterController*>(&character)) {
        if (_uiSystem)
            _uiSystem->RefreshPlayerWidget();
        _levelEventsEmitter->OnLevelFailed(false);
        // The player's death ends here: no experience, money or kill event follows.
        return;
    }
    if (!enemy)
        return;
    const IDrovaneEnemyStaticModel* record = enemy->EnemyStaticModel();
    // A missing record or one worth no experience skips this award alone; the money roll and the
    // kill event still follow.
    if (record && record->DeathXp() > 0 && _xpUseCases)
        _xpUseCases->AddXPFromWorld(static_cast<float>(record->DeathXp()),
                                    character.GetPosition(ICharacterPositions::CENTER));
    DropMoney(*enemy);
    _eventsService->Publish(GameplayEvents::ENEMY_KILLED, enemy);
}

void DrovaneCharactersEventsEmitter::DropMoney(const IDrovaneEnemyCharacterController& enemy) {
    // Without globals the chance is 0. With a chance of 0.3 a roll of 0.25 goes on to the drop and
    // one of 0.45 does not. No roll is made when the consumables are absent.
    const float probability = _globalsSystem ? _globalsSystem->GetFloat(ENEMY_LOOT_PROB) : 0.f;
    if (!_consumablesUseCases || Random().Value() > probability)
        return;
    const Engine::SceneObject* body = enemy.SceneObject();
    // The scene object's own position comes first; ROOT stands in when there is no scene object.
    const Vec3 position = body ? body->GetTransform().Position() : enemy.GetPosition(ICharacterPositions::ROOT);
    if (Consumable3D* pickup = _consumablesUseCases->SpawnLootConsumable(eConsumable::MONEY_SMALL, position))
        pickup->PlaySpawnAnimation();
}

void DrovaneCharactersEventsEmitter::OnCharacterLevelUp(ICharacterController& character, int) {
    if (!dynamic_cast<IDrovanePlayerCharacterController*>(&character))
        return;
    if (auto* brain = dynamic_cast<DrovaneCharacterPlayerBrain*>(character.Brain()))
        brain->OnLevelUp();
}

DrovaneCharacterPlayerBrain* PlayerCharacterUseCases::GetPlayerBrain() const {
    const auto player = _charactersSystem->GetPlayerCharacter();
    // Casting a null pointer gives null, so this one test covers both a missing player and a
    // character of another kind.
    if (!dynamic_cast<IDrovanePlayerCharacterController*>(player.get()))
        return nullptr;
    return dynamic_cast<DrovaneCharacterPlayerBrain*>(player->Brain());
}

void PlayerCharacterUseCases::Describe(Type<PlayerCharacterUseCases>& type) {
    type.Inject<&PlayerCharacterUseCases::_charactersSystem>();
}

void PlayerCharacterUseCases::RevivePlayer() {
    const auto character = _charactersSystem->GetPlayerCharacter();
    auto* player = dynamic_cast<IDrovanePlayerCharacterController*>(character.get());
    if (!player)
        return;
    if (player->Brain())
        player->Brain()->SendEvent("Revive");
    if (player->Animations()) {
        player->Animations()->SetBool("Die", false);
        player->Animations()->SetBool("Defeat", false);
    }
    // Reverses the switch-off made in OnCharacterDie.
    player->SetCharactersInteraction(true);
    // The hit points have to be restored before the bar is refreshed at the end, or the refresh
    // would come too early to show them.
    if (player->Attributes() && player->StaticModel())
        player->Attributes()->SetAttributeValue(eCharacterAttributeType::CURRENT_HP,
                                                static_cast<float>(player->StaticModel()->MaxHP()));
    if (player->Stamina())
        player->Stamina()->RestoreFullStamina();
    const WeaponController* weapon = player->Weapons() ? player->Weapons()->CurrentWeapon() : nullptr;
    // Only the current weapon is refilled. With 12 of 30 rounds, 18 are added; with 35 of 30 the
    // min makes the amount 0 instead of negative.
    if (IAmmoController* ammo = weapon ? weapon->Ammo() : nullptr)
        ammo->AddAmmo(ammo->MaxAmmo() - std::min(ammo->CurrentAmmo(), ammo->MaxAmmo()));
    // The health bar that hid at 0 hit points shows again.
    if (player->Bars())
        player->Bars()->RefreshHealth();
}

} // namespace Velkaro::Drovane
