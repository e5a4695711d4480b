/*
 * Catches errors from the log and reports them along one of two routes. ErrorCaptureManager
 * listens to the log while it is enabled and passes entries to ErrorHandler, which keeps errors
 * and exceptions and drops the rest. Until the user is identified a report goes out at once in a
 * call of its own; afterwards it joins the analytics queue. Two tasks switch between the routes
 * through the manager found in the scene.
 */
#include "server/analytics/error_module.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "server/analytics/bi_event_calls.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/calls/call_engine.h"
#include "server/calls/call_factory.h"

namespace Velkaro::Core {

namespace {

constexpr const char* TRACE_TYPE = "trace";

Ref<ErrorCaptureManager> FindCaptureManager() {
    return Scenes::FindComponent<ErrorCaptureManager>();
}

} // namespace

void PlatformAnonymousErrorReporter::Describe(Type<PlatformAnonymousErrorReporter>& type) {
    type.Inject<&PlatformAnonymousErrorReporter::_webCallJsonEngine>();
    type.Inject<&PlatformAnonymousErrorReporter::_callFactory>();
}

// Straight to the engine: the common parameters would describe a player that is not known yet.
void PlatformAnonymousErrorReporter::ReportError(const std::string& errorMessage, const std::string& stackTrace,
                                                 const std::string& errorType) {
    const auto call = _callFactory->Create<CallSendAnonimousEvents>();
    // Without a call there is nothing to send with, and the report is dropped.
    if (!call)
        return;
    // Built without the data provider, so goal, tags and resources stay empty and the time stays
    // 0.
    const BiGameEventModel event{.event_name = "error", .event_params = {errorMessage, stackTrace, errorType}};
    // A list of one, since the queue's batches are JSON lists as well.
    call->AddParameter(CallBase::EVENTS_PARAMETER, Json::MakeArray({ToJson(event)}).Dump());
    _webCallJsonEngine->AddNewCall(call);
}

void PlatformAuthenticatedErrorReporter::Describe(Type<PlatformAuthenticatedErrorReporter>& type) {
    type.Inject<&PlatformAuthenticatedErrorReporter::_biGameEventsUseCases>();
}

void PlatformAuthenticatedErrorReporter::ReportError(const std::string& errorMessage, const std::string& stackTrace,
                                                     const std::string& errorType) {
    // From here the usual rules of the queue hold: the error is dropped while there is no provider
    // or the system is off, and old errors give way to new ones.
    _biGameEventsUseCases->EnqueueErrorEvent(errorMessage, stackTrace, errorType);
}

void ErrorHandler::Describe(Type<ErrorHandler>& type) {
    type.Inject<&ErrorHandler::_anonymousReporter>();
    type.Inject<&ErrorHandler::_authenticatedReporter>();
}

void ErrorHandler::SetUserAsIdentified() {
    // Applies to reports from now on; those already handed over stay on their route.
    _isUserKnown = true;
    Log::Message("ErrorModule: User is now identified.");
}

void ErrorHandler::SetUserAsAnonymous() {
    _isUserKnown = false;
    Log::Message("ErrorModule: User is now anonymous.");
}

void ErrorHandler::HandleLog(std::string_view condition, std::string_view stackTrace, LogLevel type) {
    // The texts are copied because the views may point to a temporary that lives no longer than
    // the call from HandlePlatformLog.
    if (type == LogLevel::Error || type == LogLevel::Exception)
        Send(std::string(condition), std::string(stackTrace), type == LogLevel::Error ? "Error" : "Exception");
}

void ErrorHandler::SendTrace(const std::string& trace) {
    // Does not pass through the log, so the filter on levels does not apply. A trace has no stack
    // of its own.
    Send(trace, "", TRACE_TYPE);
}

// What goes wrong during a report is logged, but not reported: that would have no end.
void ErrorHandler::Send(const std::string& message, const std::string& stackTrace, const std::string& type) {
    // An error logged by a reporter comes back here through the log while the flag is set, and is
    // turned away. Without this the two would call each other endlessly.
    if (std::exchange(_reporting, true))
        return;
    Guarded([&] {
        if (_isUserKnown)
            _authenticatedReporter->ReportError(message, stackTrace, type);
        else
            _anonymousReporter->ReportError(message, stackTrace, type);
    });
    // Has to be reached after every report: if the flag stayed set, all later ones would be turned
    // away.
    _reporting = false;
}

void ErrorCaptureManager::Describe(Type<ErrorCaptureManager>& type) {
    type.Inject<&ErrorCaptureManager::_userIdentification>();
    type.Inject<&ErrorCaptureManager::_errorCapture>();
}

void ErrorCaptureManager::NotifyUserIdentified() {
    if (CanIdentify())
        _userIdentification->SetUserAsIdentified();
}

void ErrorCaptureManager::NotifyUserAnonymous() {
    if (CanIdentify())
        _userIdentification->SetUserAsAnonymous();
}

bool ErrorCaptureManager::CanIdentify() const {
    // Lets the two notifications do nothing but log when no identification is injected.
    if (!_userIdentification)
        Log::Error("ErrorCaptureManager: UserIdentification port is not initialized.");
    return bool(_userIdentification);
}

void ErrorCaptureManager::OnEnable() {
    // OnDisable has to remove this very pair of object and method, or the log would go on calling
    // a disabled component.
    Log::Written().Add({this, &ErrorCaptureManager::HandlePlatformLog});
    Log::Message("ErrorCaptureManager: subscribed to the log.");
}

void ErrorCaptureManager::OnDisable() {
    Log::Written().Remove({this, &ErrorCaptureManager::HandlePlatformLog});
    Log::Message("ErrorCaptureManager: unsubscribed from the log.");
}

void ErrorCaptureManager::HandlePlatformLog(LogLevel type, std::string_view text) {
    // The stack is fetched from Error upwards only; for lower levels HandleLog would throw it
    // away. The log's text becomes the error message.
    if (_errorCapture)
        _errorCapture->HandleLog(text, type >= LogLevel::Error ? Log::WrittenStack() : std::string(), type);
}

void TaskSetUserAsAnonymous::DoStart() {
    // Needs an ErrorCaptureManager in a loaded scene when the task starts.
    FindCaptureManager()->NotifyUserAnonymous();
    Complete();
}

void TaskSetUserAsIdentified::DoStart() {
    FindCaptureManager()->NotifyUserIdentified();
    Complete();
}

void ErrorModuleInstaller::InstallBindings(Container& container) {
    // One class stands behind all three interfaces, because the state set through
    // IErrorIdentification decides where reports from IErrorCapture and ISendTrace go.
    container.Bind<ErrorHandler>().As<IErrorIdentification, IErrorCapture, ISendTrace>();
    container.Bind<PlatformAnonymousErrorReporter>().As<IAnonymousErrorReporter>();
    container.Bind<PlatformAuthenticatedErrorReporter>().As<IAuthenticatedErrorReporter>();
    BindCalls<CallSendAnonimousEvents>(container);
}

} // namespace Velkaro::Core
