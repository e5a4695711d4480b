#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "survival/world/tutorials/tutorial_id.h"
#include "survival/world/tutorials/tutorial_ports.h"

#include <any>
#include <map>
#include <memory>

namespace Velkaro::Engine {
class PlayerInput;
}

namespace Velkaro::Drovane {

class DrovaneTutorialSystem;
class EventsService;
class ICharacterController;
class ICharactersSystem;
class IGoalsService;
class ILevelsSystem;
class ISurvivalScreens;
class TriggerBehaviour;

/// One tutorial: when it starts by itself, when it completes by itself, and what it shows while it runs.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    virtual eTutorial Id() const = 0;
    virtual bool AutoStart() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool ShouldBlockGame() const = 0;
    virtual void Tick(float deltaTime) = 0;
    /// Completes it at once when it should.
    virtual bool ShouldAutoComplete() = 0;
    virtual bool ShouldStart() = 0;
    virtual void Start() = 0;
    virtual void Next() = 0;
    virtual void LoadPersistence(bool isCompleted) = 0;
};

/// Runs the tutorial's steps and tells the system when it is complete.
class TutorialController : public Object, public ITutorialController {
public:
    TutorialController(bool isCompleted, DrovaneTutorialSystem& system) : _system(&system), _isCompleted(isCompleted) {}

    bool IsCompleted() const override { return _isCompleted; }
    bool IsRunning() const override { return _isRunning; }
    /// Only while running and not complete.
    void Tick(float deltaTime) override;
    bool ShouldAutoComplete() override;
    bool ShouldStart() override;
    void Start() override;
    void Next() override;
    void Complete();
    void LoadPersistence(bool isCompleted) override;

protected:
    virtual void TickInternal(float) {}
    virtual bool ShouldStartInternal() = 0;
    virtual bool ShouldAutoCompleteInternal() = 0;
    virtual void StartInternal() {}
    virtual void NextInternal() {}
    virtual void CompleteInternal() {}

    DrovaneTutorialSystem* _system;
    bool _isCompleted = false;
    bool _isRunning = false;
};

/// Holds the game still until the player first moves.
class MovementTutorial final : public TutorialController {
public:
    static constexpr std::string_view ACTION_MOVE = "Move";

    static void Describe(Type<MovementTutorial>& type);
    using TutorialController::TutorialController;

    eTutorial Id() const override { return eTutorial::Movement; }
    bool AutoStart() const override { return true; }
    bool ShouldBlockGame() const override { return true; }

protected:
    void TickInternal(float deltaTime) override;
    bool ShouldStartInternal() override;
    bool ShouldAutoCompleteInternal() override;
    void StartInternal() override;
    void NextInternal() override { Complete(); }
    void CompleteInternal() override;

private:
    Injected<ILevelsSystem> _levelsSystem;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<IGoalsService> _goalsService;
    Ref<Engine::PlayerInput> _playerInput;
};

/// Points at the tutorial rabbit's body once it has been hunted.
class KillRabbitTutorial final : public TutorialController {
public:
    static void Describe(Type<KillRabbitTutorial>& type);
    using TutorialController::TutorialController;

    eTutorial Id() const override { return eTutorial::KillRabbit; }
    bool AutoStart() const override { return false; }
    bool ShouldBlockGame() const override { return false; }

protected:
    bool ShouldStartInternal() override;
    bool ShouldAutoCompleteInternal() override;
    void StartInternal() override;
    void NextInternal() override { Complete(); }
    void CompleteInternal() override;

private:
    std::shared_ptr<ICharacterController> FindRabbit() const;
    void OnInteractionStarted(const std::any& payload);

    Injected<ILevelsSystem> _levelsSystem;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<IGoalsService> _goalsService;
    Injected<EventsService> _events;
};

/// Points at the tree to cut once the third goal is complete.
class CutTutorialController final : public TutorialController {
public:
    /// Where the first level's tree stands.
    static constexpr Vec3 TREE_POSITION{-5, 0, 3.8f};

    static void Describe(Type<CutTutorialController>& type);
    using TutorialController::TutorialController;

    eTutorial Id() const override { return eTutorial::Cut; }
    bool AutoStart() const override { return false; }
    bool ShouldBlockGame() const override { return false; }

protected:
    bool ShouldStartInternal() override;
    bool ShouldAutoCompleteInternal() override;
    void StartInternal() override;
    void NextInternal() override { Complete(); }
    void CompleteInternal() override;

private:
    void OnInteraction(const std::any& payload);

    Injected<ILevelsSystem> _levelsSystem;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<IGoalsService> _goalsService;
    Injected<EventsService> _events;
    /// The trigger nearest to the tree, which the events carry as their payload.
    Ref<TriggerBehaviour> _treeTrigger;
};

/// The first level's tutorials: it starts at most one per check, ticks the one that runs and saves which are done.
class DrovaneTutorialSystem final : public Object, public IDrovaneTutorialSystem {
public:
    static void Describe(Type<DrovaneTutorialSystem>& type);

    ~DrovaneTutorialSystem() override;

    /// In id order.
    std::vector<ITutorialController*> Tutorials() const;
    bool IsAnyTutorialRunning() override;
    bool ShouldBlockGame() const override;
    void Initialize() override { CreateTutorials(); }
    void Dispose() override { _tutorials.clear(); }
    void Tick(float deltaTime) override;
    void SubscribeToEvents() override;
    void UnsubscribeToEvents() override;
    void OnEventTriggered(const std::any& payload);
    void CheckTutorials(bool isEvent) override;
    void StartTutorial(ITutorialController& tutorial);
    /// Forgets it as the running one and checks again.
    void SetAsCompleted(ITutorialController& tutorial);
    DrovaneTutorialPersistenceModel GeneratePersistenceModel() override;
    /// An id that names no tutorial is logged and skipped.
    void LoadPersistentModel(const DrovaneTutorialPersistenceModel* model) override;

private:
    void CreateTutorials();

    Injected<Container> _container;
    Injected<EventsService> _events;
    std::map<eTutorial, std::shared_ptr<TutorialController>> _tutorials;
    ITutorialController* _currentRunningTutorial = nullptr;
};

} // namespace Velkaro::Drovane
