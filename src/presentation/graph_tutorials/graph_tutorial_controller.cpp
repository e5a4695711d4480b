/*
 * Plays one tutorial as a state graph and reports how far the player got. Enable scans the graph
 * for a state to start from, marks the user model and runs the graph; a finishing action or
 * SkipTutorial then leads through Conclude to End, which stops the graph and calls finishCallback.
 * Two separate records are kept through server calls, one for progress and one for the steps
 * already reported to analytics. CanBeEnabled has to be asked before Enable, which uses the graph
 * without checking that there is one.
 */
#include "presentation/graph_tutorials/graph_tutorial_controller.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "kernel/analytics/analytics_events.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/settings/game_settings.h"
#include "model/game_dynamic_model.h"
#include "model/user_model.h"
#include "presentation/graph_tutorials/tutorial_actions.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/account_calls.h"

namespace Velkaro::Core::Tutorial {

namespace {

// Null for an action of another kind, and for an empty pointer, so callers test the result instead
// of the type.
ResumableTutorialStep* AsStep(const std::shared_ptr<StateAction>& action) {
    return dynamic_cast<ResumableTutorialStep*>(action.get());
}

// The comparison is strict: of two steps with the same number, the one visited first stays.
bool IsEarlierValidResumableStep(const ResumableTutorialStep* step, const ResumableTutorialStep* earliest) {
    return step && step->ShouldResume() && (!earliest || step->TutorialStep() < earliest->TutorialStep());
}

// Unlike FindStartState, this also finds a step in a state whose other actions are not steps. It
// serves skipping, where no state has to be entered.
const ResumableTutorialStep* FindEarliestStep(const StateGraph& graph) {
    const ResumableTutorialStep* earliest = nullptr;
    for (const auto& [name, state] : graph.States()) {
        for (const std::shared_ptr<StateAction>& action : state.actions) {
            if (IsEarlierValidResumableStep(AsStep(action), earliest)) {
                earliest = AsStep(action);
                break;
            }
        }
    }
    return earliest;
}

// Goes by number alone and does not ask ShouldResume. From step 3 on, steps 3 and 4 are skipped
// while 1 and 2 are left alone. The calls come in the order of the graph's states, not of the step
// numbers.
void SkipStepsFrom(const StateGraph& graph, int firstStep) {
    for (const auto& [name, state] : graph.States())
        for (const std::shared_ptr<StateAction>& action : state.actions)
            if (ResumableTutorialStep* step = AsStep(action); step && step->TutorialStep() >= firstStep)
                step->SkipTutorialStep();
}

} // namespace

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Field<&TutorialController::_fsm>("fsm");
    type.Field<&TutorialController::_tutorialId>("tutorialId");
    type.Inject<&TutorialController::_userModel>();
    type.Inject<&TutorialController::_inputModule>();
    type.Inject<&TutorialController::_analyticsProvider>();
    type.Inject<&TutorialController::_gameDynamicModel>();
    type.Inject<&TutorialController::_callFactory>();
    type.Inject<&TutorialController::_gameSettings>();
    type.Operation<&TutorialController::SkipTutorial>("SkipTutorial");
}

// The setting that turns tutorials off counts in development only. A condition component is
// optional, and having none counts as consent.
bool TutorialController::CanBeEnabled() const {
    if (!_fsm || (Runtime::Current().IsDevelopment() && _gameSettings->TUTORIAL_DISABLED))
        return false;
    const auto* condition = GetComponent<ITutorialCondition>();
    return (!condition || condition->CanEnableTutorial()) && !IsTutorialCompleted();
}

void TutorialController::Enable() {
    if (_isRunning)
        return;
    const std::optional<std::string> start = FindStartState();
    if (!start) {
        // SetProgress refuses when the record already says completed, so the completion is not
        // reported again for such a tutorial. The callback below runs either way, or whoever waits
        // for the end would wait on.
        if (SetProgress(COMPLETED_PROGRESS_LEVEL))
            TrackTutorialCompletion();
        finishCallback();
        return;
    }
    _isRunning = true;
    // Marked before the graph runs: if the tutorial ended inside SetState, marks made afterwards
    // would stay behind on the user model.
    _userModel->currentTutorialId = _tutorialId;
    _userModel->isTutorialRunning = true;
    _fsm->SetEnabled(true);
    _fsm->Start();
    _fsm->SetState(*start);
}

