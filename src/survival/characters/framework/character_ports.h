#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "survival/characters/enemies/enemy_type.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/world/shared/debug_data.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Engine {
class AnimatorOverride;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class CharacterVision;
class ICharacterAnimations;
class ICharacterBrain;
class ICharacterController;
class ICharacterDepositAdapter;
class ICharacterGetPositions;
class ICharacterNavigator;

/// The named points of a body.
VELKARO_ENUM(ICharacterPositions, CENTER = 0, CARRY_POSITION = 1, HEAD = 2, ROOT = 3);

/// The parts of a character that its scene object carries, handed to its controller. Any may be missing.
struct CharacterControllerConfig : ControllerConfig {
    ICharacterNavigator* navigator = nullptr;
    ICharacterBrain* brain = nullptr;
    ICharacterGetPositions* positions = nullptr;
    ICharacterAnimations* animations = nullptr;
    ICharacterDepositAdapter* deposit = nullptr;
};

/// What a navigator tells its controller.
class ICharacterNavigatorEventsEmitter {
public:
    virtual ~ICharacterNavigatorEventsEmitter() = default;

    virtual void OnStart() = 0;
    virtual void OnMoving(float speed, Vec3 direction) = 0;
    virtual void OnArrived() = 0;
};

/// Moves a character.
class ICharacterNavigator {
public:
    virtual ~ICharacterNavigator() = default;

    virtual float MinSpeed() const = 0;
    virtual void SetMinSpeed(float speed) = 0;
    virtual float MaxSpeed() const = 0;
    virtual void SetMaxSpeed(float speed) = 0;
    /// The speed it moves at now.
    virtual float CurrentSpeed() const = 0;
    virtual float SpeedMultiplier() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsRunning() const = 0;
    virtual void SetIsRunning(bool isRunning) = 0;
    /// Where the body faces.
    virtual Vec3 Forward() const = 0;
    virtual Engine::Rigidbody* Rigidbody() const = 0;

    virtual void Initialize(ICharacterNavigatorEventsEmitter* listener) = 0;
    virtual void Dispose() = 0;
    virtual void RandomizeSpeed() = 0;
    /// A teleport.
    virtual void PlaceAt(Vec3 position, Quat rotation) = 0;
    virtual void MoveTo(Vec3 targetPosition) = 0;
    virtual void MoveTo(Vec3 targetPosition, Quat targetRotation) = 0;
    /// None stops following.
    virtual void FollowTarget(Engine::SceneObject* target) = 0;
    virtual void Rotate(Quat targetRotation) = 0;
    virtual void CancelMove() = 0;
    /// Moves at the largest speed from now on.
    virtual void SetMaxSpeed() = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
    virtual void ResetSpeedMultiplier() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void FixedTick(float deltaTime) = 0;
};

/// Decides what a character does.
class ICharacterBrain {
public:
    virtual ~ICharacterBrain() = default;

    virtual bool IsDead() const = 0;
    virtual CharacterVision* Vision() const = 0;
    virtual bool CanBePushedByProjectiles() const = 0;
    virtual void Initialize(ICharacterController& character) = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void OnWalkCancelled() = 0;
    virtual void OnWalkCompleted() = 0;
    virtual void OnDamageReceived() = 0;
    virtual void OnDie() = 0;
    /// One of the brain events.
    virtual void SendEvent(const std::string& eventName) = 0;
};

/// A character's animator, as the controller and the brain drive it.
class ICharacterAnimations {
public:
    virtual ~ICharacterAnimations() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void ApplyOverride(const std::shared_ptr<Engine::AnimatorOverride>& overrides) = 0;
    virtual void SetAnimatorState(const std::string& animatorStateId) = 0;
    virtual bool IsInAnimatorState(const std::string& searchStateId) const = 0;
    virtual void SetIdle() = 0;
    virtual void SetAnimatorSpeed(float speed) = 0;
    virtual void SetAnimationsSpeed(float speed) = 0;
    virtual void SetIsCarrying(bool isCarrying) = 0;
    virtual void SetBool(const std::string& id, bool value) = 0;
    virtual void SetTrigger(const std::string& id) = 0;
    virtual void SetAttackAnimationSpeed(float speed) = 0;
    virtual void PlayAttackAnimation() = 0;
    virtual void CancelAttackAnimation() = 0;
    virtual void PlayActionAnimation(const std::string& action) = 0;
    virtual void StopActionAnimation(const std::string& action) = 0;
    virtual void CancelActionAnimation() = 0;
    virtual void PlaySpawnAnimation() = 0;
};

