#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "survival/characters/controllers/drovane_character_ports.h"

namespace Velkaro::Prototype {
class IGlobalsSystem;
class IResourcesSystem;
class ValueCacheSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Engine {
class FeedbackPlayer;
class Slider;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class ICharactersSystem;
class IEffectsSystem;
class IXpResourcesUseCases;

/// The player's level, from the thresholds of its balance data.
class DrovanePlayerCharacterLeveling : public Component, public IDrovanePlayerCharacterLeveling {
public:
    static constexpr int INITIAL_LEVEL = 1;

    static void Describe(Type<DrovanePlayerCharacterLeveling>& type);

    int Level() const override { return _level; }
    /// Without what is still flying to the display.
    int Experience() const override;
    float Progress() const override;
    void Initialize(IDrovanePlayerCharacterController& character) override;
    /// Tells of any change, downwards too.
    void RefreshLevel() override;
    int GetXPToReachLevel(int level) const override;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::ValueCacheSystem> _valueCache;
    Injected<ICharactersEventsEmitter> _eventsEmitter;
    IDrovanePlayerCharacterController* _character = nullptr;
    int _level = INITIAL_LEVEL;
};

/// The player's stamina: running and shots spend it, standing refills it after a wait, and speed effects and the
/// infinite-stamina effect hold it full.
class DrovanePlayerCharacterStamina : public Component, public IDrovanePlayerCharacterStamina {
public:
    static constexpr std::string_view MAX_STAMINA_KEY = "MAX_STAMINA";
    static constexpr std::string_view CONSUME_STAMINA_SPEED_KEY = "CONSUME_STAMINA_SPEED";
    static constexpr std::string_view STOP_RECOVERING_STAMINA_TIME_KEY = "STOP_RECOVERING_STAMINA_TIME";
    static constexpr std::string_view STAMINA_RECOVER_SPEED_KEY = "STAMINA_RECOVER_SPEED";
    static constexpr std::string_view STAMINA_COST_HIT_TREE = "STAMINA_COST_HIT_TREE";

    static void Describe(Type<DrovanePlayerCharacterStamina>& type);

    float CurrentStamina() const override;
    /// Read from the globals at every use.
    float MaxStamina() const override;
    float StaminaProgress() const override;
    bool IsRunning() const override { return _isRunning; }
    void SetIsRunning(bool isRunning) override { _isRunning = isRunning; }
    bool IsLooting() const override { return _isLooting; }
    void SetIsLooting(bool isLooting) override { _isLooting = isLooting; }
    bool IsGrabbed() const override { return _isGrabbed; }
    void SetIsGrabbed(bool isGrabbed) override { _isGrabbed = isGrabbed; }
    bool HasInfiniteStamina() const override { return _hasInfiniteStamina; }
    void SetHasInfiniteStamina(bool hasInfiniteStamina) override;
    void Initialize(IDrovaneCharacterController& character) override;
    void Tick(float deltaTime) override;
    void ConsumeStamina(float amount) override;
    void RestoreStamina(float amount) override;
    void RestoreFullStamina() override;
    void ConsumeStamineToHitTree() override;

    SceneEvent<float> OnMaxStaminaChanged;
    SceneEvent<float> OnStaminaConsumed;
    SceneEvent<float> OnStaminaRecovered;
    SceneEvent<> OnInfiniteStaminaEnabled;
    SceneEvent<> OnInfiniteStaminaDisabled;
    bool Debug_InfiniteStamina = false;

private:
    /// Full without an event, as the effects hold it.
    void HoldFull();

    Injected<IEffectsSystem> _effectsSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    IDrovaneCharacterController* _character = nullptr;
    float _currentStamina = 0;
    float _stopToRecoverTime = 0;
    bool _canRecoverStamina = true;
    float _consumeStaminaSpeed = 0;
    float _stopRecoveringStaminaTime = 0;
    float _staminaRecoverSpeed = 0;
    bool _hasInfiniteStamina = false;
    bool _isRunning = false;
    bool _isLooting = false;
    bool _isGrabbed = false;
};

/// The stamina bar: hidden while full, a trailing bar that follows after a wait, and feedback at its thresholds. Its
/// operations are bound to the stamina's events in the scene.
class StaminaDisplay : public Component {
public:
    static void Describe(Type<StaminaDisplay>& type);

    void Initialize(float startingStamina);
    void ConsumeStamina(float amount) { ChangeStaminaBy(-amount); }
    void RecoverStamina(float amount) { ChangeStaminaBy(amount); }
    void ChangeStaminaBy(float delta);
    void Show();
    void Hide();
    void EnterInfiniteStaminaState();
    void ExitInfiniteStaminaState();
    bool IsVisible() const { return isVisible; }
    float CurrentStamina() const { return currentStamina; }

    Ref<Engine::Slider> primarySlider;
    Ref<Engine::Slider> delayedSlider;
    Ref<Engine::FeedbackPlayer> showFeedback;
    Ref<Engine::FeedbackPlayer> hideFeedback;
    Ref<Engine::FeedbackPlayer> normalFeedback;
    Ref<Engine::FeedbackPlayer> warningFeedback;
    Ref<Engine::FeedbackPlayer> dangerFeedback;
    Ref<Engine::FeedbackPlayer> infiniteStaminaFeedback;
    float maxStamina = 100;
    /// Seconds.
    float delayToCatchUp = 1;
    /// Units a second.
    float catchUpSpeed = 5;
    float warningThreshold = 0.33f;
    float dangerThreshold = 0.1f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RefreshThresholdFeedback();
    static void Play(const Ref<Engine::FeedbackPlayer>& feedback);

    float currentStamina = 0;
    float delayTimer = 0;
    bool isVisible = true;
    bool hasTriggeredNormal = false;
    bool hasTriggeredWarning = false;
    bool hasTriggeredDanger = false;
};

/// Lets a developer move the player's level by hand, from the debug controls.
class CharacterHacks : public Component {
public:
    static void Describe(Type<CharacterHacks>& type);

    /// Gives the experience that is still missing to the next level.
    void LevelUpCharacter();
    /// Takes all experience away and the level with it.
    void ResetLevelCharacter();

private:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<IXpResourcesUseCases> _xpResourcesUseCases;
};

} // namespace Velkaro::Drovane
