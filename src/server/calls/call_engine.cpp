/*
 * Sends calls, reads their replies and ends each one with a result. A loop takes calls from the
 * scheduler and waits for each to finish before the next, while urgent ones marked PRIORITY_NOW
 * run beside it. Send posts the call, then OnReply fills it and Conclude runs its outcome. A lost
 * request, or a garbled reply to a call that changes the server, goes back to DoProcessCall until
 * its tries run out. Failures end in Fail, with events on the bus that say what went wrong.
 */
#include "server/calls/call_engine.h"

#include "engine/core/log.h"
#include "engine/http/http.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "kernel/bus/message_bus.h"
#include "kernel/json/json_system.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "rules/error_codes.h"
#include "server/calls/call_events.h"
#include "server/calls/call_scheduler.h"

#include <algorithm>

namespace Velkaro::Core {
namespace {

// Counts every sending, the first included: 3 drops to 2 and then 1 with a repeat each time, and
// at 0 the call fails.
constexpr int MaxTries = 3;
/// A call that changes the server's state must not end unheard while the server may have acted on it, as the game
/// would then part from the server. Its repeats are safe: the server answers them with its first reply.
constexpr int MaxTriesOfAChange = 6;

// Looks at the first character only. A reply such as {"result":1 that breaks off there still
// passes, which marks it as the server's own and not as a page from something in between.
bool IsValidReply(std::string_view text) {
    return Strings::TrimStart(text).starts_with('{');
}

bool IsProxyError(std::string_view text) {
    return Strings::Contains(text, "<html") || Strings::Contains(text, "<HTML");
}

/// Whether the text is JSON at all: a reply that was cut, garbled or replaced on the way is not.
bool IsReadable(std::string_view text) {
    try {
        Json::Parse(text);
        return true;
    } catch (const ParseError&) {
        return false;
    }
}

// A failed result with a none code is no error here: result 2 with code 20100 gives false, and
// Conclude then reports a success event, although the call ran its failure path.
bool IsServerReplyError(const CallBase& call) {
    return call.result != CallBase::RESULT_OK && !IsNoneCode(call.errorCode);
}

/// Runs the failure path. What it throws is logged, and holds up no other call.
void Fail(CallBase& call) {
    // Forces the failure path even if the reply had set a success. Callers set the error code
    // beforehand when they have one, since the callback may read it.
    call.result = CallBase::RESULT_FATAL_ERROR;
    Guarded([&] { call.ProcessResult(); });
}

} // namespace

bool IsNoneCode(int errorCode) {
    using namespace ErrorCodes;
    // The numbers are codes that the server knows and the client has no names for.
    constexpr std::array codes{None,          BuildingsNone, ItemsNone, SkillsNone, InventoryNone,
                               CharacterNone, CombatLogNone, ClanNone,  20000,      20100,
                               20200,         20300,         20400,     30100};
    return std::ranges::find(codes, errorCode) != codes.end();
}

void WebCallJsonEngineSettings::Describe(Type<WebCallJsonEngineSettings>& type) {
    type.Field<&WebCallJsonEngineSettings::sendDelay>("SendDelay");
    type.Field<&WebCallJsonEngineSettings::receiveDelay>("ReceiveDelay");
    type.Field<&WebCallJsonEngineSettings::forceCallReply>("ForceCallReply");
    type.Field<&WebCallJsonEngineSettings::forcedCallReplyContent>("ForcedCallReplyContent");
}

void WebCallJsonEngine::Describe(Type<WebCallJsonEngine>& type) {
    type.Inject<&WebCallJsonEngine::_scheduler>();
    type.Inject<&WebCallJsonEngine::_signer>();
    type.Inject<&WebCallJsonEngine::_settings>();
    type.Inject<&WebCallJsonEngine::_json>();
    type.Inject<&WebCallJsonEngine::_messageBus>();
}

void WebCallJsonEngine::AddNewCall(CallPtr newCall) {
    // The count is set only here. Repeats go straight to DoProcessCall, as passing through this
    // method would refill it and they would never end.
    newCall->SetLeftTries(newCall->ChangesServerState() ? MaxTriesOfAChange : MaxTries);
    DoProcessCall(std::move(newCall));
}

void WebCallJsonEngine::InitEngine() {
    // Ends the old loop first; two of them would have two queued calls under way at once.
    _sendLoop.Stop();
    _sendLoop = StartRoutine(SendLoop());
}

void WebCallJsonEngine::Stop() {
    _scheduler->Clear();
    // Stops the send loop together with the requests in flight, so it has to be started anew
    // below. The calls dropped here get no callback.
    StopAllRoutines();
    InitEngine();
}

void WebCallJsonEngine::DoProcessCall(CallPtr call) {
    if (call->Priority() == CallBase::ePriority::PRIORITY_NOW)
        StartRoutine(Send(std::move(call)));
    else
        _scheduler->AddRequest(std::move(call));
}

Routine WebCallJsonEngine::SendLoop() {
    while (true) {
        // Waiting comes first in each round, so an empty queue costs one look per frame instead of
        // blocking the game.
        co_await NextFrame();
        if (const CallPtr call = _scheduler->GetNextCallToProcess())
            co_await Send(call);
    }
}

// Takes the pointer by value, because the routine outlives the caller's statement and its own copy
// keeps the call alive until the reply.
Routine WebCallJsonEngine::Send(CallPtr call) {
    HttpRequest request;
    try {
        request = Post(*call);
    } catch (const std::exception& error) {
        Log::Exception(error);
        // Nothing has been sent yet, and a repeat would fail in the same way, so the call ends at
        // once without a reply text.
        OnClientError(call, error, {});
        co_return;
    }
    _messageBus->Notify(CallStartedEvent{call});

    co_await request;
    if (request.Response().IsSuccess())
        OnReply(call, request.Response().body);
    else
        OnNetworkError(call, request.Response().body);
}

HttpRequest WebCallJsonEngine::Post(const CallBase& call) const {
    // Serialized once for both fields, so the signature covers exactly the text that is sent. It
    // is made from the plain text even when the data goes encrypted.
    const std::string parameters = _json->SerializeObject(call.CallParameters());
    const FormFields form{{"data", _settings->EncryptedCalls() ? _settings->Encrypt(parameters) : parameters},
                          {"data2", _signer->Sign(parameters)}};

    const std::string& command = call.Command();
    const std::string server = _settings->ServerURL();
    Log::Message("{}{}", server, Strings::Replace(command, "//", "/"));
    // Drops one leading slash: "/clan/join" becomes "clan/join", and "echo" stays as it is.
    return Http::PostForm(server + command.substr(command.starts_with('/') ? 1 : 0), form);
}

void WebCallJsonEngine::OnNetworkError(const CallPtr& call, const std::string& text) {
    call->SetLeftTries(call->LeftTries() - 1);
    if (call->LeftTries() > 0) {
        // The call queues again by its own priority, so others may go ahead of it.
        DoProcessCall(call);
        return;
    }
    call->errorCode = ErrorCodes::ConnectionError;
    Fail(*call);
    _messageBus->Notify(CallServerErrorEvent{call, ErrorCodes::ConnectionError, text});
}

// Has its own copy of the text, which decryption replaces. If decryption itself throws, the
// handlers below still see the encrypted text.
void WebCallJsonEngine::OnReply(const CallPtr& call, std::string text) {
    // What a reply that stops halfway has set is no answer: a success code from it would end a login in silence.
    const int errorCodeBefore = call->errorCode;
    try {
        if (_settings->EncryptedCalls())
            text = _settings->Decrypt(text);
        _json->PopulateObject(text, *call);
    } catch (const ParseError& error) {
        call->errorCode = errorCodeBefore;
        // Only damaged text is worth another try. Sound JSON that does not fit the call's members
        // would most likely come back the same, so it goes on as unreadable.
        if (call->ChangesServerState() && !IsReadable(text))
            return OnNetworkError(call, text);
        return OnUnreadableReply(call, error, text);
    } catch (const std::exception& error) {
        call->errorCode = errorCodeBefore;
        // A garbled cipher text does not decipher.
        if (call->ChangesServerState())
            return OnNetworkError(call, text);
        return OnClientError(call, error, text);
    }
    Conclude(call, text);
}

// Sorts a reply by where it seems to come from: an opening brace means the server, so the client
// could not read it; an HTML page means a proxy; anything else counts as a broken connection.
void WebCallJsonEngine::OnUnreadableReply(const CallPtr& call, const std::exception& error, const std::string& text) {
    if (IsValidReply(text))
        return OnClientError(call, error, text);

    if (IsProxyError(text)) {
        call->errorCode = ErrorCodes::ProxyError;
        _messageBus->Notify(CallProxyErrorEvent{call});
    } else {
        call->errorCode = ErrorCodes::ConnectionError;
        _messageBus->Notify(CallServerErrorEvent{call, ErrorCodes::ConnectionError, text});
    }
    Fail(*call);
}

void WebCallJsonEngine::OnClientError(const CallPtr& call, const std::exception& error, const std::string& text) {
    // The message of an error may quote part of the reply, hence the masking.
    Log::Error("#Network# The reply to {} cannot be read: {}", call->Command(), _settings->MaskSession(error.what()));
    _messageBus->Notify(CallClientErrorEvent{call, error.what(), text});
    Fail(*call);
}

void WebCallJsonEngine::Conclude(const CallPtr& call, const std::string& text) {
    // Noted before the callbacks run, as they receive the call and could change its result.
    const bool succeeded = call->result == CallBase::RESULT_OK;
    try {
        call->ProcessResult();
    } catch (const std::exception& error) {
        Log::Exception(error);
        if (succeeded)
            return OnClientError(call, error, text);
        // It was the failure path that threw, and that runs only once.
        call->result = CallBase::RESULT_FATAL_ERROR;
        return _messageBus->Notify(CallClientErrorEvent{call, error.what(), text});
    }

    // Comes last, so listeners learn of the outcome after the caller has dealt with it.
    if (IsServerReplyError(*call))
        _messageBus->Notify(CallServerErrorEvent{call, call->errorCode, text});
    else
        _messageBus->Notify(CallSuccessEvent{call, text});
}

} // namespace Velkaro::Core
