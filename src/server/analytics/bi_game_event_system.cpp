/*
 * Keeps two lists of events, merges or replaces entries as they come in, and hands them over as
 * JSON for a server call. Ordinary events leave with the next batch, while session events stay
 * until their session is no longer the current one. A batch is serialized, its events are marked,
 * and after success the marked ones are removed; events added meanwhile carry no mark and stay.
 * The lists go to the preferences on SaveData and come back in Initialize. Game variables decide
 * whether any of this is active.
 */
#include "server/analytics/bi_game_event_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "engine/text/numbers.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/time/time_provider.h"
#include "model/game_dynamic_model.h"
#include "model/user_model.h"
#include "server/analytics/bi_event_calls.h"
#include "server/calls/call_factory.h"

namespace Velkaro::Core {
namespace {

/// Errors may come as fast as they are logged, say when every save fails; the newest are the ones kept.
constexpr std::ptrdiff_t MaxQueuedErrors = 32;
// Must equal the name that EnqueueErrorEvent gives its events, or the limit on errors would not
// apply.
constexpr std::string_view ErrorEventName = "error";

constexpr const char* SEND_TIME_RATE_KEY = "BI_GAME_EVENT_SEND_TIME_RATE";
constexpr const char* PERSISTENCE_KEY = "BI_GAME_EVENT_PERSISTENCE";
constexpr const char* SYSTEM_ACTIVE_KEY = "BI_GAME_EVENT_SYSTEM_ACTIVE";
constexpr double DEFAULT_SEND_TIME = 60;
// Without the game variable the system stays off, and enqueued events are dropped.
constexpr bool DEFAULT_SYSTEM_ACTIVE = false;

} // namespace

BiGameEventModel IBiGameEventModelProvider::CreateEventModelBase() const {
    // Name, time, values and parameters keep their defaults here. BiGameEventUseCases fills in the
    // rest, and the queue sets the time.
    return {.current_goal = GetCurrentGoal(),
            .current_subgoals = GetCurrentSubGoals(),
            .noads = GetNoAds(),
            .ads_viewed = GetAdsViewed(),
            .player_tags = GetPlayerTags(),
            .current_resources = GetCurrentResources()};
}

void CoreBiGameEventProvider::Describe(Type<CoreBiGameEventProvider>& type) {
    type.Inject<&CoreBiGameEventProvider::_userModel>();
}

std::vector<std::string> CoreBiGameEventProvider::GetPlayerTags() const {
    return {_userModel->player_tag_1()};
}

OrderedMap<std::string, double> CoreBiGameEventProvider::GetCurrentResources() const {
    OrderedMap<std::string, double> amounts;
    // Copies the amounts as they are now, so the event keeps the balance of the moment it was
    // made.
    for (const auto& [id, amount] : _userModel->Resources())
        amounts[id] = amount->Get();
    return amounts;
}

void BiGameEventSystem::Describe(Type<BiGameEventSystem>& type) {
    type.Inject<&BiGameEventSystem::_callFactory>();
    type.Inject<&BiGameEventSystem::_dynamicData>();
    type.Inject<&BiGameEventSystem::_timeProvider>();
    type.Inject<&BiGameEventSystem::_coreServerSettings>();
}

void BiGameEventSystem::Initialize() {
    // Empties the lists and turns auto-send off, so EnableAutoSend has to come after this. The
    // data provider stays.
    Dispose();
    RefreshDynamicVariables();
    _timeElapsed = 0;
    _sendingEvents = false;
    LoadData();
}

void BiGameEventSystem::Dispose() {
    _queues = {};
    _autoSendEnabled = false;
}

void BiGameEventSystem::Tick(float deltaTime) {
    if (!_autoSendEnabled || !_systemActive)
        return;
    _timeElapsed += deltaTime;
    // At the default of 60, ticks of 0.5 send on the 120th. The count starts again even when the
    // queue was empty and nothing was sent.
    if (_timeElapsed < _sendRate)
        return;
    ForceSendEvents();
    _timeElapsed = 0;
}

void BiGameEventSystem::SetDataProvider(Ref<IBiGameEventModelProvider> provider) {
    _dataProvider = std::move(provider);
    // The game variables are read here and in Initialize, nowhere else, so a changed value takes
    // effect at one of these two points.
    RefreshDynamicVariables();
}

void BiGameEventSystem::EnqueueEvent(BiGameEventModel eventModel) {
    if (!_systemActive)
        return;
    eventModel.event_time = _timeProvider->Time();
    // What a call is carrying goes when that call succeeds, and would take the new event along unsent.
    const auto partner = std::ranges::find_if(_queues.eventModels, [&](const BiGameEventModel& queued) {
        // The mark counts only while a batch is on its way. One left over from a call that did not
        // succeed does not stop a merge.
        return !(_sendingEvents && queued.SendFlagActive) && queued.CanBeMerged(eventModel);
    });
    if (partner == _queues.eventModels.end()) {
        if (eventModel.event_name == ErrorEventName)
            MakeRoomForAnError();
        _queues.eventModels.push_back(std::move(eventModel));
    } else {
        partner->Merge(eventModel);
        // A merged event bears the time of its latest part.
        partner->event_time = eventModel.event_time;
    }
    PrintAllData();
}

void BiGameEventSystem::MakeRoomForAnError() {
    std::vector<BiGameEventModel>& queue = _queues.eventModels;
    const auto waiting = [this](const BiGameEventModel& queued) {
        return queued.event_name == ErrorEventName && !(_sendingEvents && queued.SendFlagActive);
    };
    // With 32 errors waiting, the first is erased and the new one brings the number back to 32.
    // Errors under way are not counted, so the queue can hold more than 32 for a while. New events
    // are appended, so the first match is the oldest.
    if (std::ranges::count_if(queue, waiting) >= MaxQueuedErrors)
        queue.erase(std::ranges::find_if(queue, waiting));
}

void BiGameEventSystem::EnqueueSessionEvent(BiGameEventModel sessionEvent) {
    if (!_systemActive)
        return;
    sessionEvent.event_time = _timeProvider->Time();
    std::vector<BiGameEventModel>& queue = _queues.sessionEventModels;
    // Compares the parameters alone, not the name. The playtime event has the session as its one
    // parameter, which leaves one entry per session.
    const auto earlier = std::ranges::find(queue, sessionEvent.event_params, &BiGameEventModel::event_params);
    (earlier == queue.end() ? queue.emplace_back() : *earlier) = std::move(sessionEvent);
    PrintAllData();
}

void BiGameEventSystem::ForceSendEvents() {
    // Looks at the ordinary events only: session events by themselves do not start a call.
    if (_systemActive && !_queues.eventModels.empty())
        _callFactory->Create<CallGameDataEventsSend>()->Call();
}

void BiGameEventSystem::SaveData() {
    if (!_systemActive)
        return;
    try {
        Preferences::SetString(PERSISTENCE_KEY, ToJson(_queues).Dump());
    } catch (const std::exception& error) {
        // The failure is logged rather than thrown on, so a failed save does not break off the
        // handling of lost focus.
        Log::Error("Exception catched on save data {}", error.what());
    }
}

void BiGameEventSystem::LoadData() {
    if (!Preferences::HasKey(PERSISTENCE_KEY))
        return;
    const std::string text = Preferences::GetString(PERSISTENCE_KEY);
    // Removed before parsing, so a text that cannot be read fails once and not at every start.
    Preferences::DeleteKey(PERSISTENCE_KEY);
    try {
        _queues = FromJson<BiGameEventPersistentData>(Json::Parse(text));
    } catch (const std::exception& error) {
        Log::Error("Exception catched on load data {}", error.what());
    }
}

void BiGameEventSystem::PrintAllData() const {
    const auto print = [this](const std::vector<BiGameEventModel>& queue) {
        // Playtime and goal duration events hold the session among their parameters, hence the
        // masking before the text reaches the log.
        for (const BiGameEventModel& event : queue)
            Log::Message("#BI GAME EVENT#     - {}", _coreServerSettings->MaskSession(ToJson(event).Dump()));
    };
    Log::Message("#BI GAME EVENT# Printing all data stored");
    print(_queues.eventModels);
    Log::Message("#BI GAME EVENT# Printing all session data");
    print(_queues.sessionEventModels);
}

std::string BiGameEventSystem::SerializedEvents() const {
    if (!_systemActive)
        return {};
    Json batch = ToJson(_queues.eventModels);
    // The current session's entry may still be replaced by a longer playtime, so it is held back.
    for (const BiGameEventModel& event : _queues.sessionEventModels)
        if (!IsOfCurrentSession(event))
            batch.Add(ToJson(event));
    return batch.Dump();
}

void BiGameEventSystem::MarkEventsAsSending() {
    for (BiGameEventModel& event : _queues.eventModels)
        event.SendFlagActive = true;
}

void BiGameEventSystem::CleanEvents() {
    // Takes out what MarkEventsAsSending marked. An event queued after the marking has no mark and
    // waits for the next batch.
    std::erase_if(_queues.eventModels, [](const BiGameEventModel& event) { return event.SendFlagActive; });
    // The same test as in SerializedEvents; the two must stay alike, or entries would be dropped
    // unsent or sent twice.
    std::erase_if(_queues.sessionEventModels,
                  [&](const BiGameEventModel& event) { return !IsOfCurrentSession(event); });
    // A batch has just arrived, so the wait for the next one starts over.
    _timeElapsed = 0;
    PrintAllData();
}

void BiGameEventSystem::RefreshDynamicVariables() {
    _sendRate = _dynamicData->GetVariableDouble(SEND_TIME_RATE_KEY, DEFAULT_SEND_TIME);
    // The variable comes as text; one that cannot be read as a boolean turns the system off.
    _systemActive =
        TryParseBool(_dynamicData->GetVariableString(SYSTEM_ACTIVE_KEY, ToText(DEFAULT_SYSTEM_ACTIVE))).value_or(false);
}

bool BiGameEventSystem::IsOfCurrentSession(const BiGameEventModel& sessionEvent) const {
    // Looks through all parameters, so the session's position does not matter. A null parameter
    // never matches.
    return std::ranges::count(sessionEvent.event_params, std::optional(_coreServerSettings->Session())) > 0;
}

} // namespace Velkaro::Core
