#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/economy/triggers/triggers_ports.h"
#include "survival/world/map/level_map_file.h"
#include "survival/world/regions/region_elements.h"

#include <string>
#include <vector>

namespace Velkaro::Engine {
class Image;
class Label;
class Material;
class MeshRenderer;
class Slider;
class Sprite;
} // namespace Velkaro::Engine

namespace Velkaro::Prototype {
class IGlobalsSystem;
}

namespace Velkaro::Drovane {

class EventsService;
class ICharacterController;
class ICharactersSystem;
class IConsumablesUseCases;
class IDrovanePlayerCharacterController;
class IDrovaneResourcesUseCases;
class TriggersUseCases;

/// The interaction area at something the player works on: it first takes the resources it asks for, one unit of each
/// at every stay notification of its sensor, then the time in the action's animation (or the actions it counts);
/// finished, it drops its loot, tells what it worked on and the goals, and goes back to the pool.
class TriggerBehaviour final : public Engine::Component {
public:
    VELKARO_ENUM(eState, INIT = 0, REQUIRE_RESOURCES = 1, REQUIRE_TIME = 2, COMPLETED = 3);

    /// Units of each missing resource taken at one stay notification.
    static constexpr int AMOUNT_TO_SUBSTRACT = 1;
    static constexpr std::string_view STAMINA_COST_PER_SECOND_LOOT = "STAMINA_COST_PER_SECOND_LOOT";

    static void Describe(Type<TriggerBehaviour>& type);

    /// Empty, waiting for its data; forgets the player and the thing of an earlier use of the pooled object.
    void Initialize();
    /// Linked to the nearest decoration of the type's class.
    void SetData(const std::string& id, eTriggerType type, const TriggerModel& model);
    void SetData(const std::string& id, const TriggerModel& model);
    /// Linked to the body of that character.
    void SetData(const std::string& id, eTriggerType type, const TriggerModel& model, int characterId);
    /// Counts the time of the action; only a stay notification or an action finishes it.
    void Tick(float deltaTime);

    void OnCharacterEnters(ICharacterController& character);
    void OnCharacterStaysInside(ICharacterController& character);
    void OnCharacterExits(ICharacterController& character);
    /// Steps of an action-based interaction, such as axe hits.
    void AddProgress(int steps);
    /// What it works on becomes workable or not, and so does its own object.
    void ToggleActivation(bool active);
    /// Switches its sensors off and goes back to the pool.
    void Despawn();
    void Dispose();
    void ToggleTutorialFeedback(bool on);

    const std::string& Id() const { return _id; }
    eTriggerType TriggerType() const { return _triggerType; }
    const TriggerModel& Model() const { return _model; }
    ITriggerable* LinkedTriggerable() const { return _linkedTriggerable; }
    eState State() const { return _state; }
    bool HasFinished() const { return _state == eState::COMPLETED; }
    bool IsCurrentProgressCompleted() const { return Progress() >= 1; }
    float Progress() const;
    float TotalSteps() const;
    float CurrentSteps() const;
    bool RequiresResources() const { return !_requiredResources.empty(); }
    bool IsResourcesCompleted() const;
    bool RequiresTime() const { return _totalDuration > 0; }
    bool IsTimeCompleted() const;
    bool IsActionBasedProgress() const;
    bool IsBeingInteracted() const { return _isBeingInteracted; }
    float ElapsedTimeInside() const { return _elaspedTimeInside; }
    /// Looked up once it is first needed, and kept.
    IDrovanePlayerCharacterController* Player();

    void OnStateChanged(eState state);
    void ShowRequirements();
    void HideRequirements();
    void ShowAction();
    void HideAction();

    int GetRequiredResource(eResource resource) const;
    int GetCollectedResource(eResource resource) const;
    int GetMissingAmountForRequirement(eResource resource) const;
    bool HasFullfilledRequirement(eResource resource) const;
    static std::string GenerateResourceRequirementText(eResource resource, int amount);

private:
    friend class PlayerToTriggerSensorAdapter;

