#pragma once

#include "engine/scene/component.h"
#include "kernel/fwd.h"
#include "model/fwd.h"
#include "presentation/fwd.h"
#include "server/fwd.h"

namespace Velkaro::Engine {
class StateGraph;
}

/// Tutorials that are state graphs and keep their progress on the server. They share nothing with the scripted ones.
namespace Velkaro::Core::Tutorial {

/// A component beside a controller that can veto its tutorial.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    virtual bool CanEnableTutorial() const = 0;
};

/// Plays the graph on its object. The local progress records change only when the server next sends them.
class TutorialController : public Component {
public:
    static constexpr int COMPLETED_PROGRESS_LEVEL = 100000;

    static void Describe(Type<TutorialController>& type);

    const std::string& TutorialId() const { return _tutorialId; }
    std::string ProgressId() const { return "tutorial_" + _tutorialId; }
    std::string TrackingProgressId() const { return "tutorial_track_" + _tutorialId; }
    bool IsRunning() const { return _isRunning; }
    FilteredInputModule& GetInputModule() const { return *_inputModule; }

    bool CanBeEnabled() const;
    bool IsTutorialCompleted() const { return GetProgress() == COMPLETED_PROGRESS_LEVEL; }
    /// Starts at the earliest step that can be resumed. Without one, the tutorial counts as done.
    void Enable();
    /// Stops without calling back.
    void Disable();
    virtual void ResetTutorial() {}
    /// Skips the steps that are left, and finishes.
    virtual void SkipTutorial();
    /// Gives the input and the user model back, and reports the completion. It records no progress.
    void Conclude();

    /// -1 without a record.
    int GetProgress() const;
    int GetTrackingProgress() const;
    /// These send only a level that is an advance, and say whether they did.
    bool SetProgress(int progressLevel);
    bool SetTrackingProgress(int progressLevel);
    /// Reports every step since the last one reported, up to this one.
    void TrackStep(int step);
    void TrackTutorialCompletion();

    Action<> finishCallback;

private:
    /// Also hooks the finishing actions that the scan comes by.
    std::optional<std::string> FindStartState();
    bool HasReached(const std::string& progressId, int level) const;
    void DoSetProgress(int level, const std::string& progressId);
    void ReleaseUser();
    void StopGraph();
    void End();

    Ref<StateGraph> _fsm;
    std::string _tutorialId;
    Injected<UserModel> _userModel;
    Injected<FilteredInputModule> _inputModule;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<CallFactory> _callFactory;
    Injected<GameSettings> _gameSettings;
    bool _isRunning = false;
};

} // namespace Velkaro::Core::Tutorial
