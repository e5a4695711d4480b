/*
 * Feeds the analytics queue from the app's life cycle. The game system loads the saved queue on
 * the first frame, ticks it on updates, and on loss of focus adds the time played and the time
 * spent on the goal before saving. The tasks set the queue up in steps: the data provider has to
 * be there before the session start is queued, as no event is built without one, and auto-send has
 * to be enabled after the first frame's Initialize, which turns it off. The developer component
 * puts events into the same queue by hand.
 */
#include "server/analytics/bi_game_event_module.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/text/numbers.h"
#include "model/game_dynamic_model.h"
#include "model/records/progress_records.h"
#include "server/analytics/bi_event_calls.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/calls/call_factory.h"

namespace Velkaro::Core {

namespace {

float RealTime() {
    return static_cast<float>(Time::SinceStartup());
}

} // namespace

// The gap is added on return: paused at 100 s and resumed at 130 s, _pausedDuration grows by 30,
// and at 150 s a tracker that was never reset gives 120. A reading in the middle of a pause would
// still count the gap, which is why OnFocus reads right after pausing.
void ActiveTimeTracker::Pause(bool pauseStatus) {
    if (pauseStatus)
        _timeAtPause = RealTime();
    else
        _pausedDuration += RealTime() - _timeAtPause;
    Log::Message("ACTIVE TIMER. <color=#FF1010>Paused {}</color>", ToText(_pausedDuration));
}

float ActiveTimeTracker::GetActiveTime() const {
    const float active = RealTime() - _pausedDuration;
    Log::Message("ACTIVE TIMER. <color=#10FF10>Active time {}</color>", ToText(active));
    return active;
}

void ActiveTimeTracker::ResetActiveTime() {
    // Declares all time so far as paused, which also holds during a pause: focus lost and tracker
    // reset at 100 s, focus back at 130 s gives 100 + 30, so at 150 s the active time is 20.
    _pausedDuration = RealTime();
}

void BiGameEventGameSystem::Describe(Type<BiGameEventGameSystem>& type) {
    type.Inject<&BiGameEventGameSystem::_biGameEventSystem>();
    type.Inject<&BiGameEventGameSystem::_biGameEventUseCases>();
}

void BiGameEventGameSystem::OnFirstFrame() {
    _sessionActiveTimeTracker.Initialize();
    _goalSessionActiveTimeTracker.Initialize();
    _tracking = true;
    _biGameEventSystem->Initialize();
}

void BiGameEventGameSystem::OnUpdate() {
    _biGameEventSystem->Tick(Time::Delta());
}

void BiGameEventGameSystem::OnFocus(bool hasFocus) {
    // Before the first frame the saved queue is not loaded yet, and saving then could overwrite
    // it.
    if (!_tracking)
        return;
    _sessionActiveTimeTracker.Pause(!hasFocus);
    _goalSessionActiveTimeTracker.Pause(!hasFocus);
    if (hasFocus)
        return;
    // The session tracker is not reset here, so this is the running total. Losing focus at 100 s
    // and again after 60 more active seconds leaves one playtime event of 160, as the later one
    // replaces the earlier.
    _biGameEventUseCases->EnqueueEndSessionEvent(_sessionActiveTimeTracker.GetActiveTime());
    _biGameEventUseCases->EnqueueGoalDurationEvent();
    // Comes last, so that the two events just queued are in the saved text.
    _biGameEventSystem->SaveData();
}

void BiGameEventGameSystem::OnDestroy() {
    _biGameEventSystem->Dispose();
}

void TaskSetBiGameEventDataProvider::Describe(Type<TaskSetBiGameEventDataProvider>& type) {
    type.Base<Task>();
    type.Inject<&TaskSetBiGameEventDataProvider::_biGameEventSystem>();
    type.Inject<&TaskSetBiGameEventDataProvider::_provider>();
}

void TaskSetBiGameEventDataProvider::DoStart() {
    // The queue does not keep the provider alive; the container, where the installer binds it,
    // hands it out.
    _biGameEventSystem->SetDataProvider(&*_provider);
    Complete();
}

void TaskEnableBiGameEventAutoSend::Describe(Type<TaskEnableBiGameEventAutoSend>& type) {
    type.Base<Task>();
    type.Inject<&TaskEnableBiGameEventAutoSend::_biGameEventSystem>();
}

void TaskEnableBiGameEventAutoSend::DoStart() {
    _biGameEventSystem->EnableAutoSend();
    Complete();
}

void TaskSendBiGameEventSessionStart::Describe(Type<TaskSendBiGameEventSessionStart>& type) {
    type.Base<Task>();
    type.Inject<&TaskSendBiGameEventSessionStart::_biGameEventSystem>();
    type.Inject<&TaskSendBiGameEventSessionStart::_biGameEventUseCases>();
    type.Inject<&TaskSendBiGameEventSessionStart::_gameDynamicModel>();
    type.Inject<&TaskSendBiGameEventSessionStart::_reported>();
}

void TaskSendBiGameEventSessionStart::DoStart() {
    const auto sessions = _gameDynamicModel->GetStatistic(BiGameEventUseCases::NUM_SESSIONS);
    // With 4 reported and the statistic at 5, the start is queued and 5 is noted; a second run
    // finds 5 and does nothing. Without the statistic, a run always reports.
    if (!sessions || sessions->int_value != _reported->lastSession) {
        _reported->lastSession = sessions ? sessions->int_value : 0;
        _biGameEventUseCases->EnqueueSessionStart();
        // Sends at once instead of waiting for the send interval, and works with auto-send still
        // off.
        _biGameEventSystem->ForceSendEvents();
    }
    Complete();
}

void BiGameEventHacks::Describe(Type<BiGameEventHacks>& type) {
    using Self = BiGameEventHacks;
    type.Inject<&Self::_biGameEventSystem>();
    type.Inject<&Self::_callFactory>();
    type.Field<&Self::_eventName>("event_name");
    type.Field<&Self::_eventValues>("event_values");
    type.Field<&Self::_eventParams>("event_params");
    type.Field<&Self::_customEventData>("custom_event_data");
    type.Field<&Self::_currentGoal>("current_goal");
    type.Field<&Self::_currentSubgoals>("current_subgoals");
    type.Field<&Self::_noAds>("noads");
    type.Field<&Self::_adsViewed>("ads_viewed");
    type.Field<&Self::_playerTags>("player_tags");
    type.Field<&Self::_resourceKeys>("current_resources_keys");
    type.Field<&Self::_resourceValues>("current_resources_values");
    type.Operation<&Self::StoreCustomEvent>("StoreCustomEvent");
    type.Operation<&Self::SendRandomEvent>("SendRandomEvent");
    type.Operation<&Self::CallGameDataEventsSend>("CallGameDataEventsSend");
    type.Operation<&Self::PrintAllData>("PrintAllData");
}

void BiGameEventHacks::StoreCustomEvent() {
    _biGameEventSystem->EnqueueEvent(MakeEvent(_eventName));
}

void BiGameEventHacks::SendRandomEvent() {
    for (int i = 0; i < 3; ++i)
        _biGameEventSystem->EnqueueEvent(MakeEvent("TEST_EVENT"));
}

void BiGameEventHacks::CallGameDataEventsSend() {
    // Makes the call directly, without the checks of ForceSendEvents for an active system and a
    // filled queue.
    _callFactory->Create<Core::CallGameDataEventsSend>()->Call();
}

void BiGameEventHacks::PrintAllData() {
    _biGameEventSystem->PrintAllData();
}

BiGameEventModel BiGameEventHacks::MakeEvent(const std::string& name) const {
    // The values are given by position and must follow the order of the model's fields. The time
    // stays 0 because EnqueueEvent stamps it.
    BiGameEventModel event{
        name,   0,          _eventValues, _eventParams, _customEventData, _currentGoal, _currentSubgoals,
        _noAds, _adsViewed, _playerTags};
    // The two lists are paired by index. With three keys and two values, the third key is left
    // out.
    for (std::size_t i = 0; i < std::min(_resourceKeys.size(), _resourceValues.size()); ++i)
        event.current_resources.try_emplace(_resourceKeys[i], _resourceValues[i]);
    return event;
}

void BiGameEventModuleInstaller::InstallBindings(Container& container) {
    BindCalls<CallGameDataEventsSend>(container);
    container.Bind<BiGameEventSystem>().As<IBiGameEventSystem>();
    container.Bind<BiGameEventUseCases>();
    container.Bind<CoreBiGameEventProvider>();
    container.Bind<TaskSendBiGameEventSessionStart::Reported>();
}

} // namespace Velkaro::Core
