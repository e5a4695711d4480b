/*
 * Turns the player's stick into movement, facing, aim and camera zoom. Each tick the brain reads
 * the input, already turned to the camera's view, tells the navigator whether to run and where to
 * go, and then updates the camera offset and the aiming flag. The navigator makes velocity, facing
 * and zoom out of direction and state, and allows attacks only at rest and outside an action. The
 * brain also plays feedback, reacts to named events and passes enemies that enter or leave vision
 * on to the event bus.
 */
#include "survival/characters/player/player_controls.h"

#include "engine/animation/feedback_player.h"
#include "engine/input/input_actions.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "survival/characters/camera/player_camera_controller.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/effects/character_effects_service.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/characters/weapons/character_weapons.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/world/events/events_service.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Velkaro::Drovane {

// Input.

void PlayerInputBehaviour::Describe(Type<PlayerInputBehaviour>& type) {
    type.Field<&PlayerInputBehaviour::_runThreshold>("runThreshold");
}

void PlayerInputBehaviour::Initialize() {
    _playerInput = Owner().GetComponentInChildren<PlayerInput>(Search::IncludeInactive);
    _mainCamera = Camera::Main();
}

Vec2 PlayerInputBehaviour::GetInputMovement() const {
    const Vec2 raw = _playerInput ? _playerInput->ReadValue(ACTION_MOVE) : Vec2(0);
    // Below a length of 0.00001 the input counts as rest and skips the camera turn.
    if (glm::dot(raw, raw) < 1e-10f)
        return raw;
    return ConvertRelativeToCamera(raw);
}

Vec2 PlayerInputBehaviour::ConvertRelativeToCamera(Vec2 moveDirectionRaw) const {
    const Quat rotation = _mainCamera ? _mainCamera->GetTransform().Rotation() : Quat(1, 0, 0, 0);
    const Vec3 turned = rotation * Vec3(moveDirectionRaw.x, 0, moveDirectionRaw.y);
    // Dropping the height shortens the vector when the camera is tilted, so the input's length is
    // put back below. With the camera pitched by 60 degrees, an input of (0, 1) flattens to (0,
    // 0.5) and is scaled back to (0, 1).
    const Vec2 flat(turned.x, turned.z);
    if (glm::dot(moveDirectionRaw, moveDirectionRaw) <= 0.0001f)
        return flat;
    const float length = glm::length(flat);
    // Seen straight along the input direction, the vector flattens to nothing; zero is returned
    // instead of dividing by that length.
    return length > 0.00001f ? flat / length * glm::length(moveDirectionRaw) : Vec2(0);
}

bool PlayerInputBehaviour::IsRunning() const {
    const Vec2 movement = GetInputMovement();
    // Both sides are squared, which saves the root, and a length equal to the threshold still
    // walks. With a threshold of 0.8, an input of length 0.7 compares 0.49 with 0.64 and does not
    // run.
    return glm::dot(movement, movement) > _runThreshold * _runThreshold;
}

// Navigator.

void DrovanePlayerCharacterNavigator::StateSetup::Describe(Type<StateSetup>& type) {
    type.Field<&StateSetup::State>("State");
    type.Field<&StateSetup::MinSpeed>("MinSpeed");
    type.Field<&StateSetup::MaxSpeed>("MaxSpeed");
    type.Field<&StateSetup::TargetZoom>("TargetZoom");
    type.Field<&StateSetup::ZoomSpeed>("ZoomSpeed");
    type.Field<&StateSetup::ZoomDelay>("ZoomDelay");
    type.Field<&StateSetup::ZoomCurveByTime>("ZoomCurveByTime");
}

void DrovanePlayerCharacterNavigator::Describe(Type<DrovanePlayerCharacterNavigator>& type) {
    type.Base<PlayerCharacterNavigator>();
    type.Inject<&DrovanePlayerCharacterNavigator::_effectsService>();
    type.InjectOptional<&DrovanePlayerCharacterNavigator::_camera>();
    type.Field<&DrovanePlayerCharacterNavigator::WithTargetLookAtDuration>("WithTargetLookAtDuration");
    type.Field<&DrovanePlayerCharacterNavigator::NoTargetLookAtDuration>("NoTargetLookAtDuration");
    type.Field<&DrovanePlayerCharacterNavigator::LookAtRotationDuration>("LookAtRotationDuration");
    type.Field<&DrovanePlayerCharacterNavigator::_stateSetups>("stateSetups");
}

float DrovanePlayerCharacterNavigator::SpeedMultiplier() const {
    return _character ? _effectsService->GetSpeedMultiplier(_character->Id()) : 1.f;
}

