/*
 * Prepares a call to the server and settles its outcome. Call adds the common parameters, stores
 * the callbacks and hands the object to the engine, which reads the reply into it through the
 * description and then runs ProcessResult. That leads to one of the two OnTerminated methods, and
 * from there to the caller. Calls share the queue of business-intelligence events: the one that
 * takes it raises a sending flag, which must come down again when the call ends, answered or not.
 */
#include "server/calls/call_base.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/text/numbers.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "kernel/json/json_system.h"
#include "kernel/scenes/kernel_settings.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/settings/game_settings.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "rules/error_codes.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/calls/call_engine.h"
#include "server/calls/call_events.h"
#include "server/clock/server_time_controller.h"
#include "server/social/ranking_controller.h"

namespace Velkaro::Core {
namespace {

constexpr int ProtocolVersion = 2;

/// Keeps "ts" apart for calls of one frame.
int callCounter = 0;

// Analytics gets each value as text. A text goes over without the quotes that Dump would add, and
// numbers or nested values go as JSON.
std::string TextOf(const Json& value) {
    if (value.IsBool())
        return ToText(value.AsBool());
    return value.IsText() ? value.AsText() : value.Dump();
}

} // namespace

void CallBase::Describe(Type<CallBase>& type) {
    type.Field<&CallBase::result>("result");
    type.Field<&CallBase::errorCode>("errorCode");
    // These have a setter but no getter, so they are filled from a reply and never written.
    // "player" and "model" lead to the same user model, and the flags of the call decide which key
    // counts.
    type.Property<nullptr, &CallBase::MergeReply<Player, &CallBase::_player>>("player");
    type.Property<nullptr, &CallBase::MergeReply<Model, &CallBase::_player>>("model");
    type.Property<nullptr, &CallBase::MergeReply<DynamicData, &CallBase::_dynamicData>>("dynamicData");
    type.Property<nullptr, &CallBase::MergeReply<GameData, &CallBase::_gameData>>("gameData");
    type.Property<nullptr, &CallBase::MergeReply<RankingData, &CallBase::_rankingData>>("rankingData");

    type.Inject<&CallBase::_callEngine>();
    type.Inject<&CallBase::_gameSettings>();
    type.Inject<&CallBase::_jsonSystem>();
    type.Inject<&CallBase::_kernelSettings>();
    type.Inject<&CallBase::_messageBus>();
    type.Inject<&CallBase::_serverSettings>();
    type.Inject<&CallBase::_serverTimeController>();
    // An optional member may stay empty, so it has to be tested before use.
    type.InjectOptional<&CallBase::_player>();
    type.InjectOptional<&CallBase::_dynamicData>();
    type.InjectOptional<&CallBase::_gameData>();
    type.InjectOptional<&CallBase::_rankingData>();
    type.InjectOptional<&CallBase::_analyticsProvider>();
    type.InjectOptional<&CallBase::_serverEventsListener>();
    type.InjectOptional<&CallBase::_biGameEventSystem>();
    // Runs once the members above are set, which is why CallWithSession can read the session in
    // OnInject but could not in its constructor.
    type.AfterInject<&CallBase::OnInject>();
}

CallBase::CallBase(std::string command, unsigned merges, ePriority priority)
    : _command(std::move(command)), _merges(merges), _priority(priority) {}

// Merges only what the call has asked for. With Player and GameData, `_merges` is 1 + 4 = 5:
// "gameData" passes, as 5 & 4 is 4, and "dynamicData" is skipped, as 5 & 2 is 0. It works while
// the reply is being read, so the models are filled before a callback runs.
template <CallBase::Merge Flag, auto Target>
void CallBase::MergeReply(const Json& source) {
    if ((_merges & Flag) && this->*Target && !source.IsNull())
        Reader().Read(Reflect(*(this->*Target)), source);
}

void CallBase::AddParameter(std::string_view parameter, Json value) {
    _callParameters[parameter] = std::move(value);
}

void CallBase::AddParameterOnce(std::string_view parameter, Json value) {
    if (_callParameters.Contains(parameter))
        throw Error("The parameter \"{}\" of {} has been set before", parameter, _command);
    AddParameter(parameter, std::move(value));
}

void CallBase::AddRecordParameter(std::string_view parameter, Instance record) {
    AddParameter(parameter, WriteMembers(record, true));
}

void CallBase::AddSession() {
    AddParameter(SESSION_PARAMETER, _serverSettings->Session());
}

Json CallBase::ParametersWithoutSession() const {
    // Works on a copy, as the call still needs its session for a repeat.
    Json parameters = _callParameters;
    parameters.Remove(SESSION_PARAMETER);
    // The push token is a secret too.
    parameters.Remove("token");
    // The events are one serialized text that may hold the session inside it, where removing a
    // parameter does not reach.
    if (Json* events = parameters.Find(EVENTS_PARAMETER))
        *events = _serverSettings->MaskSession(events->AsText());
    return parameters;
}

void CallBase::Call(Callback actionOnOk, Callback actionOnFail) {
    AddParameter("version", _gameSettings->APP_VERSION);
    AddParameter("protocol_version", ProtocolVersion);
    AddParameter("os", "ANDROID");
    // At 12.5 seconds, calls with the counts 3 and 4 send 15.5 and 16.5. The value is set here and
    // not on sending, so a repeat carries the same one.
    AddParameter("ts", static_cast<float>(Time::SinceStartup()) + static_cast<float>(callCounter++));
    AddParameter("time_zone_diff", _serverTimeController->GetHoursDifferenceWithServer());
    SetBiGameEventParameters();

    _actionOnOk = std::move(actionOnOk);
    _actionOnFail = std::move(actionOnFail);
    // The listener comes after the last parameter and before the engine, so it sees the call as it
    // will be sent.
    if (_serverEventsListener)
        _serverEventsListener->OnServerCallStart(*this);
    // Needs a call that a shared pointer owns already; shared_from_this throws for any other.
    _callEngine->AddNewCall(shared_from_this());
}

void CallBase::SetBiGameEventParameters() {
    if (!_biGameEventSystem || !ShouldSendBiGameEvents() || !_biGameEventSystem->SystemActive())
        return;

    // One call at a time carries the events. A second one that starts before the first has ended
    // skips this block, but still sends the state of the player below.
    if (!_biGameEventSystem->SendingEvents()) {
        const std::string events = _biGameEventSystem->SerializedEvents();
        AddParameter(EVENTS_PARAMETER, events);
        // An empty queue locks nothing, as there would be nothing to wait for.
        if (!events.empty()) {
            _biGameEventSystem->MarkEventsAsSending();
            _biGameEventSystem->SetSendingFlag(true);
            _carriesBiGameEvents = true;
        }
    }

    const IBiGameEventModelProvider* provider = _biGameEventSystem->DataProvider();
    if (!provider)
        return;
    AddParameter("current_goal", provider->GetCurrentGoal());
    AddParameter("current_subgoals", _jsonSystem->SerializeObject(provider->GetCurrentSubGoals()));
    AddParameter("ads_viewed", provider->GetAdsViewed());
    AddParameter("noads", provider->GetNoAds());
    AddParameter("current_resources", _jsonSystem->SerializeObject(provider->GetCurrentResources()));
    AddParameter("variant", provider->GetVariant());
}

// A call that the engine drops unanswered must not keep the queue locked.
CallBase::~CallBase() {
    // A processed call has given up the flag already, and by now a later call may have raised it.
    // Lowering it again would let a third call send the same events.
    if (_carriesBiGameEvents && !_processed && _biGameEventSystem)
        _biGameEventSystem->SetSendingFlag(false);
}

void CallBase::ProcessResult() {
    // The engine may come here twice, when the success path throws and the call is then failed.
    // The exchange lowers the flag the first time only. It happens ahead of the callbacks, so a
    // call made in one of them can take the queue.
    if (!std::exchange(_processed, true) && _carriesBiGameEvents)
        _biGameEventSystem->SetSendingFlag(false);
    if (result == RESULT_OK) {
        OnTerminatedOk();
        return;
    }

    const bool anotherDevice = errorCode == ErrorCodes::ResultSessionAnotherDevice;
    try {
        if (anotherDevice)
            _messageBus->Notify(OnCallAnotherDeviceError{shared_from_this()});
        ReportFailure(anotherDevice ? "RESULT 2 ANOTHER DEVICE SESSION" : "RESULT 2 ON CALL " + _command);
    } catch (const std::exception&) {
        // A report that fails must not keep the caller from hearing the outcome.
    }
    // With the setting on, a session lost to another device ends without a callback, and
    // OnCallAnotherDeviceError is the only word of it on the bus.
    if (!anotherDevice || !_kernelSettings->blockCallOnInvalidSession)
        OnTerminatedFail();
}

void CallBase::ReportFailure(std::string name) {
    if (!_analyticsProvider)
        return;
    Json parameters = ParametersWithoutSession();
    // Changes the values in place, which is harmless to the call because the parameters are a
    // copy.
    for (auto& [parameter, value] : parameters.Members())
        value = TextOf(value);
    _analyticsProvider->SendEvent(ErrorEvent(std::move(name), ErrorEvent::ESeverity::Warning, parameters.Dump()));
}

void CallBase::OnTerminatedOk() {
    // Comes before anyone is told, or a call started by a listener or callback would pick up the
    // delivered events again. A failed call does not get here, and its events stay for a later
    // one.
    if (_carriesBiGameEvents)
        _biGameEventSystem->CleanEvents();
    _messageBus->Notify(OnCallBaseOk{shared_from_this()});
    if (_serverEventsListener)
        _serverEventsListener->OnServerCallFinished(*this, true);
    _actionOnOk(*this);
}

void CallBase::OnTerminatedFail() {
    if (_serverEventsListener)
        _serverEventsListener->OnServerCallFinished(*this, false);
    _actionOnFail(*this);
}

void CallSessionBinded::Call(Callback actionOnOk, Callback actionOnFail) {
    // Has to precede the base, which passes the call to the engine. A session that changed since
    // the call was created is thus the one sent.
    AddSession();
    CallBase::Call(std::move(actionOnOk), std::move(actionOnFail));
}

} // namespace Velkaro::Core