    void LinkClosestDecoration();
    void LinkCharacter(int characterId);
    void OnLinked();
    void ApplyData(const std::string& id, const TriggerModel& model);
    void AddRequirement(const TriggerModel::Requirement& requirement);
    void SetRequirementIcon(eResource resource);
    void RefreshState();
    void OnInteractionStarted();
    void OnInteractionFinished();
    bool IsInCorrectAnimation();
    void CollectResource(eResource resource, int amount);
    void RefreshAndCheckFinishConditions();
    void RefreshProgressBar();
    void RefreshLabel();
    int TotalOf(const Engine::OrderedMap<eResource, int>& amounts) const;

    Injected<Container> _container;
    Injected<ITriggersResourcesService> ResourcesService;
    Injected<TriggersUseCases> _triggerUseCases;
    Injected<ITriggersEventsEmitter> _triggersEventsEmitter;
    Injected<IConsumablesUseCases> _consumables;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<IDrovaneResourcesUseCases> _resourcesUseCases;
    Injected<Prototype::IGlobalsSystem> _globals;
    Injected<EventsService> _events;

    eTriggerType _triggerType = eTriggerType::Loot;
    Ref<Engine::SceneObject> _actionArea;
    Ref<Engine::Label> _actionLabel;
    Ref<Engine::Image> _actionIcon;
    Ref<Engine::Slider> _actionProgressBar;
    Ref<Engine::SceneObject> _requerimentsArea;
    Ref<Engine::Image> _requerimentIcon;
    Ref<Engine::Label> _requerimnentsLabel;
    Ref<Engine::SceneObject> _tutorialFeedback;

    std::string _id;
    TriggerModel _model;
    ITriggerable* _linkedTriggerable = nullptr;
    Ref<Engine::Component> _linkedComponent;
    eState _state = eState::INIT;
    Engine::OrderedMap<eResource, int> _requiredResources;
    Engine::OrderedMap<eResource, int> _collectedResources;
    float _totalDuration = 1;
    float _elaspedTimeInside = 0;
    float _staminaCostPerSecond = 10;
    bool _isBeingInteracted = false;
    bool _hasBeenInteractedAtLeastOnce = false;
    IDrovanePlayerCharacterController* _player = nullptr;
    /// Whether `_player` still lives.
    std::weak_ptr<ICharacterController> _playerHandle;
};

/// The body of a dead enemy, searched for its loot: it shows a marking material while it can be searched.
class CorpseTriggerable final : public Engine::Component, public ITriggerable {
public:
    static constexpr std::string_view DEFAULT_ACTION_ANIMATION = "Search";

    static void Describe(Type<CorpseTriggerable>& type);

    const std::string& Name() const override { return Owner().Name(); }
    std::string ActionText() const override;
    std::shared_ptr<Engine::Sprite> ActionSprite() const override { return _actionSprite; }
    std::string ActionAnimation() const override;
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    bool IsActionBasedProgress() const override { return false; }
    unsigned ActionCountRequired() const override { return 0; }
    void Initialize() override;
    void StartInteraction() override {}
    void CancelInteraction() override {}
    void FinishInteraction() override { SetInteractable(false); }
    void OnInteractionProgresses(float) override {}
    void SetInteractable(bool on) override;

private:
    std::string _actionTextKey = "UI_ACTION_LOOT";
    std::shared_ptr<Engine::Sprite> _actionSprite;
    std::string _actionAnimation = std::string(DEFAULT_ACTION_ANIMATION);
    std::shared_ptr<Engine::Material> _interactableMaterial;
    std::vector<Ref<Engine::MeshRenderer>> _changeMaterial;
    std::vector<std::shared_ptr<Engine::Material>> _previousInteractableMaterial;
};

/// The listener of a trigger's sensor: only the player counts, and only while it stands still.
class PlayerToTriggerSensorAdapter final : public Engine::Component, public ISensorEventsEmitter {
public:
    static void Describe(Type<PlayerToTriggerSensorAdapter>& type);

    void OnTagEntered(ISensorDetectable& detectable) override;
    void OnTagExited(ISensorDetectable& detectable) override;
    void OnTagStayInside(ISensorDetectable& detectable) override;

private:
    /// The player character behind the detectable, or none.
    static ICharacterController* PlayerOf(ISensorDetectable& detectable);

    Ref<TriggerBehaviour> _behaviour;
    bool _detectNotMoving = true;
};

} // namespace Velkaro::Drovane
