/*
 * Declares the survival characters: a shared controller, its player and enemy forms, the factory
 * that picks between them, and the scene component that supplies their parts. The component
 * gathers the parts into a config, and the controller's InitializeInternal copies the pointers and
 * starts the parts. The controllers don't own the parts, so the scene object must outlive their
 * use. Getters for parts and static models can return null, and callers have to check.
 */
#pragma once

#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/characters/weapons/weapon_ports.h"

namespace Velkaro::Drovane {

class DrovaneGameStaticModel;
class ICharacterEffectsService;

/// The parts of a survival character that its scene object carries. Any may be missing.
struct DrovaneCharacterControllerConfig : CharacterControllerConfig {
    // The two grips are handed to the weapons' Initialize and aren't used when there are no
    // weapons.
    Transform* weaponLeftGripParent = nullptr;
    Transform* weaponRightGripParent = nullptr;
    ICharacterWeapons* weapons = nullptr;
    ICharacterLoot* loot = nullptr;
    ICharacterAttributes* attributes = nullptr;
    // Stamina and leveling are read only by PlayerCharacter; the other controllers ignore them.
    IDrovanePlayerCharacterStamina* stamina = nullptr;
    IDrovanePlayerCharacterLeveling* leveling = nullptr;
    CharacterBars* bars = nullptr;
};

/// A survival character: weapons, hit points, loot and a health bar over the framework's controller. It works
/// without weapons.
class DrovaneCharacterController : public CharacterControllerDefault,
                                   public virtual IDrovaneCharacterController,
                                   public ICharacterAttributesObserver {
public:
    /// A new injected controller per call.
    using Factory = Engine::Factory<DrovaneCharacterController>;

    static void Describe(Type<DrovaneCharacterController>& type);

    // The plain controller has no balance data. The player and the enemy override this with their
    // own record, which may be null too.
    const IDrovaneCharacterStaticModel* StaticModel() const override { return nullptr; }
    // This and the next three getters return null until InitializeInternal has run, and afterwards
    // for a part the object lacks.
    ICharacterWeapons* Weapons() const override { return _weapons; }
    ICharacterLoot* Loot() const override { return _loot; }
    ICharacterAttributes* Attributes() const override { return _attributes; }
    CharacterBars* Bars() const override { return _bars; }
    Engine::SceneObject* SceneObject() const override;
    void SetCharactersInteraction(bool enabled) override;
    /// Losses of hit points are damage, or the death when they reach 0 on a living character.
    void OnCharacterAttributesChanged(IDrovaneCharacterController& character, eCharacterAttributeType attribute,
                                      float currentValue, float delta) override;
    void Tick(float deltaTime) override;

protected:
    // An override must call this one. The player and the enemy first set what the shared parts may
    // ask for, such as the static model, and call it last.
    void InitializeInternal(int id, const std::shared_ptr<CharacterControllerConfig>& config) override;
    void DisposeInternal() override;

    Injected<ICharactersEventsEmitter> _eventsEmitter;
    Injected<IDrovaneCharactersRepository> _drovaneCharactersRepository;
    // These four are borrowed from the config and not deleted here.
    ICharacterWeapons* _weapons = nullptr;
    ICharacterAttributes* _attributes = nullptr;
    ICharacterLoot* _loot = nullptr;
    CharacterBars* _bars = nullptr;
};

// The player adds leveling, stamina and actions at triggers to the shared controller. BindTrigger
// starts an action and UnbindTrigger ends it; CancelAction only breaks it off, with the trigger
// still bound.
class PlayerCharacter final : public DrovaneCharacterController, public IDrovanePlayerCharacterController {
public:
    using PlayerFactory = Engine::Factory<PlayerCharacter>;

    static void Describe(Type<PlayerCharacter>& type);

    const IDrovaneCharacterStaticModel* StaticModel() const override { return _staticModel; }
    const IDrovanePlayerStaticModel* PlayerStaticModel() const override { return _staticModel; }
    // Casts the navigator on each call, so it follows a change of the base's navigator.
    IDrovanePlayerCharacterNavigator* PlayerNavigator() const override;
    IDrovanePlayerCharacterLeveling* Leveling() const override { return _leveling; }
    IDrovanePlayerCharacterStamina* Stamina() const override { return _stamina; }
    bool IsInAction() const override { return _isInAction; }
    void BindTrigger(TriggerBehaviour& trigger) override;
    void UnbindTrigger(TriggerBehaviour& trigger) override;
    void CancelAction() override;
    TriggerBehaviour* CurrentTrigger() const { return _currentTrigger; }
    // Changes only the pointer and neither starts nor ends an action; BindTrigger and
    // UnbindTrigger do that.
    void SetCurrentTrigger(TriggerBehaviour* trigger) { _currentTrigger = trigger; }
    /// Then the stamina.
    void Tick(float deltaTime) override;

private:
    void InitializeInternal(int id, const std::shared_ptr<CharacterControllerConfig>& config) override;
    /// In the action: no attacks, no weapon, the action's animation, facing what it works on. Out: the weapon back.
    void SetAction(bool inAction, const std::string& animation);