class ICharacterDepositEventsListener {
public:
    virtual ~ICharacterDepositEventsListener() = default;

    virtual void OnAdd(ICharacterDepositAdapter& deposit, const std::string& productId, int amount) = 0;
    virtual void OnSubstract(ICharacterDepositAdapter& deposit, const std::string& productId, int amount) = 0;
};

/// The products a character carries.
class ICharacterDepositAdapter {
public:
    virtual ~ICharacterDepositAdapter() = default;

    virtual std::string Id() const = 0;
    virtual bool HasAnyProduct() const = 0;
    virtual bool IsFull() const = 0;
    virtual void AddProduct(const std::string& product, int amount) = 0;
    virtual void AddOneProduct(const std::string& product) = 0;
    virtual bool CanSpendProduct(const std::string& product, int amount) const = 0;
    virtual bool CanAddProduct(const std::string& product, int amount) const = 0;
    virtual void Initialize(ICharacterController& character) = 0;
    virtual bool RemoveOneProduct(const std::string& product) = 0;
    virtual Vec3 GetFirstProductGlobalPosition(const std::string& product) const = 0;
    virtual void SetMaxCapacity(int capacity) = 0;
    virtual int GetProductAmount(const std::string& productId) const = 0;
    virtual bool SubstractProduct(const std::string& productId, int amount) = 0;
    virtual void AddListener(ICharacterDepositEventsListener& listener) = 0;
    virtual void RemoveListener(ICharacterDepositEventsListener& listener) = 0;
};

class ICharacterGetPositions {
public:
    virtual ~ICharacterGetPositions() = default;

    virtual Vec3 GetPositionFor(ICharacterPositions position) const = 0;
    virtual Engine::Transform& GetTransform(ICharacterPositions position) const = 0;
};

/// One character: a controller over the parts that its scene object carries.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;

    virtual int Id() const = 0;
    virtual bool IsInteractable() const = 0;
    virtual ICharacterNavigator* Navigator() const = 0;
    virtual ICharacterDepositAdapter* Deposit() const = 0;
    virtual ICharacterAnimations* Animations() const = 0;
    virtual ICharacterBrain* Brain() const = 0;
    virtual void Initialize(int id, std::shared_ptr<CharacterControllerConfig> config) = 0;
    virtual void Dispose() = 0;
    virtual std::string GetTag() const = 0;
    /// `GetTag() == tag`, which a controller that holds its tag answers without a copy of it.
    virtual bool HasTag(std::string_view tag) const { return GetTag() == tag; }
    virtual void SetTag(const std::string& tag) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void FixedTick(float deltaTime) = 0;
    /// The callback hears true on arrival, false when the walk is cancelled.
    virtual void WalkTo(Vec3 targetPosition, Quat targetRotation, std::function<void(bool)> onCompletedOrCanceled) = 0;
    virtual void CancelWalk() = 0;
    virtual Vec3 GetPosition(ICharacterPositions position) const = 0;
    virtual Engine::Transform& GetTransform(ICharacterPositions position) const = 0;
};

class CharacterBars;
class ICharacterAttributes;
class ICharacterLoot;
class ICharacterWeapons;
class IDrovaneCharacterStaticModel;
class IDrovaneEnemyStaticModel;
class IDrovanePlayerCharacterLeveling;
class IDrovanePlayerCharacterNavigator;
class IDrovanePlayerCharacterStamina;
class IDrovanePlayerStaticModel;
class TriggerBehaviour;

/// A character of the survival game, over the framework's controller. Each part may be missing.
class IDrovaneCharacterController : public virtual ICharacterController {
public:
    virtual const IDrovaneCharacterStaticModel* StaticModel() const = 0;
    virtual ICharacterWeapons* Weapons() const = 0;
    virtual ICharacterLoot* Loot() const = 0;
    virtual ICharacterAttributes* Attributes() const = 0;
    virtual CharacterBars* Bars() const = 0;
    /// Its root object.
    virtual Engine::SceneObject* SceneObject() const = 0;
    /// Its collider and whether others can interact with it, together.
    virtual void SetCharactersInteraction(bool enabled) = 0;
};