// With single-step states numbered 30, 10 and 20, visited in that order and all resumable, the
// start moves from 30 to 10, and 20 is then turned down. An empty result means that no state
// qualified.
std::optional<std::string> TutorialController::FindStartState() {
    std::optional<std::string> start;
    const ResumableTutorialStep* earliest = nullptr;
    for (const auto& [name, state] : _fsm->States()) {
        // A state qualifies only if every one of its actions does, so one without actions always does.
        const auto obstacle = std::ranges::find_if_not(
            state.actions, [&](const auto& action) { return IsEarlierValidResumableStep(AsStep(action), earliest); });
        if (obstacle == state.actions.end()) {
            start = name;
            earliest = state.actions.empty() ? nullptr : AsStep(state.actions.back());
        } else if (auto* finish = dynamic_cast<FinishTutorial*>(obstacle->get())) {
            finish->SetFinishCallback({this, &TutorialController::End});
        }
    }
    return start;
}

// Another tutorial may be the current one, and its marks must survive when this one is stopped,
// hence the comparison of ids.
void TutorialController::Disable() {
    if (_userModel->currentTutorialId == _tutorialId)
        ReleaseUser();
    StopGraph();
}

// Without a resumable step nothing is skipped, but the tutorial still concludes and ends.
void TutorialController::SkipTutorial() {
    if (const ResumableTutorialStep* earliest = _fsm ? FindEarliestStep(*_fsm) : nullptr)
        SkipStepsFrom(*_fsm, earliest->TutorialStep());
    Conclude();
    End();
}

void TutorialController::Conclude() {
    UnfilterInput::Unfilter(*_inputModule);
    ReleaseUser();
    TrackTutorialCompletion();
}

int TutorialController::GetProgress() const {
    return _gameDynamicModel->GetProgressLevel(ProgressId());
}

int TutorialController::GetTrackingProgress() const {
    return _gameDynamicModel->GetProgressLevel(TrackingProgressId());
}

// With a record at 3, level 3 is refused and 4 is sent. The completed level passes whatever lower
// level is on record, and once it is recorded, nothing more is sent.
bool TutorialController::SetProgress(int progressLevel) {
    if (IsTutorialCompleted() || (progressLevel != COMPLETED_PROGRESS_LEVEL && HasReached(ProgressId(), progressLevel)))
        return false;
    DoSetProgress(progressLevel, ProgressId());
    return true;
}

bool TutorialController::SetTrackingProgress(int progressLevel) {
    if (HasReached(TrackingProgressId(), progressLevel))
        return false;
    DoSetProgress(progressLevel, TrackingProgressId());
    return true;
}

// With 3 as the last step reported, step 5 sends events for 4 and 5. Without a record the level is
// -1, so a first call with 2 sends 0, 1 and 2.
void TutorialController::TrackStep(int step) {
    if (GetTrackingProgress() >= step)
        return;
    for (int passed = GetTrackingProgress() + 1; passed <= step; ++passed)
        _analyticsProvider->SendEvent(DesignEvent(std::to_string(passed), {}, {"Tutorial", _tutorialId}, 0.0f));
    SetTrackingProgress(step);
}

void TutorialController::TrackTutorialCompletion() {
    _analyticsProvider->SendEvent(TutorialCompletionEvent(_tutorialId));
}

// The record is looked up first because a missing one reads as level -1, which would otherwise
// count as having reached -1.
bool TutorialController::HasReached(const std::string& progressId, int level) const {
    return _gameDynamicModel->GetProgressByTemplateId(progressId) &&
           _gameDynamicModel->GetProgressLevel(progressId) >= level;
}

void TutorialController::DoSetProgress(int level, const std::string& progressId) {
    const std::shared_ptr<CallProgressSet> call = _callFactory->Create<CallProgressSet>();
    if (!call)
        return;
    call->SetChapter(progressId);
    call->SetCurrentLevel(level);
    call->Call();
}

void TutorialController::ReleaseUser() {
    _userModel->currentTutorialId.clear();
    _userModel->isTutorialRunning = false;
}

// Disable and SkipTutorial can get here without a graph, so the flag is cleared before the check.
void TutorialController::StopGraph() {
    _isRunning = false;
    if (!_fsm)
        return;
    _fsm->Stop();
    _fsm->SetEnabled(false);
}

// Stopping comes first: _isRunning is then false, and a callback that calls Enable again is not
// turned away.
void TutorialController::End() {
    StopGraph();
    finishCallback();
}

} // namespace Velkaro::Core::Tutorial
