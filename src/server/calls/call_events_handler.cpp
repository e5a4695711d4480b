#include "server/calls/call_events_handler.h"

#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "kernel/diagnostics/assertion_system.h"
#include "rules/error_codes.h"
#include "server/calls/call_base.h"
#include "server/calls/call_engine.h"

namespace Velkaro::Core {
namespace {

using Handler = WebCallJsonEngineEventsHandler;

/// "USER_ADDPREMIUM" for "/User/AddPremium".
std::string EventName(const CallBase& call) {
    const std::string name = Strings::Replace(Strings::ToUpper(call.Command()), "/", "_");
    return name.substr(name.starts_with('_') ? 1 : 0);
}

/// Takes out of `text` whatever a reply that does not parse gives as a session, also one that is cut short.
std::string BlankSessions(std::string text, std::string_view reply) {
    constexpr std::string_view key = "\"session\"";
    for (std::size_t at = reply.find(key); at != reply.npos; at = reply.find(key, at + 1)) {
        const std::size_t start = reply.find_first_not_of(" \t\r\n:\"", at + key.size());
        if (start == reply.npos)
            break;
        const std::string_view session = reply.substr(start, reply.find_first_of("\",}", start) - start);
        if (!session.empty())
            text = Strings::Replace(text, session, "");
    }
    return text;
}

std::string WithoutSession(std::string_view reply) {
    if (!Strings::Contains(reply, CallBase::SESSION_PARAMETER))
        return std::string(reply);
    try {
        Json tree = Json::Parse(reply);
        return tree.IsObject() && tree.Remove(CallBase::SESSION_PARAMETER) ? tree.Dump() : std::string(reply);
    } catch (const ParseError&) {
        return BlankSessions(std::string(reply), reply);
    }
}

bool IsSocialLinkCode(int errorCode) {
    return errorCode >= ErrorCodes::SocialNetworkLinkNone && errorCode <= ErrorCodes::SocialNetworkLinkDoesNotExist;
}

} // namespace

void WebCallJsonEngineEventsHandler::Describe(Type<Handler>& type) {
    type.Inject<&Handler::_messageBus>();
    type.InjectOptional<&Handler::_analyticsProvider>();
    type.InjectOptional<&Handler::_assertion>();
}

void WebCallJsonEngineEventsHandler::Initialize() {
    if (!_analyticsProvider)
        return;
    _messageBus->SubscribeToGlobalBus<CallStartedEvent>({this, &Handler::OnCallStarted});
    _messageBus->SubscribeToGlobalBus<CallSuccessEvent>({this, &Handler::OnCallSuccess});
    _messageBus->SubscribeToGlobalBus<CallServerErrorEvent>({this, &Handler::OnCallServerError});
    _messageBus->SubscribeToGlobalBus<CallClientErrorEvent>({this, &Handler::OnCallClientError});
    _messageBus->SubscribeToGlobalBus<CallProxyErrorEvent>({this, &Handler::OnProxyErrorEvent});
}

void WebCallJsonEngineEventsHandler::Dispose() {
    _messageBus->UnSubscribeFromGlobalBus<CallStartedEvent>({this, &Handler::OnCallStarted});
    _messageBus->UnSubscribeFromGlobalBus<CallSuccessEvent>({this, &Handler::OnCallSuccess});
    _messageBus->UnSubscribeFromGlobalBus<CallServerErrorEvent>({this, &Handler::OnCallServerError});
    _messageBus->UnSubscribeFromGlobalBus<CallClientErrorEvent>({this, &Handler::OnCallClientError});
    _messageBus->UnSubscribeFromGlobalBus<CallProxyErrorEvent>({this, &Handler::OnProxyErrorEvent});
}

void WebCallJsonEngineEventsHandler::OnCallStarted(const CallStartedEvent& event) {
    _analyticsProvider->SendEvent(DesignEvent(EventName(*event.call),
                                              {{"Sent", event.call->ParametersWithoutSession().Dump()}},
                                              {"Server", "Calls", "Started"}));
}

void WebCallJsonEngineEventsHandler::OnCallSuccess(const CallSuccessEvent& event) {
    ReportReply(EventName(*event.call), event.reply, {"Success"});
}

void WebCallJsonEngineEventsHandler::OnCallClientError(const CallClientErrorEvent& event) {
    // A parser's message may quote the text at which it stopped. Our exceptions carry no stack trace.
    const std::string& command = event.call->Command();
    const std::string message =
        fmt::format("Client failed to process reply for call {}.\nException:{}\nStack Trace:\n\nReply:\n{}", command,
                    BlankSessions(event.exception, event.reply), WithoutSession(event.reply));
    _analyticsProvider->SendEvent(ErrorEvent("CLIENT_ERROR_" + command, ErrorEvent::ESeverity::Critical, message));
    ReportReply(EventName(*event.call), event.reply, {"Client Critical Failure"});
}

void WebCallJsonEngineEventsHandler::OnCallServerError(const CallServerErrorEvent& event) {
    if (IsNoneCode(event.errorCode) || IsSocialLinkCode(event.errorCode))
        return;
    AssertNoError(event.errorCode,
                  fmt::format("Server call {} failed with error {}.", event.call->Command(), event.ErrorId()));
    ReportReply(ErrorCodesInverse::GetStringFromCode(event.errorCode, "Unknown"), event.reply,
                {"Server Failure", EventName(*event.call)});
}

void WebCallJsonEngineEventsHandler::OnProxyErrorEvent(const CallProxyErrorEvent& event) {
    AssertNoError(event.ErrorCode,
                  fmt::format("Server call {} failed due to proxy or ISP error.", event.call->Command()));
    ReportReply(std::string(event.ErrorId), event.Reply, {"Proxy Error", EventName(*event.call)});
}

void WebCallJsonEngineEventsHandler::ReportReply(std::string name, std::string_view reply,
                                                 std::initializer_list<std::string> stage) {
    std::vector<std::string> categories{"Server", "Calls"};
    categories.insert(categories.end(), stage);
    _analyticsProvider->SendEvent(
        DesignEvent(std::move(name), {{"Received", WithoutSession(reply)}}, std::move(categories)));
}

void WebCallJsonEngineEventsHandler::AssertNoError(int errorCode, const std::string& message) {
    if (_assertion)
        _assertion->IsEqual(0, errorCode, message);
}

} // namespace Velkaro::Core
