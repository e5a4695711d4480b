#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/enum.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_components.h"

namespace Velkaro::Engine {
class Camera;
class FeedbackPlayer;
class PlayerInput;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class EventsService;
class ICharacterEffectsService;
class PlayerCameraController;

/// Reads the "Move" action as a direction on the ground, relative to where the camera looks.
class PlayerInputBehaviour : public Component, public IInputBehaviour {
public:
    static constexpr std::string_view ACTION_MOVE = "Move";

    static void Describe(Type<PlayerInputBehaviour>& type);

    void Initialize() override;
    void Dispose() override {}
    Vec2 GetInputMovement() const override;
    /// Beyond the run threshold.
    bool IsRunning() const override;
    /// Keeps the stick's deflection.
    Vec2 ConvertRelativeToCamera(Vec2 moveDirectionRaw) const;

private:
    float _runThreshold = 0.9f;
    Ref<Engine::PlayerInput> _playerInput;
    Ref<Engine::Camera> _mainCamera;
};

/// The survival player's navigator: the speed and camera zoom of its movement state, attacking only while standing.
class DrovanePlayerCharacterNavigator : public PlayerCharacterNavigator, public IDrovanePlayerCharacterNavigator {
public:
    VELKARO_ENUM(eState, Idle = 0, Walking = 1, Running = 2);

    struct StateSetup {
        static void Describe(Type<StateSetup>& type);

        eState State = eState::Idle;
        /// Not used by the player.
        float MinSpeed = 0;
        float MaxSpeed = 1;
        float TargetZoom = 0;
        float ZoomSpeed = 0.1f;
        float ZoomDelay = 0;
        AnimationCurve ZoomCurveByTime = AnimationCurve::Linear(0, 0, 1, 1);
    };

    static void Describe(Type<DrovanePlayerCharacterNavigator>& type);

    /// The player's speed effects; the stored multiplier plays no part.
    float SpeedMultiplier() const override;
    /// Any deflection moves at the full speed of the state.
    void MoveTo(Vec3 direction) override;
    void Tick(float deltaTime) override;
    eState CurrentState() const;
    void Initialize(IDrovanePlayerCharacterController& character) override;
    void LookAt(Transform& target) override;
    float CalculateMovementSpeed(float magnitude) const;
    void ApplyRotation(float magnitude, bool isEscaping);
    void RefreshZoom(float deltaTime);
    /// None for a state without a setup.
    const StateSetup* GetSetup(eState state) const;

    float WithTargetLookAtDuration = 0.5f;
    float NoTargetLookAtDuration = 0.3f;
    float LookAtRotationDuration = 0.2f;

private:
    Injected<ICharacterEffectsService> _effectsService;
    Injected<PlayerCameraController> _camera;
    std::vector<StateSetup> _stateSetups;
    float _zoomInTime = 0;
    float _zoomOutTime = 0;
    IDrovanePlayerCharacterController* _character = nullptr;
};

/// The survival player's brain: the stick, running while stamina lasts, the camera's lead, the aiming pose, and the
/// enemies that come into its sight.
class DrovaneCharacterPlayerBrain : public Component, public ICharacterBrain {
public:
    static void Describe(Type<DrovaneCharacterPlayerBrain>& type);

    bool IsDead() const override { return _isDead; }
    CharacterVision* Vision() const override { return _vision.Get(); }
    bool CanBePushedByProjectiles() const override { return false; }
    void Initialize(ICharacterController& character) override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void OnWalkCancelled() override {}
    void OnWalkCompleted() override {}
    void OnDamageReceived() override;
    void OnDie() override;
    /// "IsDead", "Revive" and "HitTreeWithAxe".
    void SendEvent(const std::string& eventName) override;

    void OnDefeat();
    void OnRevive();
    void OnXPGained();
    void OnLevelUp();
    void OnSpeedBoostStarted();
    void OnSpeedBoostEnded();
    void OnObjectEntersVision(Engine::SceneObject& object);
    void OnObjectExistsVision(Engine::SceneObject& object);
    void ApplyCameraOffset(Vec2 input);
    void RefreshAim();
    IDrovanePlayerCharacterStamina* Stamina() const { return _stamina; }
    IDrovanePlayerCharacterController* Character() const { return _character; }

private:
    void Publish(Engine::SceneObject& object, const std::string& event, std::string_view format);

    Injected<PlayerCameraController> _camera;
    Injected<EventsService> _eventsService;
    IInputBehaviour* _inputBehaviour = nullptr;
    Ref<FeedbackPlayer> _damageFeedback;
    Ref<FeedbackPlayer> _defeatFeedback;
    Ref<FeedbackPlayer> _deathFeedback;
    Ref<FeedbackPlayer> _xpGainedFeedback;
    Ref<FeedbackPlayer> _levelUpFeedback;
    Ref<FeedbackPlayer> _speedBoostFeedback;
    bool _isDead = false;
    Ref<CharacterVision> _vision;
    IDrovanePlayerCharacterStamina* _stamina = nullptr;
    IDrovanePlayerCharacterController* _character = nullptr;
    /// The name of the event of an enemy's kind, in a text that keeps its room: the player sees enemies come and go
    /// all through a fight.
    std::string _kindEvent;
};

} // namespace Velkaro::Drovane
