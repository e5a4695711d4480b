#pragma once

#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

#include <span>
#include <string>
#include <vector>

namespace Velkaro::Core {

class ITutorialProgressService;
class TutorialController;

/// Plays the scene's tutorials, one at a time. The game's root initialises it, asks it to start one, and disposes it.
class ITutorialsSystem {
public:
    virtual ~ITutorialsSystem() = default;

    virtual TutorialController* ActiveTutorial() const = 0;
    virtual bool IsAnyTutorialRunning() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Nothing starts before this.
    virtual void Enable() = 0;

    // An attempt first completes, unplayed, every tutorial whose goal has been reached.
    virtual bool TryStartTutorial(std::span<const std::string> tutorialIds) = 0;
    virtual bool TryStartTutorial(const std::string& id) = 0;
    /// In the repository's order.
    virtual bool TryStartAnyTutorial() = 0;
    /// Goes straight on to the next tutorial that can start.
    virtual void CompleteActiveTutorial() = 0;
};

class ITutorialControllerRepository {
public:
    virtual ~ITutorialControllerRepository() = default;
    virtual std::vector<TutorialController*> GetTutorialControllers() const = 0;
};

/// How a game reacts to its tutorials, where it binds one.
class ITutorialEventsListener {
public:
    virtual ~ITutorialEventsListener() = default;

    virtual void OnTutorialStarted(TutorialController& /*tutorial*/) {}
    virtual void OnTutorialAutocompleted(TutorialController& /*tutorial*/) {}
    virtual void OnTutorialFinished(TutorialController& /*tutorial*/) {}
    /// A tutorial has finished and no other follows.
    virtual void OnReturnToGameplay() {}
};

class ITutorialSettingsRepository {
public:
    virtual ~ITutorialSettingsRepository() = default;
    virtual bool AreTutorialsDisabled() const = 0;
};

class TutorialsSystem final : public Object, public ITutorialsSystem {
public:
    static void Describe(Type<TutorialsSystem>& type);

    TutorialController* ActiveTutorial() const override { return _activeTutorial.Get(); }
    bool IsAnyTutorialRunning() const override { return ActiveTutorial() != nullptr; }
    void Initialize() override;
    void Dispose() override;
    void Enable() override { _enabled = true; }

    bool TryStartTutorial(std::span<const std::string> tutorialIds) override;
    bool TryStartTutorial(const std::string& id) override;
    bool TryStartAnyTutorial() override;
    void CompleteActiveTutorial() override;

private:
    bool CanStartOne() const;
    void CompleteReachedTutorials();
    bool StartIfDue(const std::string& id);

    Injected<ITutorialControllerRepository> _controllerRepository;
    Injected<ITutorialEventsListener> _eventsListener;
    Injected<ITutorialProgressService> _progressService;
    Injected<ITutorialSettingsRepository> _tutorialsSettingsRepository;
    OrderedMap<std::string, Ref<TutorialController>> _controllers;
    Ref<TutorialController> _activeTutorial;
    bool _enabled = false;
};

} // namespace Velkaro::Core
