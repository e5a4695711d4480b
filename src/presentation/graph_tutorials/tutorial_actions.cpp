/*
 * The actions a tutorial graph is built from. Most of them reach the controller beside the graph,
 * do one thing on entry and finish at once, so they hold no state open. Their settings are Json
 * values resolved through the graph at the time of use. ResumableTutorialStep differs: it mainly
 * carries a number that the controller's scans compare.
 */
#include "presentation/graph_tutorials/tutorial_actions.h"

#include "engine/reflect/type.h"
#include "kernel/audio/sound_service.h"
#include "presentation/graph_tutorials/graph_tutorial_controller.h"
#include "presentation/ui/filtered_input_module.h"

namespace Velkaro::Core::Tutorial {

TutorialController& TutorialAction::Controller() const {
    return *Ref(Graph().GetComponent<TutorialController>());
}

void FilterInput::Describe(Type<FilterInput>& type) {
    type.Base<StateAction>();
    type.Field<&FilterInput::_clickableObject>("clickableObject");
    type.Field<&FilterInput::_clickableWithoutCallbackObjects>("clickableWithoutCallbackObjects");
}

void FilterInput::OnEnter() {
    FilteredInputModule& input = Controller().GetInputModule();
    input.clickableObject = Graph().ValueOf(_clickableObject).AsText();
    // The input module is shared, so names left by an earlier filter would otherwise add up with
    // the new ones.
    input.clickableWithoutCallbackObjects.clear();
    for (const Json& name : _clickableWithoutCallbackObjects)
        input.clickableWithoutCallbackObjects.push_back(Graph().ValueOf(name).AsText());
    input.onTouchUnhandled = {this, [this] { Graph().SendEvent("OnTouchUnhandled"); }};
    input.onTouchHandled = {this, [this] { Graph().SendEvent("OnTouchHandled"); }};
    // Finishing does not lift the filter. It outlasts this state until another filter replaces it,
    // or until UnfilterInput or the controller's Conclude clears it.
    Finish();
}

// Static, so that Conclude can lift the filter without having an action at hand.
void UnfilterInput::Unfilter(FilteredInputModule& inputModule) {
    inputModule.Unlock();
    inputModule.clickableWithoutCallbackObjects.clear();
    inputModule.onTouchUnhandled = nullptr;
    inputModule.onTouchHandled = nullptr;
}

void UnfilterInput::OnEnter() {
    Unfilter(Controller().GetInputModule());
    Finish();
}

void SetTutorialProgress::Describe(Type<SetTutorialProgress>& type) {
    type.Base<StateAction>();
    type.Field<&SetTutorialProgress::_progressLevel>("progressLevel");
}

// A level that is no advance is not sent, and the action finishes all the same.
void SetTutorialProgress::OnEnter() {
    Controller().SetProgress(Graph().ValueOf(_progressLevel).AsInt());
    Finish();
}

void TrackTutorialStep::Describe(Type<TrackTutorialStep>& type) {
    type.Base<StateAction>();
    type.Field<&TrackTutorialStep::_tutorialStep>("tutorialStep");
}

void TrackTutorialStep::OnEnter() {
    Controller().TrackStep(Graph().ValueOf(_tutorialStep).AsInt());
    Finish();
}

void PlaySound::Describe(Type<PlaySound>& type) {
    type.Base<StateAction>();
    type.Field<&PlaySound::_soundName>("soundName");
    type.Inject<&PlaySound::_soundService>();
}

void PlaySound::OnEnter() {
    _soundService->PlaySound(Graph().ValueOf(_soundName).AsText());
    Finish();
}

// Finish comes first because the callback leads to the controller's End, which stops the graph
// this action belongs to.
void FinishTutorial::OnEnter() {
    Finish();
    DoFinishTutorial();
}

// Conclude must precede the callback. A tutorial started from the callback marks the user model as
// its own, and a later release would wipe those marks.
void FinishTutorial::DoFinishTutorial() {
    Controller().Conclude();
    _finishCallback();
}

void ResumableTutorialStep::Describe(Type<ResumableTutorialStep>& type) {
    type.Base<StateAction>();
    type.Field<&ResumableTutorialStep::_tutorialStep>("tutorialStep");
}

int ResumableTutorialStep::TutorialStep() const {
    return Graph().ValueOf(_tutorialStep).AsInt();
}

} // namespace Velkaro::Core::Tutorial