void DrovanePlayerCharacterNavigator::Initialize(IDrovanePlayerCharacterController& character) {
    _character = &character;
    _zoomInTime = _zoomOutTime = 0;
}

DrovanePlayerCharacterNavigator::eState DrovanePlayerCharacterNavigator::CurrentState() const {
    if (IsRunning())
        return eState::Running;
    return IsMoving() ? eState::Walking : eState::Idle;
}

const DrovanePlayerCharacterNavigator::StateSetup* DrovanePlayerCharacterNavigator::GetSetup(eState state) const {
    const auto found = std::ranges::find(_stateSetups, state, &StateSetup::State);
    return found == _stateSetups.end() ? nullptr : &*found;
}

float DrovanePlayerCharacterNavigator::CalculateMovementSpeed(float magnitude) const {
    const StateSetup* setup = GetSetup(CurrentState());
    // A state without a setup gives speed 0, so MoveTo sets no velocity in it.
    return setup ? setup->MaxSpeed * magnitude : 0.f;
}

void DrovanePlayerCharacterNavigator::MoveTo(Vec3 direction) {
    // Normalising first means that how far the stick is pushed affects the speed only through the
    // choice of state. With a direction of (3, 0, 4), a MaxSpeed of 5 and a multiplier of 1.2, the
    // unit is (0.6, 0, 0.8), the speed 6 and the velocity (3.6, 0, 4.8).
    const Vec3 unit = Normalized(direction);
    _inputDirection = unit;
    const float magnitude = glm::length(unit);
    const float speed = CalculateMovementSpeed(magnitude) * SpeedMultiplier();
    _currentSpeed = speed;
    _joystickDirectionVector = unit * speed;
    if (_rigidbody)
        _rigidbody->SetVelocity(_joystickDirectionVector);
    // The rotation reads _joystickDirectionVector, so the vector has to be set before this call.
    ApplyRotation(magnitude, false);
    // Moving breaks off an action, while standing lets it go on. RefreshAim reads the attack
    // permission set below later in the same brain tick.
    const bool inAction = _character && _character->IsInAction();
    if (magnitude > 0 && inAction)
        _character->CancelAction();
    if (ICharacterWeapons* weapons = _character ? _character->Weapons() : nullptr)
        weapons->SetIsAttackingAllowed(!inAction && magnitude <= 0);
}

void DrovanePlayerCharacterNavigator::ApplyRotation(float magnitude, bool) {
    Transform& child = *RotationChild();
    // At rest the character turns to the best target within the weapon's range; without a weapon
    // or a target no turn is started. A weapon without shooting data searches with range 0.
    if (magnitude <= 0) {
        const ICharacterWeapons* weapons = _character ? _character->Weapons() : nullptr;
        const WeaponController* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
        const float range = weapon && weapon->Shooting() ? weapon->Shooting()->Range() : 0.f;
        if (const SceneObject* best = weapon ? CharacterWeapons::FindBestTargetToAttack(Owner(), range) : nullptr)
            Tweens::LookAt(child, best->GetTransform().Position(), WithTargetLookAtDuration, true).SetUnscaled();
        return;
    }
    Tweens::LookAt(child, child.Position() + _joystickDirectionVector, NoTargetLookAtDuration, true).SetUnscaled();
}

void DrovanePlayerCharacterNavigator::LookAt(Transform& target) {
    const Vec3 towards = target.Position() - GetTransform().Position();
    Tweens::Rotate(*RotationChild(), LookRotation(towards), LookAtRotationDuration).SetEase(Ease::Linear);
}

void DrovanePlayerCharacterNavigator::Tick(float deltaTime) {
    PlayerCharacterNavigator::Tick(deltaTime);
    RefreshZoom(deltaTime);
}

