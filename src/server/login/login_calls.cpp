/*
 * Ends a registration or a login by getting the game data ready before success is told to anyone.
 * The session and the server's time are stored first; then the bundle is sought in the cache, then
 * on the static host, and last from the server itself. Each way that works leads to `Finish`,
 * which lets the derived call do its part, shows the account and runs the base's success step. The
 * derived calls fill in their own parameters when they are injected.
 */
#include "server/login/login_calls.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/json/json_system.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "platform/device_info.h"
#include "server/calls/call_factory.h"
#include "server/calls/generic_downloader.h"
#include "server/catalogue/user_calls.h"
#include "server/clock/server_time_controller.h"
#include "server/login/user_controller.h"

namespace Velkaro::Core {
namespace {

constexpr int DownloadAttempts = 3;

} // namespace

void CallUserRegisterLoginBase::GameDataBundle::Describe(Type<GameDataBundle>& type) {
    type.Field<&GameDataBundle::bundleName>("bundleName");
    type.Field<&GameDataBundle::crc>("crc");
}

void CallUserRegisterLoginBase::Describe(Type<CallUserRegisterLoginBase>& type) {
    type.Base<CallBase>();
    type.Field<&CallUserRegisterLoginBase::gameDataBundle>("gameDataBundle");
    type.Field<&CallUserRegisterLoginBase::session>("session");
    type.Field<&CallUserRegisterLoginBase::time_reference>("time_reference");
    type.Field<&CallUserRegisterLoginBase::chat_history>("chat_history");
    type.InjectOptional<&CallUserRegisterLoginBase::_userController>();
    type.Inject<&CallUserRegisterLoginBase::_genericDownloader>();
    type.Inject<&CallUserRegisterLoginBase::_callFactory>();
}

CallUserRegisterLoginBase::CallUserRegisterLoginBase(std::string command)
    : CallBase(std::move(command), Player | DynamicData | GameData | RankingData) {}

void CallUserRegisterLoginBase::SetChats(const std::vector<std::string>& chats) {
    // The whole list goes as JSON text in a single parameter.
    AddParameter("chats", _jsonSystem->SerializeObject(chats));
}

void CallUserRegisterLoginBase::OnTerminatedOk() {
    // The session has to be stored before the game data is sought, because the last resort,
    // `CallGameDataRefresh`, is itself a call with a session.
    _serverSettings->SetSession(session);
    _serverTimeController->SetServerReferenceTime(time_reference);

    // A copy, because the bundle is read into this very call.
    const GameDataBundle bundle = gameDataBundle;
    if (_gameData->UseBundleInCache(Reflect(*this), bundle.bundleName, bundle.crc))
        Finish();
    else
        StartRoutine(AsObject(*_genericDownloader), DownloadBundle(shared_from_this()));
}

// `keepAlive` is never read. A coroutine keeps its parameters in its frame, so the pointer holds
// this call across the wait, until the routine ends.
Routine CallUserRegisterLoginBase::DownloadBundle([[maybe_unused]] std::shared_ptr<CallBase> keepAlive) {
    const std::string url = _serverSettings->S3URL() + _serverSettings->BundleFileName(gameDataBundle.bundleName);
    const DownloadResult download = co_await _genericDownloader->DownloadText(url, DownloadAttempts);
    // A failed download and an unusable text lead to the same fallback. The success test comes
    // first, so the text of a failed download is not parsed.
    if (download.success && UseDownloadedBundle(download.text))
        Finish();
    else
        RefreshGameData();
}

bool CallUserRegisterLoginBase::UseDownloadedBundle(const std::string& text) {
    // Copied because `SetAndSave` reads the bundle into this call and can overwrite the field,
    // while the error message still needs the name.
    const std::string name = gameDataBundle.bundleName;
    try {
        const std::string content = _serverSettings->EncryptedBundle() ? _serverSettings->Decrypt(text) : text;
        return _gameData->SetAndSave(Reflect(*this), name, content);
    } catch (const Error& error) {
        Log::Error("#Network# Unable to decipher gameData bundle {}: {}", name, error.what());
        // An `Error` counts as an unusable bundle, so the routine goes on to ask the server
        // instead of ending with an exception.
        return false;
    }
}

void CallUserRegisterLoginBase::RefreshGameData() {
    // Nothing else holds this call any more, so the callbacks do.
    const auto self = std::static_pointer_cast<CallUserRegisterLoginBase>(shared_from_this());
    const auto giveUp = [self](CallBase&) {
        Log::Error("FATAL ERROR: Unable to download gameData bundle {}{} error code {} and unable to get from server",
                   self->_serverSettings->S3URL(), self->gameDataBundle.bundleName, self->errorCode);
    };
    _callFactory->Create<CallGameDataRefresh>()->Call({this, [self](CallBase&) { self->Finish(); }}, {this, giveUp});
}

void CallUserRegisterLoginBase::Finish() {
    // Goes first, so that the account view and the success callback find the player model
    // complete.
    FinishedOk();
    if (_userController)
        _userController->ShowAccount(*_player);
    // The class has to be named: a plain `OnTerminatedOk()` is virtual and would come back to the
    // override in this class, which looks for the bundle again.
    CallBase::OnTerminatedOk();
}

void CallUserLogin::Describe(Type<CallUserLogin>& type) {
    type.Base<CallUserRegisterLoginBase>();
    type.Field<&CallUserLogin::first_session_of_day>("first_session_of_day");
}

void CallUserLogin::OnInject() {
    // The id that an earlier registration stored, so a caller does not have to set it.
    SetIdUser(_gameData->LocalUserId());
}

void CallUserLogin::FinishedOk() {
    _player->isfirstSessionOfDay = first_session_of_day;
}

void CallUserRegister::Describe(Type<CallUserRegister>& type) {
    type.Base<CallUserRegisterLoginBase>();
    type.Inject<&CallUserRegister::_deviceInfo>();
}

void CallUserRegister::OnInject() {
    // Done here and not in the constructor, where `_deviceInfo` is not injected yet. Name `Tab`
    // and model `X1` give `Tab X1`.
    SetDevice(_deviceInfo->DeviceName() + " " + _deviceInfo->DeviceModel());
}

void CallUserRegister::FinishedOk() {
    // Keeps the new id for later logins, which read it in `CallUserLogin::OnInject`.
    _gameData->SetLocalUserId(_player->id_user);
    // No reply field is needed for this: the session that creates the player is also the first of
    // the day.
    _player->isfirstSessionOfDay = true;
}

} // namespace Velkaro::Core
