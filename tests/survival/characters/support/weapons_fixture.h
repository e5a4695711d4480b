/*
 * Runs the real weapons, ammunition and shooting code on characters whose brain, legs, level and
 * animations are simple counters. The constructor binds the services, loads a scene of inactive
 * templates, fills the static models with round numbers and registers a player and two enemy
 * types. A test spawns characters, changes public fields on the fakes and reads health, ammunition
 * and counts. The settings and models are bound while still empty and filled later through the
 * same shared pointers, so filling them has to change those objects and not replace them.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "modules/globals/globals.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/player/player_progress.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/characters/weapons/ammunition.h"
#include "survival/characters/weapons/character_weapons.h"
#include "survival/characters/weapons/poison_spitter.h"
#include "survival/characters/weapons/shooting_controllers.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/types.h"
#include "survival/world/components/components_module.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>
#include <map>

namespace Velkaro::Drovane::WeaponFakes {

struct Globals : Object, Prototype::IGlobalsSystem {
    std::string GetString(std::string_view) const override { return {}; }
    int GetInt(std::string_view) const override { return 0; }
    // Ids that are not in the table below read as 0 instead of failing, so a misspelt id shows up
    // as a zero value.
    float GetFloat(std::string_view id) const override {
        const auto found = values.find(std::string(id));
        return found == values.end() ? 0.f : found->second;
    }
    std::optional<std::vector<std::string>> GetStringArray(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }
    void Initialize() override {}
    void Dispose() override {}

    // Defaults that a test can overwrite through the fixture's globals pointer. The recovery speed
    // of 0 is a deliberate entry, though an absent id would read the same.
    std::map<std::string, float> values{
        {"MAX_STAMINA", 100},         {"CONSUME_STAMINA_SPEED", 20}, {"STOP_RECOVERING_STAMINA_TIME", 1},
        {"STAMINA_RECOVER_SPEED", 0}, {"PUDDLE_DURATION", 4},        {"PUDDLE_SLOWDOWN_MULTIPLIER", 0.5f}};
};

struct LevelEvents : Object, ILevelEventsEmitter {
    void OnBeforeLoadingLevelScene(const std::string&) override {}
    void OnAfterLoadingLevelScene(const std::string&) override {}
    void OnBeforeUnloadinglevelScene(const std::string&) override {}
    void OnAfterUnloadinglevelScene(const std::string&) override {}
    void OnLevelCompleted() override {}
    void OnLevelFailed(bool) override {}
    void OnLevelContinued() override {}
    void OnLevelExitOnFailure() override {}
};

/// One effect controller that only counts what it is told.
struct Effect : IEffectController {
    eEffectType Type() const override { return params.EffectType; }
    int EntityId() const override { return params.EntityId; }
    float Value() const override { return params.EffectValue; }
    // Equal to the total time at every moment, because Tick counts nothing down and
    // ResetRemainingTime only adds to a counter.
    float RemainingTime() const override { return params.EffectTime; }
    float TotalTime() const override { return params.EffectTime; }
    void Tick(float) override {}
    // Counts applications only; the effect has no influence on any character.
    void ApplyEffect() override { ++applied; }
    void RemoveEffect() override {}
    void ResetRemainingTime() override { ++resets; }

    EffectParams params;
    int applied = 0;
    int resets = 0;
};

/// Holds the infinite-ammunition effect for the ids listed, and makes counting effects.
struct Effects : Object, IEffectsSystem {
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    // Keeps a second owner in created, so a test can still read the parameters and counters after
    // the caller has dropped its pointer. The list grows with each call, and RemoveEffect takes
    // nothing out.
    std::shared_ptr<IEffectController> Create(EffectParams params) override {
        auto effect = std::make_shared<Effect>();
        effect->params = params;
        created.push_back(effect);
        return effect;
    }
    void RemoveEffect(int, const std::shared_ptr<IEffectController>&) override {}
    // Answers from the id set alone. Creating an INFINITE_AMMO effect does not make this true; the
    // test has to insert the entity's id.
    bool HasEffectOfType(int id, eEffectType type) const override {
        return type == eEffectType::INFINITE_AMMO && infiniteAmmoFor.contains(id);
    }
    const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int) const override { return none; }

    std::set<int> infiniteAmmoFor;
    std::vector<std::shared_ptr<Effect>> created;
    std::vector<std::shared_ptr<IEffectController>> none;
};

/// Sees through its object's vision; dead once told.
struct Brain : Component, ICharacterBrain {
    bool IsDead() const override { return dead; }
    // Looks the component up on each call, so it returns the vision of this very copy and not that
    // of the template.
    CharacterVision* Vision() const override { return GetComponent<CharacterVision>(); }
    bool CanBePushedByProjectiles() const override { return pushable; }
    // A character that is initialized again is alive again. The pushable flag and the list of sent
    // events keep their values.
    void Initialize(ICharacterController&) override { dead = false; }
    void Dispose() override {}
    void Tick(float) override {}
    void OnWalkCancelled() override {}
    void OnWalkCompleted() override {}
    void OnDamageReceived() override {}
    // Death is not recorded here: IsDead changes only when a test writes to dead.
    void OnDie() override {}
    // Keeps the names in order of arrival, repeats included.
    void SendEvent(const std::string& eventName) override { sent.push_back(eventName); }

    bool dead = false;
    bool pushable = true;
    std::vector<std::string> sent;
};

/// Stands where it is put.
struct Legs : Component, ICharacterNavigator {
    float MinSpeed() const override { return 0; }
    void SetMinSpeed(float) override {}
    float MaxSpeed() const override { return 0; }
    void SetMaxSpeed(float) override {}
    float CurrentSpeed() const override { return 0; }
    float SpeedMultiplier() const override { return 1; }
    bool IsMoving() const override { return false; }
    bool IsRunning() const override { return false; }
    void SetIsRunning(bool) override {}
    Vec3 Forward() const override { return Vec3(0, 0, 1); }
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    void Initialize(ICharacterNavigatorEventsEmitter*) override {}
    void Dispose() override {}
    void RandomizeSpeed() override {}
    // Placement is ignored, which is why the fixture's Spawn writes the position to the transform
    // itself.
    void PlaceAt(Vec3, Quat) override {}
    void MoveTo(Vec3) override {}
    void MoveTo(Vec3, Quat) override {}
    void FollowTarget(Engine::SceneObject*) override {}
    void Rotate(Quat) override {}
    // The one navigator call that leaves a trace, so a test can tell that a walk was interrupted.
    void CancelMove() override { ++cancels; }
    void SetMaxSpeed() override {}
    void SetSpeedMultiplier(float) override {}
    void ResetSpeedMultiplier() override {}
    void Tick(float) override {}
    void FixedTick(float) override {}

    int cancels = 0;
};

/// The player's level, as a test sets it.
struct Leveling : Component, IDrovanePlayerCharacterLeveling {
    // The level comes straight from the field; experience and RefreshLevel do not affect it.
    int Level() const override { return level; }
    int Experience() const override { return 0; }
    float Progress() const override { return 0; }
    void Initialize(IDrovanePlayerCharacterController&) override {}
    void RefreshLevel() override {}
    int GetXPToReachLevel(int) const override { return 0; }

    int level = 1;
};

/// Counts what the attack animations are asked to do.
struct Animations : Component, ICharacterAnimations {
    void Initialize() override {}
    void Dispose() override {}
    void ApplyOverride(const std::shared_ptr<Engine::AnimatorOverride>&) override {}
    void SetAnimatorState(const std::string&) override {}
    bool IsInAnimatorState(const std::string&) const override { return false; }
    void SetIdle() override {}
    void SetAnimatorSpeed(float) override {}
    void SetAnimationsSpeed(float) override {}
    void SetIsCarrying(bool) override {}
    void SetBool(const std::string&, bool) override {}
    void SetTrigger(const std::string&) override {}
    // Stores the last speed only. The initial -1 is no usable speed, so it shows that none has
    // been set yet.
    void SetAttackAnimationSpeed(float speed) override { attackSpeed = speed; }
    // Counts requests and plays nothing, so no animation event follows from it; a test has to
    // trigger the moment of the shot itself.
    void PlayAttackAnimation() override { ++attacks; }
    void CancelAttackAnimation() override { ++cancels; }
    void PlayActionAnimation(const std::string&) override {}
    void StopActionAnimation(const std::string&) override {}
    void CancelActionAnimation() override {}
    void PlaySpawnAnimation() override {}

    float attackSpeed = -1;
    int attacks = 0;
    int cancels = 0;
};

/// Characters of the survival game with weapons from the templates of a small scene: the player with a pistol that
/// reaches 6 units at 2 shots a second and a capacity of 3 rounds, zombies with bare hands, and rabbits.
struct WeaponsFixture : testing::Test {
    // All bindings and both installers come before the scene is loaded, so its components find
    // their services. RUNTIME is also set before the load, and the characters system is
    // initialized only once the pools exist.
    WeaponsFixture() {
        Container& container = engine.GetContainer();
        container.BindInstance(std::make_shared<Core::CoreServerSettings>());
        container.Bind<Core::CallSecuritySigner>().As<Core::ISecuritySigner>();
        container.Bind<GameStateSystem>().As<IGameStateSystem>();
        ComponentsSystemModuleInstaller().InstallBindings(container);
        container.BindInstance(settings);
        container.BindInstance(weaponsSettings);
        container.BindInstance(globals).As<Prototype::IGlobalsSystem>();
        container.BindInstance(levelEvents).As<ILevelEventsEmitter>();
        container.BindInstance(effects).As<IEffectsSystem>();
        container.BindInstance(events);
        container.BindInstance(staticModel);
        DrovaneCharactersModuleInstaller().InstallBindings(container);
        WeaponsModuleInstaller().InstallBindings(container);
        container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
        // Paths are relative to the object that holds the component: the pistol finds its child
        // Muzzle and its sibling ../Bullet, while the turret's Gun needs ../../Bullet to climb out
        // of Turret first. The parent Templates is inactive, so the objects below it stay inactive
        // in the hierarchy. Renaming an object breaks these paths and the lookups further down.
        engine.LoadScene(R"(
- name: Templates
  active: false
  children:
    - name: P92
      WeaponController: {weaponType: P92}
      WeaponShootingController: {hasLimitedRange: true, range: 6, firePoint: Muzzle, projectileTemplate: ../Bullet}
      children: [{name: Muzzle, Transform: {position: [0, 1, 0]}}]
    - name: Hands
      WeaponController: {weaponType: MELEE_ZOMBIE}
      MeleeWeaponShootingController: {hasLimitedRange: true, range: 1.5}
    - name: Spitter
      WeaponController: {weaponType: POISON_SPITTER}
      PoisonSpitterWeaponShootingController: {firePoint: Mouth, projectileTemplate: ../Spit, puddleTemplate: ../Puddle,
                                              groundLayerMask: [Ground]}
      children: [{name: Mouth, Transform: {position: [0, 1, 0]}}]
    - name: Spit
      WeaponProjectile: {reachThreshold: 0.2}
    - name: Puddle
      SphereCollider: {radius: 0.8, isTrigger: true}
      PoisonPuddle: {}
    - name: Bullet
      layer: Projectile
      SphereCollider: {radius: 0.05, isTrigger: true}
      WeaponProjectile: {}
    - name: Turret
      CharacterVision: {Range: 8, Angle: 360, CloseRange: 0, AutoRefresh: false, layerMask: [Enemy]}
      TurretAmmoController: {}
      TurretAnimations: {}
      TurretBehaviour: {muzzleParent: Muzzle, firePoint: Muzzle, weaponController: Gun}
      children:
        - {name: Muzzle, Transform: {position: [0, 1, 0]}}
        - name: Gun
          WeaponController: {weaponType: TURRET}
          WeaponShootingController: {firePoint: ../Muzzle, projectileTemplate: ../../Bullet}
- name: Reload
  AmmoReloadBehaviour: {}
  AmmoReloadToPlayerSensorAdapter: {ammoReloadBehaviour: .}
)");
        engine.Add<Core::GlobalPoolSystem>("pools");
        Characters().Initialize();

        // Without bonuses, a full load of 3 rounds at 10 damage adds up to 30, the health given to
        // each enemy below.
        auto player = std::make_shared<DrovanePlayerStaticModel>();
        player->id = "player";
        player->_maxHp = 100;
        player->_maxAmmo = 3;
        player->_neededXps = {0, 100};
        player->SetAttackSpeedBonusesRAW({"0", "25%"});
        staticModel->player.emplace("player", player);
        for (const char* type : {"ZOMBIE_NORMAL", "ANIMAL_RABBIT"}) {
            auto enemy = std::make_shared<DrovaneEnemyStaticModel>();
            enemy->id = type;
            // The attack damage of 7 differs from the 4 in the record for bare hands, so the two
            // sources can be told apart in a result.
            enemy->_maxHp = 30;
            enemy->_attackDamage = 7;
            enemy->_visionRange = 10;
            enemy->_visionAngle = 360;
            staticModel->enemies.emplace(type, enemy);
        }
        // A field left out takes the default from Record, which is not always 0: bare hands get a
        // knockback of 10 and a speed of 0, and the spitter and the turret get a stamina cost of
        // 10.
        AddWeaponRecord(eWeaponType::P92, {.fireRate = 2, .speed = 20, .knockback = 0, .damage = 10, .stamina = 5});
        AddWeaponRecord(eWeaponType::MELEE_ZOMBIE, {.fireRate = 1, .damage = 4, .stamina = 0});
        AddWeaponRecord(eWeaponType::POISON_SPITTER, {.fireRate = 1, .speed = 10, .knockback = 0, .damage = 50});
        AddWeaponRecord(eWeaponType::TURRET, {.fireRate = 4, .speed = 30, .knockback = 0, .damage = 6});

        // The turret has no entry here, since its weapon is already part of its own scene object.
        // The pointers refer to scene objects, so these have to outlive their use in the settings.
        weaponsSettings->weapons = {
            {.type = eWeaponType::P92, .weaponTemplate = &engine.Find("Templates/P92")},
            {.type = eWeaponType::MELEE_ZOMBIE, .weaponTemplate = &engine.Find("Templates/Hands")},
            {.type = eWeaponType::POISON_SPITTER, .weaponTemplate = &engine.Find("Templates/Spitter")}};

        // The player alone gets stamina and a level, and takes its ammunition from another
        // controller than the enemies do.
        AddTemplate<PlayerAmmoController, DrovanePlayerCharacterStamina, Leveling>("PLAYER", "drovane_player", "Player",
                                                                                   eWeaponType::P92);
        AddTemplate<EnemyAmmoController>("ZOMBIE_NORMAL", "drovane_enemy", "Enemy", eWeaponType::MELEE_ZOMBIE);
        AddTemplate<EnemyAmmoController>("ANIMAL_RABBIT", "drovane_enemy", "Enemy", eWeaponType::MELEE_ZOMBIE);
    }

    // Knockback and stamina default to 10 and the rest to 0, so a record that needs none of these
    // two has to say so.
    struct Record {
        float fireRate = 0, speed = 0, knockback = 10, damage = 0, stamina = 10;
    };

    // The enum name serves as both the id and the key, so the two cannot drift apart.
    void AddWeaponRecord(eWeaponType type, Record record) {
        auto model = std::make_shared<WeaponStaticModel>();
        model->id = EnumName(type);
        model->_fireRate = record.fireRate;
        model->_projectileSpeed = record.speed;
        model->_projectileKnockback = record.knockback;
        model->_projectileDamage = record.damage;
        model->_staminaCost = record.stamina;
        staticModel->weapons.emplace(EnumName(type), model);
    }

    template <class... Parts>
    void AddTemplate(const std::string& type, const std::string& controller, const std::string& layer,
                     eWeaponType weapon) {
        // Under an inactive holder, so that the copies come out active.
        if (!_templates)
            _templates = &SceneObject::Create("CharacterTemplates");
        // The holder is created on the first call and shared by later ones. It is switched off
        // before the template is created under it, so the template is inactive in the hierarchy
        // while its own flag stays on.
        _templates->SetActive(false);
        SceneObject& object = SceneObject::Create(type, _templates.Get());
        object.SetLayer(layer);
        object.AddComponent<DrovaneCharacterControllerBehaviour>();
        object.AddComponent<SphereCollider>().SetRadius(0.4f);
        object.AddComponent<Brain>();
        object.AddComponent<Legs>();
        object.AddComponent<Animations>();
        object.AddComponent<CharacterAttributes>();
        object.AddComponent<CharacterAnimationEvents>();
        CharacterVision& vision = object.AddComponent<CharacterVision>();
        // A full circle of 10 units makes facing irrelevant, so only distance and layer decide
        // what is seen. The range is wider than the pistol's 6, which leaves room for targets that
        // are seen but out of reach.
        vision.Range = 10;
        vision.Angle = 360;
        vision.CloseRange = 0;
        // Vision does not update by itself, so a test has to refresh it after moving or spawning
        // characters.
        vision.AutoRefresh = false;
        // The player looks for enemies and everyone else looks for the player, so enemies do not
        // pick each other as targets.
        vision.layerMask = Layers::Mask({type == "PLAYER" ? "Enemy" : "Player"});
        (object.AddComponent<Parts>(), ...);
        // Added after the extra parts, so the ammunition controller is already on the object when
        // the weapons component arrives.
        object.AddComponent<CharacterWeapons>().SetInitialWeapon(weapon);
        settings->Characters.push_back(
            {.Type = type, .Templates = {&object.GetTransform()}, .ControllerType = controller});
    }

    // The copy needs no activation, thanks to the inactive holder. It is created first and moved
    // afterwards, so it exists briefly at its starting place.
    std::shared_ptr<ICharacterController> Spawn(const std::string& type, Vec3 position) {
        std::shared_ptr<ICharacterController> character = Characters().Create(type);
        character->GetTransform(ICharacterPositions::ROOT).SetPosition(position);
        return character;
    }

    ICharactersSystem& Characters() { return engine.GetContainer().Resolve<ICharactersSystem>(); }
    // Requires the component on the root object; the pointer is not checked before it is
    // dereferenced.
    template <class T>
    static T& Part(const std::shared_ptr<ICharacterController>& character) {
        return *character->GetTransform(ICharacterPositions::ROOT).Owner().GetComponent<T>();
    }
    // Reads the current value and not the maximum, so an enemy at 30 that takes a plain hit of 10
    // reads 20.
    static float Hp(const std::shared_ptr<ICharacterController>& character) {
        return Part<CharacterAttributes>(character).GetAttributeValue(eCharacterAttributeType::CURRENT_HP);
    }
    static CharacterWeapons& WeaponsOf(const std::shared_ptr<ICharacterController>& character) {
        return Part<CharacterWeapons>(character);
    }
    // Valid only while a weapon is equipped and has its ammunition controller, as neither pointer
    // is checked. Ask again after a weapon change, because the reference belongs to the earlier
    // weapon.
    static IAmmoController& AmmoOf(const std::shared_ptr<ICharacterController>& character) {
        return *WeaponsOf(character).CurrentWeapon()->Ammo();
    }

    // The game's content is there for a test that equips the game's own weapons.
    Velkaro::Testing::TestEngine engine{{RegisterSurvivalTypes}, {.contentFolders = {"survival", "shared"}}};
    // These objects exist before the constructor body binds them. A test changes them in place,
    // and the code under test sees it because it shares the same instances.
    std::shared_ptr<CharactersSettings> settings = std::make_shared<CharactersSettings>();
    std::shared_ptr<WeaponsSettings> weaponsSettings = std::make_shared<WeaponsSettings>();
    std::shared_ptr<Globals> globals = std::make_shared<Globals>();
    std::shared_ptr<LevelEvents> levelEvents = std::make_shared<LevelEvents>();
    std::shared_ptr<Effects> effects = std::make_shared<Effects>();
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    std::shared_ptr<DrovaneGameStaticModel> staticModel = std::make_shared<DrovaneGameStaticModel>();

private:
    // Empty until the first AddTemplate call, which is how that method knows to create the holder.
    Ref<SceneObject> _templates;
};

} // namespace Velkaro::Drovane::WeaponFakes