void DrovanePlayerCharacterNavigator::RefreshZoom(float deltaTime) {
    const StateSetup* setup = GetSetup(CurrentState());
    PlayerCameraController* camera = _camera.Get();
    if (!setup || !camera)
        return;
    // The factor is held between 0 and 1, so a higher target could never be reached; with the cap,
    // the tolerance test below can end the zoom.
    const float target = std::min(setup->TargetZoom, 1.f);
    const float factor = camera->ZoomFactor();
    if (std::abs(factor - target) <= 0.001f)
        return;
    float speed = 0;
    float time = 0;
    // Each direction has its own clock, and a step in one sets the other to zero, so a reversal
    // has to wait out ZoomDelay again.
    if (target > factor) {
        speed = setup->ZoomSpeed;
        _zoomOutTime = 0;
        time = _zoomInTime += deltaTime;
    } else {
        speed = -setup->ZoomSpeed;
        _zoomInTime = 0;
        time = _zoomOutTime += deltaTime;
    }
    // The curve is read from the end of the delay on. With a ZoomSpeed of 0.5, a delay of 1 and
    // the clock at 1.5, it is read at 0.5; if it gives 1 there, a frame of 0.02 s moves the factor
    // by 0.01, say from 0.4 to 0.41.
    const float change =
        time < setup->ZoomDelay ? 0.f : speed * setup->ZoomCurveByTime.Evaluate(time - setup->ZoomDelay);
    camera->SetZoomFactorValue(std::clamp(factor + change * deltaTime, 0.f, 1.f));
    camera->RepositionCamera();
}

// Brain.

void DrovaneCharacterPlayerBrain::Describe(Type<DrovaneCharacterPlayerBrain>& type) {
    type.InjectOptional<&DrovaneCharacterPlayerBrain::_camera>();
    type.InjectOptional<&DrovaneCharacterPlayerBrain::_eventsService>();
    type.Field<&DrovaneCharacterPlayerBrain::_damageFeedback>("damageFeedback");
    type.Field<&DrovaneCharacterPlayerBrain::_defeatFeedback>("defeatFeedback");
    type.Field<&DrovaneCharacterPlayerBrain::_deathFeedback>("deathFeedback");
    type.Field<&DrovaneCharacterPlayerBrain::_xpGainedFeedback>("xpGainedFeedback");
    type.Field<&DrovaneCharacterPlayerBrain::_levelUpFeedback>("levelUpFeedback");
    type.Field<&DrovaneCharacterPlayerBrain::_speedBoostFeedback>("speedBoostFeedback");
    type.Operation<&DrovaneCharacterPlayerBrain::OnObjectEntersVision>("OnObjectEntersVision");
    type.Operation<&DrovaneCharacterPlayerBrain::OnObjectExistsVision>("OnObjectExistsVision");
    type.Operation<&DrovaneCharacterPlayerBrain::OnSpeedBoostStarted>("OnSpeedBoostStarted");
    type.Operation<&DrovaneCharacterPlayerBrain::OnSpeedBoostEnded>("OnSpeedBoostEnded");
}

void DrovaneCharacterPlayerBrain::Initialize(ICharacterController& character) {
    // Room for the per-kind event names that Publish builds; clearing a string keeps its capacity,
    // so names of up to 64 characters need no further allocation.
    _kindEvent.reserve(64);
    _character = dynamic_cast<IDrovanePlayerCharacterController*>(&character);
    _inputBehaviour = GetComponent<IInputBehaviour>();
    if (_inputBehaviour)
        _inputBehaviour->Initialize();
    _isDead = false;
    _vision = GetComponent<CharacterVision>();
    _stamina = GetComponent<IDrovanePlayerCharacterStamina>();
    if (ICharacterWeapons* weapons = GetComponent<ICharacterWeapons>())
        weapons->ShowWeapon();
    if (_speedBoostFeedback)
        _speedBoostFeedback->Stop();
}

void DrovaneCharacterPlayerBrain::Dispose() {
    if (_inputBehaviour)
        _inputBehaviour->Dispose();
    if (_speedBoostFeedback)
        _speedBoostFeedback->Stop();
}

void DrovaneCharacterPlayerBrain::Tick(float) {
    if (_isDead || !_inputBehaviour || !_character || !_character->Navigator())
        return;
    const Vec2 input = _inputBehaviour->GetInputMovement();
    const bool running = _inputBehaviour->IsRunning();
    ICharacterNavigator& navigator = *_character->Navigator();
    // The run state is set before MoveTo, which picks its speed by state. Running needs a stamina
    // component with something left in it; without the component the player never runs.
    navigator.SetIsRunning(running && _stamina && _stamina->CurrentStamina() > 0);
    navigator.MoveTo(Vec3(input.x, 0, input.y));
    if (_stamina)
        _stamina->SetIsRunning(running);
    ApplyCameraOffset(input);
    // Comes last, since it depends on the movement state and the attack permission that MoveTo has
    // just renewed.
    RefreshAim();
}

void DrovaneCharacterPlayerBrain::ApplyCameraOffset(Vec2 input) {
    if (PlayerCameraController* camera = _camera.Get())
        camera->ApplyInputOffset(Vec3(input.x, 0, input.y));
}

