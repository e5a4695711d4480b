/*
 * Carries saves between the game and two remote places: the game server, through calls, and a
 * static host, through a plain HTTP GET. Text is compressed on its way to the server and unpacked
 * on the way back from either. Each operation ends in one of the callbacks its caller passed, and
 * failures from both places take the same form, a message with a flag for connection trouble. The
 * static address is built from the user id, which must be known by then.
 */
#include "server/save/save_remote_service.h"

#include "engine/http/http.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "kernel/settings/core_server_settings.h"
#include "model/user_model.h"
#include "rules/error_codes.h"
#include "server/calls/call_factory.h"
#include "server/clock/server_time_controller.h"
#include "server/save/save_encoders.h"

namespace Velkaro::Core {
namespace {

/// The host spreads the players over this many levels of folders, named for ever longer beginnings of their ids.
constexpr std::size_t FolderLevels = 4;

std::string PathSegment(std::string_view name) {
    // Percent-encoding leaves dots alone, so these two names would be read as steps between
    // folders and change the address.
    if (name == "." || name == "..")
        throw Error("\"{}\" cannot be part of a save's address", name);
    return "/" + PercentEncode(name);
}

} // namespace

void CallLoadData::Describe(Type<CallLoadData>& type) {
    type.Base<CallBase>();
    type.Field<&CallLoadData::body>("body");
}

void SaveRemoteServiceCore::Describe(Type<SaveRemoteServiceCore>& type) {
    type.Inject<&SaveRemoteServiceCore::_callFactory>();
    type.Inject<&SaveRemoteServiceCore::_serverTimeController>();
    type.Inject<&SaveRemoteServiceCore::_serverSettings>();
    type.Inject<&SaveRemoteServiceCore::_userModel>();
}

void SaveRemoteServiceCore::Save(const std::string& dataName, const std::string& content, Action<> onSaved,
                                 Failed onError) {
    const auto call = _callFactory->Create<CallSaveData>();
    call->SetDataTime(_serverTimeController->GetServerTimestamp());
    call->SetDataName(dataName);
    call->SetBody(ZipWrapper::CompressString(content));
    call->Call({this, [onSaved](CallBase&) { onSaved(); }}, ReportAs("SAVE", std::move(onError)));
}

void SaveRemoteServiceCore::LoadServerCall(const std::string& dataName, Loaded onLoaded, Failed onError) {
    const auto call = _callFactory->Create<CallLoadData>();
    call->SetDataName(dataName);
    const auto loaded = [onLoaded](CallBase& done) {
        onLoaded(ZipWrapper::DecompressToString(done.As<CallLoadData>().body));
    };
    call->Call({this, loaded}, ReportAs("LOAD", std::move(onError)));
}

// Turns a failed call into the caller's error, with a message such as `#Save# LOAD CALL ERROR
// CODE: 7` and a flag that is true for the two connection codes. `operation` is kept as a view
// until the call answers, so pass a string literal.
CallBase::Callback SaveRemoteServiceCore::ReportAs(std::string_view operation, Failed onError) {
    return {this, [operation, onError](CallBase& call) {
                onError({fmt::format("#Save# {} CALL ERROR CODE: {}", operation, call.errorCode),
                         call.errorCode == ErrorCodes::ConnectionError || call.errorCode == ErrorCodes::ProxyError});
            }};
}

void SaveRemoteServiceCore::LoadWebRequest(const std::string& dataName, Loaded onLoaded, Failed onError) {
    std::string url;
    // An address that cannot be built is reported through `onError` before this returns, and no
    // request is sent.
    try {
        url = StaticCopyUrl(dataName);
    } catch (const Error& error) {
        return onError({error.what()});
    }
    const auto done = [onLoaded, onError](const HttpResponse& response) {
        if (response.IsSuccess())
            onLoaded(ZipWrapper::DecompressToString(response.body));
        else
            onError({response.error, response.IsNetworkError()});
    };
    Http::Get(url).OnDone({this, done});
}

std::string SaveRemoteServiceCore::StaticCopyUrl(const std::string& dataName) const {
    const std::string& entryPoint = _serverSettings->EntryPoint();
    const std::string& userId = _userModel->id_user;
    // The folder names need four characters after the entry point's length; with fewer, the longer
    // beginnings would repeat or `substr` would throw.
    if (userId.size() < entryPoint.size() + FolderLevels)
        throw Error("The user id is too short for a save's address");

    std::string url = _serverSettings->S3URL() + entryPoint;
    url += Runtime::Current().IsDevelopment() ? "/test_user_data" : "/user_data";
    // With entry point `eu1`, user id `eu1abcdef` and data name `slot`, the path after the host's
    // base is `eu1/user_data/a/ab/abc/abcd/eu1abcdef/slot`. The folders skip the entry point,
    // while the segment after them holds the whole id.
    for (std::size_t length = 1; length <= FolderLevels; ++length)
        url += PathSegment(userId.substr(entryPoint.size(), length));
    return url + PathSegment(userId) + PathSegment(dataName);
}

} // namespace Velkaro::Core
