#pragma once

#include "engine/state/state_graph.h"
#include "kernel/fwd.h"
#include "presentation/fwd.h"
#include "presentation/ui/input_constants.h"

namespace Velkaro::Core::Tutorial {

class TutorialController;

/// An action that works through the controller on its graph's object.
class TutorialAction : public StateAction {
protected:
    TutorialController& Controller() const;
};

/// Lets one object take taps. A tap on it sends the graph "OnTouchHandled", one that is blocked "OnTouchUnhandled".
class FilterInput final : public TutorialAction {
public:
    static void Describe(Type<FilterInput>& type);

private:
    void OnEnter() override;

    Json _clickableObject = InputConstants::LOCK_ALL_FILTER;
    std::vector<Json> _clickableWithoutCallbackObjects;
};

class UnfilterInput final : public TutorialAction {
public:
    /// Clears the names and both callbacks.
    static void Unfilter(FilteredInputModule& inputModule);

private:
    void OnEnter() override;
};

class SetTutorialProgress final : public TutorialAction {
public:
    static void Describe(Type<SetTutorialProgress>& type);

private:
    void OnEnter() override;

    Json _progressLevel = 0;
};

class TrackTutorialStep final : public TutorialAction {
public:
    static void Describe(Type<TrackTutorialStep>& type);

private:
    void OnEnter() override;

    Json _tutorialStep = 0;
};

class PlaySound final : public StateAction {
public:
    static void Describe(Type<PlaySound>& type);

private:
    void OnEnter() override;

    Json _soundName = "";
    Injected<ISoundService> _soundService;
};

/// Ends the tutorial, if it is its state's first action. An earlier state records the completed level.
class FinishTutorial : public TutorialAction {
public:
    void SetFinishCallback(Action<> callback) { _finishCallback = std::move(callback); }

protected:
    virtual void DoFinishTutorial();

private:
    void OnEnter() override;

    Action<> _finishCallback;
};

/// Marks a state that a tutorial can start from. A game derives its steps from it.
class ResumableTutorialStep : public TutorialAction {
public:
    static void Describe(Type<ResumableTutorialStep>& type);

    int TutorialStep() const;
    virtual bool ShouldResume() const { return false; }
    /// Does for the player what the step would have had them do.
    virtual void SkipTutorialStep() {}

private:
    Json _tutorialStep = -1;
};

} // namespace Velkaro::Core::Tutorial