void DrovaneCharacterPlayerBrain::RefreshAim() {
    if (!_character || !_character->Animations())
        return;
    const ICharacterWeapons* weapons = _character->Weapons();
    // Aiming needs something in vision, a living character at rest and weapons that may attack.
    // False is written as well, so the flag drops once a condition fails.
    const bool aiming = _vision && !_vision->ObjectsInVision().empty() && !_isDead && _character->Navigator() &&
                        !_character->Navigator()->IsMoving() && weapons && weapons->IsAttackingAllowed();
    _character->Animations()->SetBool("IsAiming", aiming);
}

void DrovaneCharacterPlayerBrain::OnDamageReceived() {
    if (_damageFeedback)
        _damageFeedback->Play();
}

void DrovaneCharacterPlayerBrain::OnDie() {
    if (_character && _character->Weapons())
        _character->Weapons()->HideWeapon();
    if (_deathFeedback)
        _deathFeedback->Play();
}

void DrovaneCharacterPlayerBrain::OnDefeat() {
    if (_character && _character->Weapons())
        _character->Weapons()->HideWeapon();
    if (_defeatFeedback)
        _defeatFeedback->Play();
}

void DrovaneCharacterPlayerBrain::OnRevive() {
    if (_character && _character->Weapons())
        _character->Weapons()->ShowWeapon();
}

void DrovaneCharacterPlayerBrain::SendEvent(const std::string& eventName) {
    // This event leads to OnDefeat, not to OnDie. The flag keeps Tick from reading input until
    // "Revive" or Initialize clears it. Names other than the three handled here are ignored.
    if (eventName == "IsDead") {
        _isDead = true;
        OnDefeat();
    } else if (eventName == "Revive") {
        _isDead = false;
        OnRevive();
    } else if (eventName == "HitTreeWithAxe") {
        if (_stamina)
            _stamina->ConsumeStamineToHitTree();
        // The current trigger is reached through the concrete PlayerCharacter, hence the cast.
        // Each hit event adds 1 to its progress, with or without a stamina component.
        if (const auto* player = dynamic_cast<const PlayerCharacter*>(_character); player && player->CurrentTrigger())
            player->CurrentTrigger()->AddProgress(1);
    }
}

void DrovaneCharacterPlayerBrain::OnXPGained() {
    if (_xpGainedFeedback)
        _xpGainedFeedback->Play();
}

void DrovaneCharacterPlayerBrain::OnLevelUp() {
    if (_levelUpFeedback)
        _levelUpFeedback->Play();
}

void DrovaneCharacterPlayerBrain::OnSpeedBoostStarted() {
    if (_speedBoostFeedback)
        _speedBoostFeedback->Play();
}

void DrovaneCharacterPlayerBrain::OnSpeedBoostEnded() {
    if (_speedBoostFeedback)
        _speedBoostFeedback->Stop();
}

void DrovaneCharacterPlayerBrain::Publish(Engine::SceneObject& object, const std::string& event,
                                          std::string_view format) {
    auto* component = object.GetComponent<CharacterControllerBehaviour>();
    if (!component || !_eventsService)
        return;
    ICharacterController* character = nullptr;
    // Character() throws while no controller is bound to the component; such an object is passed
    // over without an event.
    try {
        character = component->Character();
    } catch (const CharacterControllerNotFoundException&) {
        return;
    }
    auto* enemy = dynamic_cast<IDrovaneEnemyCharacterController*>(character);
    if (!enemy)
        return;
    // The general event goes out first, then the one for the enemy's kind. The pointer's static
    // type matters, because listeners unpack a std::any by exact type.
    _eventsService->Publish(event, enemy);
    _kindEvent.clear();
    // The pattern is known only at run time, so a malformed one throws here instead of failing to
    // compile.
    fmt::format_to(std::back_inserter(_kindEvent), fmt::runtime(format), EnumName(enemy->EnemyType()));
    _eventsService->Publish(_kindEvent, enemy);
}

void DrovaneCharacterPlayerBrain::OnObjectEntersVision(Engine::SceneObject& object) {
    Publish(object, GameplayEvents::ENEMY_ENTERS_VISION, GameplayEvents::ENEMY_ENTERS_VISION_FORMAT);
}

// Publishes the exit pair: the general event, then the one by kind.
void DrovaneCharacterPlayerBrain::OnObjectExistsVision(Engine::SceneObject& object) {
    Publish(object, GameplayEvents::ENEMY_EXITS_VISION, GameplayEvents::ENEMY_EXITS_VISION_FORMAT);
}

} // namespace Velkaro::Drovane
