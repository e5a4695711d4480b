/*
 * Runs the real survival brains on simple bodies whose legs, weapons and sight a test controls.
 * The constructor binds the fakes, starts the characters system, subscribes counters to two
 * gameplay events and registers one template per character kind. A test then spawns characters,
 * reports sightings through Sees, advances time with Play and reads the counters and flags on Legs
 * and Arms. The game state must be RUNTIME before the system is initialized, and the static models
 * are in place before anything is spawned.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/globals/globals.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/brains/animal_rabbit_brain.h"
#include "survival/characters/brains/zombie_brains.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/player/player_controls.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/world/components/components_module.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>
#include <map>

namespace Velkaro::Drovane::EnemyFakes {

struct Globals : Object, Prototype::IGlobalsSystem {
    std::string GetString(std::string_view) const override { return {}; }
    int GetInt(std::string_view) const override { return 0; }
    // An id that is not in the map reads as 0, so a test sets only the values it depends on. The
    // view is copied into a string because this map looks up by its own key type.
    float GetFloat(std::string_view id) const override {
        const auto found = values.find(std::string(id));
        return found == values.end() ? 0.f : found->second;
    }
    // Empty braces here make an optional without a value, not one that holds an empty list.
    std::optional<std::vector<std::string>> GetStringArray(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }
    void Initialize() override {}
    void Dispose() override {}

    std::map<std::string, float> values;
};

struct LevelEvents : Object, ILevelEventsEmitter {
    void OnBeforeLoadingLevelScene(const std::string&) override {}
    void OnAfterLoadingLevelScene(const std::string&) override {}
    void OnBeforeUnloadinglevelScene(const std::string&) override {}
    void OnAfterUnloadinglevelScene(const std::string&) override {}
    void OnLevelCompleted() override {}
    // Counts each failure whatever its argument; the other level events are ignored.
    void OnLevelFailed(bool) override { ++failures; }
    void OnLevelContinued() override {}
    void OnLevelExitOnFailure() override {}

    int failures = 0;
};

struct Effects : Object, IEffectsSystem {
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    // No effect is made, so callers get null and HasEffectOfType stays false for every entity.
    std::shared_ptr<IEffectController> Create(EffectParams) override { return nullptr; }
    void RemoveEffect(int, const std::shared_ptr<IEffectController>&) override {}
    bool HasEffectOfType(int, eEffectType) const override { return false; }
    const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int) const override { return none; }

    // GetEntityEffects returns a reference, so the empty list has to be a member rather than a
    // temporary.
    std::vector<std::shared_ptr<IEffectController>> none;
};

/// Legs that go where they are told at once, and remember it.
struct Legs : Component, ICharacterNavigator {
    float MinSpeed() const override { return 1; }
    void SetMinSpeed(float) override {}
    float MaxSpeed() const override { return 2; }
    void SetMaxSpeed(float) override {}
    // Reads 1 while moving, below the maximum of 2, and does not change with SetMaxSpeed.
    float CurrentSpeed() const override { return moving ? 1.f : 0.f; }
    float SpeedMultiplier() const override { return 1; }
    bool IsMoving() const override { return moving; }
    bool IsRunning() const override { return false; }
    void SetIsRunning(bool) override {}
    Vec3 Forward() const override { return Vec3(0, 0, 1); }
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    void Initialize(ICharacterNavigatorEventsEmitter*) override {}
    void Dispose() override {}
    void RandomizeSpeed() override {}
    // The only call here that changes the object's position; the rotation is ignored.
    void PlaceAt(Vec3 position, Quat) override { GetTransform().SetPosition(position); }
    // Stores the target and leaves the object where it stands. Since nothing here ever arrives,
    // moving stays true until CancelMove.
    void MoveTo(Vec3 target) override {
        destination = target;
        moving = true;
        ++moves;
    }
    // Forwards to the other overload, so either form adds exactly one to moves.
    void MoveTo(Vec3 target, Quat) override { MoveTo(target); }
    // Kept apart from MoveTo: following sets neither moving nor destination, and does not count as
    // a move.
    void FollowTarget(Engine::SceneObject* target) override { followed = target; }
    void Rotate(Quat) override { ++turns; }
    // The last destination stays readable after a cancel, so check moving to learn whether the
    // order still stands.
    void CancelMove() override {
        moving = false;
        ++cancels;
    }
    // Nothing in Legs clears this flag again; a test that needs a second reading has to reset it.
    void SetMaxSpeed() override { atMaxSpeed = true; }
    void SetSpeedMultiplier(float) override {}
    void ResetSpeedMultiplier() override {}
    void Tick(float) override {}
    void FixedTick(float) override {}

    bool moving = false;
    bool atMaxSpeed = false;
    // Empty means no order was given, which an order to go to the origin could not be told from
    // otherwise.
    std::optional<Vec3> destination;
    Engine::SceneObject* followed = nullptr;
    int cancels = 0;
    int turns = 0;
    int moves = 0;
};

/// A weapon in hand whose best target a test sets.
struct Arms : Component, ICharacterWeapons, IWeaponShootingController {
    float FireRate() const override { return 2; }
    float ShootAnimationSpeed() const override { return 1; }
    float Range() const override { return range; }
    void Initialize(WeaponController&, IWeaponHolder&) override {}
    bool CanShootToTarget(Engine::SceneObject*) const override { return armed; }
    bool CanShoot() const override { return armed; }
    IWeaponProjectile* Shoot(Engine::SceneObject*) override { return nullptr; }
    void PlayNoAmmoFeedback() override {}
    WeaponController* CurrentWeapon() const override { return nullptr; }
    // One component plays both the weapon holder and the weapon's shooting part. The cast is
    // needed because a const method has to hand out a mutable interface. Clearing armed makes this
    // null and also turns off CanShoot and CurrentWeaponHasAmmo.
    IWeaponShootingController* CurrentShooting() const override { return armed ? const_cast<Arms*>(this) : nullptr; }
    // The range argument is ignored: the test's target is returned however far away it is.
    Engine::SceneObject* FindBestTargetToAttack(float) const override { return target; }
    bool CurrentWeaponHasAmmo() const override { return armed; }
    bool IsAttacking() const override { return false; }
    bool IsAttackingAllowed() const override { return allowed; }
    void SetIsAttackingAllowed(bool isAttackingAllowed) override { allowed = isAttackingAllowed; }
    // Attacking is forbidden until this overload runs; the one that takes a WeaponController
    // leaves the flag alone.
    void Initialize(IDrovaneCharacterController&, Engine::Transform*, Engine::Transform*) override { allowed = true; }
    void Dispose() override {}
    void Tick(float) override {}
    void UseWeapon(eWeaponType) override {}
    // Counts every call, even when unarmed or not allowed, so a brain that skips those checks
    // shows up in the number.
    void Attack(Engine::SceneObject&) override { ++attacks; }
    void FinishAttack() override {}
    void CancelAttack() override { ++cancelled; }
    void ShowWeapon() override {}
    void HideWeapon() override {}

    bool armed = true;
    float range = 1.5f;
    bool allowed = false;
    Engine::SceneObject* target = nullptr;
    int attacks = 0;
    int cancelled = 0;
};

/// The survival characters over the real brains, with the player and every enemy kind made from simple bodies.
struct EnemiesFixture : testing::Test {
    // The members already exist when this body runs, so the fakes can be bound at once. They are
    // shared pointers, and the models added further down go into the same repository object that
    // was bound.
    EnemiesFixture() {
        engine.Add<Core::GlobalPoolSystem>("pools");
        Container& container = engine.GetContainer();
        container.Bind<GameStateSystem>().As<IGameStateSystem>();
        ComponentsSystemModuleInstaller().InstallBindings(container);
        container.BindInstance(settings);
        container.BindInstance(globals).As<Prototype::IGlobalsSystem>();
        container.BindInstance(levelEvents).As<ILevelEventsEmitter>();
        container.BindInstance(effects).As<IEffectsSystem>();
        container.BindInstance(events);
        DrovaneCharactersModuleInstaller().InstallBindings(container);
        container.BindInstance(repository).As<IDrovaneCharactersRepository>();
        container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
        Characters().Initialize();
        // The handlers capture this fixture and add to its counters, so each published event
        // counts once for every publication.
        events->Subscribe(GameplayEvents::ENEMY_KILLED, {Unowned, [this](const std::any&) { ++kills; }});
        events->Subscribe(GameplayEvents::PLAYER_DETECTED_BY_ENEMY,
                          {Unowned, [this](const std::any&) { ++detections; }});

        // This local is the player's static model and hides the fixture's player member, which
        // stays null until SpawnPlayer.
        auto player = std::make_shared<DrovanePlayerStaticModel>();
        player->_maxHp = 100;
        repository->player = player;
        // The keys have to match the enum names, because the repository looks a model up by
        // EnumName of its type.
        for (const std::string type : {"ZOMBIE_NORMAL", "ZOMBIE_STRONG", "ZOMBIE_FAST", "ANIMAL_RABBIT"}) {
            auto enemy = std::make_shared<DrovaneEnemyStaticModel>();
            enemy->_maxHp = 30;
            repository->enemies.emplace(type, enemy);
        }
        // The type chosen in a test decides the brain: ZOMBIE_FAST gets the runner and
        // ZOMBIE_STRONG the boomer. Only the player differs in controller and layer.
        AddTemplate<DrovaneCharacterPlayerBrain>("PLAYER", "drovane_player", "Player");
        AddTemplate<ZombieNormalBrain>("ZOMBIE_NORMAL", "drovane_enemy", "Enemy");
        AddTemplate<ZombieRunnerBrain>("ZOMBIE_FAST", "drovane_enemy", "Enemy");
        AddTemplate<ZombieBoomerBrain>("ZOMBIE_STRONG", "drovane_enemy", "Enemy");
        AddTemplate<ZombieSpitterBrain>("SPITTER", "drovane_enemy", "Enemy");
        AddTemplate<AnimalRabbitBrain>("ANIMAL_RABBIT", "drovane_enemy", "Enemy");
    }

    template <class Brain>
    void AddTemplate(const std::string& type, const std::string& controller, const std::string& layer) {
        SceneObject& object = SceneObject::Create(type);
        object.SetLayer(layer);
        object.AddComponent<DrovaneCharacterControllerBehaviour>();
        object.AddComponent<SphereCollider>();
        object.AddComponent<Legs>();
        object.AddComponent<Arms>();
        object.AddComponent<CharacterAttributes>();
        // With automatic refreshing off, a test decides through Sees when an enemy notices
        // someone.
        object.AddComponent<CharacterVision>().AutoRefresh = false;
        object.AddComponent<Brain>();
        object.SetActive(false);
        // Adds a new entry on every call and does not merge by type, so each type should be
        // registered once.
        settings->Characters.push_back(
            {.Type = type, .Templates = {&object.GetTransform()}, .ControllerType = controller});
    }

    /// At a place on the ground.
    std::shared_ptr<ICharacterController> Spawn(const std::string& type, Vec3 position = Vec3(0)) {
        // The order is create, activate, then place, so the brain's first tick already finds the
        // character at its position.
        auto character = Characters().Create(type);
        // The first copy of an inactive template comes out inactive.
        character->GetTransform(ICharacterPositions::ROOT).Owner().SetActive(true);
        // Quat takes w first, so these numbers mean no rotation.
        Part<Legs>(character).PlaceAt(position, Quat(1, 0, 0, 0));
        return character;
    }
    // Remembers the latest player; a second call replaces the pointer. The default place is 1 unit
    // from an enemy spawned at the origin, which is within the 1.5 range of Arms.
    std::shared_ptr<ICharacterController> SpawnPlayer(Vec3 position = Vec3(0, 0, 1)) {
        player = Spawn("PLAYER", position);
        return player;
    }

    ICharactersSystem& Characters() { return engine.GetContainer().Resolve<ICharactersSystem>(); }
    CharacterAttributesUseCases& Damage() { return engine.GetContainer().Resolve<CharacterAttributesUseCases>(); }
    // Looks on the root object only and dereferences the result unchecked, so T has to be one of
    // the template's components.
    template <class T>
    static T& Part(const std::shared_ptr<ICharacterController>& character) {
        return *character->GetTransform(ICharacterPositions::ROOT).Owner().GetComponent<T>();
    }
    // The brain has to derive from BaseBrain. For another kind the cast gives null, which is then
    // dereferenced.
    static BaseBrain& BrainOf(const std::shared_ptr<ICharacterController>& character) {
        return *dynamic_cast<BaseBrain*>(character->Brain());
    }
    static std::optional<eSpecialCharacterState> StateOf(const std::shared_ptr<ICharacterController>& character) {
        return BrainOf(character).State();
    }
    /// Characters tick as the game ticks them, a frame at a time.
    void Play(double seconds) {
        // Adding 1/60 repeatedly leaves rounding errors, and the small margin stops them from
        // causing an extra frame: 0.05 seconds is 3 frames. A partial frame is rounded up, so 0.04
        // is also 3, and 0 plays none.
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 60) {
            // Characters tick before the engine steps, so what a brain orders is in effect for the
            // same frame's step.
            Characters().Tick(1.0f / 60);
            engine.Step();
        }
    }
    // Calls the brain directly, so distance, angle and layers play no part in the sighting.
    void Sees(const std::shared_ptr<ICharacterController>& enemy, const std::shared_ptr<ICharacterController>& who) {
        BrainOf(enemy).OnObjectEnterVision(who->GetTransform(ICharacterPositions::ROOT).Owner());
    }
    void StartLevel() { events->Publish(GameplayEvents::LEVEL_START); }

    // Declared first, so it is destroyed last, after the fixture's own pointers to settings and
    // fakes are released.
    Velkaro::Testing::TestEngine engine;
    std::shared_ptr<CharactersSettings> settings = std::make_shared<CharactersSettings>();
    struct Repository : Object, IDrovaneCharactersRepository {
        const IDrovanePlayerStaticModel* GetPlayerStaticModel() const override { return player.get(); }
        // Returns null for a type without a model; the result is borrowed from the map and must
        // not be deleted.
        const IDrovaneEnemyStaticModel* GetEnemyStaticModel(eEnemyType type) const override {
            const auto found = enemies.find(EnumName(type));
            return found == enemies.end() ? nullptr : found->second.get();
        }
        std::shared_ptr<DrovanePlayerStaticModel> player;
        std::map<std::string, std::shared_ptr<DrovaneEnemyStaticModel>> enemies;
    };
    std::shared_ptr<Repository> repository = std::make_shared<Repository>();
    std::shared_ptr<Globals> globals = std::make_shared<Globals>();
    std::shared_ptr<LevelEvents> levelEvents = std::make_shared<LevelEvents>();
    std::shared_ptr<Effects> effects = std::make_shared<Effects>();
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    // The controller of the last player spawned, unlike the static model of the same name inside
    // the repository.
    std::shared_ptr<ICharacterController> player;
    int kills = 0;
    int detections = 0;
};

} // namespace Velkaro::Drovane::EnemyFakes