/// The player character: it may be busy with an action at a trigger.
class IDrovanePlayerCharacterController : public virtual IDrovaneCharacterController {
public:
    /// Its balance data as the player's.
    virtual const IDrovanePlayerStaticModel* PlayerStaticModel() const = 0;
    /// Its navigator as the survival player's.
    virtual IDrovanePlayerCharacterNavigator* PlayerNavigator() const = 0;
    virtual IDrovanePlayerCharacterLeveling* Leveling() const = 0;
    virtual IDrovanePlayerCharacterStamina* Stamina() const = 0;
    virtual bool IsInAction() const = 0;
    virtual void BindTrigger(TriggerBehaviour& trigger) = 0;
    virtual void UnbindTrigger(TriggerBehaviour& trigger) = 0;
    /// Leaves the action and its animation.
    virtual void CancelAction() = 0;
};

class IDrovaneEnemyCharacterController : public virtual IDrovaneCharacterController {
public:
    virtual const IDrovaneEnemyStaticModel* EnemyStaticModel() const = 0;
    virtual eEnemyType EnemyType() const = 0;
};

/// Asked for the controller of a character component that is bound to none.
class CharacterControllerNotFoundException : public std::runtime_error {
public:
    explicit CharacterControllerNotFoundException(const std::string& characterId)
        : std::runtime_error("Trying to get a character " + characterId + " that is not found"),
          CharacterId(characterId) {}

    std::string CharacterId;
};

/// Binds a made controller to its scene object.
class ICharacterControllerResolver {
public:
    virtual ~ICharacterControllerResolver() = default;

    virtual int Id() const = 0;
    virtual void InitializeCharacter(std::shared_ptr<ICharacterController> character, int id) = 0;
};

class ICharacterSensorDetectable : public ISensorDetectable {
public:
    virtual ICharacterController* Character() const = 0;
};

/// The live characters of a level: made, ticked, found and despawned here.
class ICharactersSystem {
public:
    using Filter = std::function<bool(const ICharacterController&)>;

    virtual ~ICharactersSystem() = default;

    virtual std::vector<std::shared_ptr<ICharacterController>> Characters() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void FixedTick(float deltaTime) = 0;
    /// None for a type without settings.
    virtual std::shared_ptr<ICharacterController> Create(const std::string& type) = 0;
    virtual void Despawn(int id) = 0;
    virtual void DespawnAll() = 0;
    virtual std::shared_ptr<ICharacterController> GetPlayerCharacter() const = 0;
    virtual std::vector<std::shared_ptr<ICharacterController>> GetCharactersByType(const std::string& type) const = 0;
    virtual std::shared_ptr<ICharacterController> Find(int id) const = 0;
    virtual std::vector<std::shared_ptr<ICharacterController>> Find(const Filter& filter) const = 0;
    /// The first that `Find` would list, without the list.
    virtual std::shared_ptr<ICharacterController> FindFirst(const Filter& filter) const {
        const auto found = Find(filter);
        return found.empty() ? nullptr : found.front();
    }
    /// Moves on whenever a character joins or leaves (each joins with its tag given), so that what is worked out
    /// from who is there may be kept until then; none where that is not followed, and nothing may be kept.
    virtual std::optional<std::uint64_t> Revision() const { return std::nullopt; }
};

/// Makes and removes the scene side of characters.
class ICharactersSystemRepository {
public:
    virtual ~ICharactersSystemRepository() = default;

    /// `onCharacterCreated` hears of the controller before it is initialised.
    virtual std::shared_ptr<ICharacterController>
    CreateCharacter(int id, const std::string& characterType,
                    std::function<void(const std::shared_ptr<ICharacterController>&)> onCharacterCreated) = 0;
    virtual void DespawnCharacter(int id) = 0;
};

/// Supplied by the game: a controller for a controller type of the settings.
class ICharacterFactory {
public:
    virtual ~ICharacterFactory() = default;

    virtual std::shared_ptr<ICharacterController> Create(const std::string& type) = 0;
};

/// Supplied by the game: what happens to characters.
class ICharactersEventsEmitter {
public:
    virtual ~ICharactersEventsEmitter() = default;

    virtual void OnCharacterDamaged(ICharacterController& character) = 0;
    virtual void OnCharacterDie(ICharacterController& character) = 0;
    virtual void OnCharacterLevelUp(ICharacterController& character, int level) = 0;
};

/// The movement input of a player's brain.
class IInputBehaviour {
public:
    virtual ~IInputBehaviour() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual Vec2 GetInputMovement() const = 0;
    virtual bool IsRunning() const = 0;
};

} // namespace Velkaro::Drovane