    // Follows the last SetAction; CancelAction and a new binding clear it.
    bool _isInAction = false;
    IDrovanePlayerCharacterLeveling* _leveling = nullptr;
    IDrovanePlayerCharacterStamina* _stamina = nullptr;
    // Owned by the balance data, and null when that has no player record.
    const IDrovanePlayerStaticModel* _staticModel = nullptr;
    // Not owned, so a trigger that goes away must be unbound first. SetAction faces the player
    // towards its linked object.
    TriggerBehaviour* _currentTrigger = nullptr;
};

// An enemy takes its type from the character's tag and its balance record from that type.
class EnemyCharacter final : public DrovaneCharacterController, public IDrovaneEnemyCharacterController {
public:
    using EnemyFactory = Engine::Factory<EnemyCharacter>;

    static void Describe(Type<EnemyCharacter>& type);

    const IDrovaneCharacterStaticModel* StaticModel() const override { return _staticModel; }
    const IDrovaneEnemyStaticModel* EnemyStaticModel() const override { return _staticModel; }
    eEnemyType EnemyType() const override { return _enemyType; }
    /// Then its animations play at the bullet-time factor.
    void Tick(float deltaTime) override;

private:
    void InitializeInternal(int id, const std::shared_ptr<CharacterControllerConfig>& config) override;

    Injected<ICharacterEffectsService> _effectsService;
    // Null when the data has no record for the type; ApplyGameBalanceData then leaves the parts as
    // they are.
    const IDrovaneEnemyStaticModel* _staticModel = nullptr;
    // Also the type used when the tag names no known one.
    eEnemyType _enemyType = eEnemyType::ZOMBIE_NORMAL;
};

/// Picks the controller by the settings' controller id.
class CharacterFactory final : public ICharacterFactory {
public:
    // Both ids are compared exactly, case included, so "Drovane_Player" would give the plain
    // controller.
    static constexpr std::string_view PLAYER_CONTROLLER = "drovane_player";
    static constexpr std::string_view ENEMY_CONTROLLER = "drovane_enemy";

    static void Describe(Type<CharacterFactory>& type);

    std::shared_ptr<ICharacterController> Create(const std::string& type) override;

private:
    Injected<DrovaneCharacterController::Factory> _factory;
    Injected<PlayerCharacter::PlayerFactory> _playerFactory;
    Injected<EnemyCharacter::EnemyFactory> _enemyFactory;
};

/// The character component of survival characters: it gathers their survival parts and applies an enemy's
/// balance data.
class DrovaneCharacterControllerBehaviour : public CharacterControllerBehaviour, public IProjectileTarget {
public:
    static void Describe(Type<DrovaneCharacterControllerBehaviour>& type);

    // Binds the controller first, then applies the balance data to it.
    void InitializeCharacter(std::shared_ptr<ICharacterController> character, int id) override;
    /// Where projectiles fired at it head for.
    Vec3 ImpactPoint() const override;
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    // Acts on a bound enemy only, and overwrites hit points, speed, damage and vision with the
    // record's values.
    void ApplyGameBalanceData();
    ICharacterBrain* Brain() const { return _brain; }
    /// None while unbound.
    ICharacterController* BoundCharacter() const { return _characterController.get(); }
    // False while unbound, so callers needn't check for a controller first.
    bool IsInteractable() const { return _characterController && _characterController->IsInteractable(); }
    // Null until FillConfig has gathered the parts.
    ICharacterAttributes* Attributes() const { return _attributes; }
    CharacterBars* Bars() const { return _bars; }

protected:
    std::shared_ptr<CharacterControllerConfig> MakeConfig() const override;
    void FillConfig(CharacterControllerConfig& config) override;

private:
    Ref<Transform> _weaponLeftHandGripParent;
    Ref<Transform> _weaponRightHandGripParent;
    // Optional; without it ImpactPoint uses the component's own transform.
    Ref<Transform> _projectileImpactPoint;
    ICharacterWeapons* _weapons = nullptr;
    ICharacterLoot* _loot = nullptr;
    ICharacterAttributes* _attributes = nullptr;
    CharacterBars* _bars = nullptr;
};

/// The balance data from the survival data's "player" and "enemies" tables.
class DrovaneCharactersRepository final : public IDrovaneCharactersRepository {
public:
    static void Describe(Type<DrovaneCharactersRepository>& type);

    // The records returned by both getters belong to the injected static model, so callers must
    // not delete them.
    const IDrovanePlayerStaticModel* GetPlayerStaticModel() const override;
    const IDrovaneEnemyStaticModel* GetEnemyStaticModel(eEnemyType enemyType) const override;

private:
    Injected<DrovaneGameStaticModel> _staticModel;
};

// Binds the repositories, the controller factories, the effects service and the events emitter
// that the controllers have injected.
class DrovaneCharactersServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

// Binds the use cases and the factories for movement, detection, attack and death behaviours.
class DrovaneCharactersUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// The characters of the survival game.
class DrovaneCharactersModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
