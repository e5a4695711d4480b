/*
 * Writes each save to a local file and, when enough time has passed or the caller insists, sends
 * it to the server too; loads come from the file, the server or the static host. Nothing is
 * returned: results and failures reach the `ISaveEventListener`. The time of the last successful
 * server save is kept in the preferences, so the spacing of remote saves outlasts a restart.
 * `SaveCoreAdapter` puts a controller together from the injected services and the chosen encoder.
 */
#include "server/save/save_controller.h"

#include "engine/reflect/type.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "server/clock/server_time_controller.h"

namespace Velkaro::Core {
namespace {

// One key serves all data names and controllers, so a remote save of one name also holds back the
// others.
constexpr std::string_view LastServerSaveTimeKey = "LAST_SERVER_SAVE_TIME";

} // namespace

void SaveTimeReaderCore::Describe(Type<SaveTimeReaderCore>& type) {
    type.Inject<&SaveTimeReaderCore::_serverTimeController>();
}

int SaveTimeReaderCore::GetCurrentTimestamp() const {
    return _serverTimeController->GetServerTimestamp();
}

SaveController::SaveController(std::unique_ptr<ISaveDataEncoder> localEncoder,
                               Ref<ISaveEventListener> saveEventListener, Ref<ISaveRemoteService> remoteSaveHandler,
                               Ref<ISaveTimeReader> timeReader, int minServerDelay)
    : _localSaveEncoder(std::move(localEncoder)), _saveEventListener(std::move(saveEventListener)),
      _remoteSaveHandler(std::move(remoteSaveHandler)), _saveTimeReader(std::move(timeReader)),
      _minServerDelay(minServerDelay) {}

void SaveController::Save(const std::string& content, const std::filesystem::path& filePath,
                          const std::string& dataName, bool forceRemoteSave) {
    // A local failure goes to the listener and does not stop the remote save below.
    SaveLocal(content, filePath);

    const std::int64_t now = _saveTimeReader->GetCurrentTimestamp();
    // With a delay of 60 and a last save at 1000, a save at 1060 stays local, as the gap must
    // exceed the delay; 1061 is sent, and so is 990, because the last save then lies ahead. A save
    // held back is not queued: the server gets newer content with a later call.
    const std::int64_t last = Preferences::GetInt(LastServerSaveTimeKey);
    // A last save still to come was made under a clock that was ahead, and would hold back every save until then.
    if (forceRemoteSave || now - last > _minServerDelay || last > now)
        _remoteSaveHandler->Save(dataName, content, {this, &SaveController::OnRemoteSaved},
                                 {_saveEventListener.Get(), &ISaveEventListener::OnRemoteSaveError});
}

void SaveController::SaveLocal(const std::string& content, const std::filesystem::path& filePath) {
    try {
        Files::Replace(filePath, _localSaveEncoder->EncodeData(content));
    } catch (const std::exception& error) {
        return _saveEventListener->OnLocalSaveError(
            fmt::format("#Save# Exception thrown while trying to save. Exception Message: {}", error.what()));
    }
    // Outside the `try`, so that an exception from the listener is not reported as a failed save.
    _saveEventListener->OnLocalSaveSuccess();
}

// Runs only on success. A failed remote save leaves the old time in place, so the next `Save` is
// not held back on its account.
void SaveController::OnRemoteSaved() {
    Preferences::SetInt(LastServerSaveTimeKey, _saveTimeReader->GetCurrentTimestamp());
    _saveEventListener->OnRemoteSaveSuccess();
}

void SaveController::LoadLocal(const std::filesystem::path& filePath) {
    std::string bytes;
    try {
        bytes = Files::Read(filePath);
    } catch (const std::exception& error) {
        return _saveEventListener->OnLocalLoadError(
            fmt::format("#Save# Exception thrown while trying to load. Exception Message: {}", error.what()));
    }
    // A load that succeeds here means only that the file could be read. If decoding throws an
    // `Error`, the listener gets the bytes as they are and has to cope with text that does not
    // parse.
    _saveEventListener->OnLocalLoadSuccess(Decode(bytes));
}

std::string SaveController::Decode(const std::string& bytes) const {
    try {
        return _localSaveEncoder->DecodeData(bytes);
    } catch (const Error&) {
        // A file of plain JSON is a save too.
        return bytes;
    }
}

void SaveController::LoadRemote(const std::string& dataName) {
    // The handlers are bound to the listener itself, so the answer does not pass through the
    // controller.
    ISaveEventListener* listener = &*_saveEventListener;
    _remoteSaveHandler->LoadServerCall(dataName, {listener, &ISaveEventListener::OnRemoteLoadSuccess},
                                       {listener, &ISaveEventListener::OnRemoteLoadError});
}

// Uses handlers of its own, so the listener can tell the static host's copy from the server's.
void SaveController::LoadS3(const std::string& dataName) {
    ISaveEventListener* listener = &*_saveEventListener;
    _remoteSaveHandler->LoadWebRequest(dataName, {listener, &ISaveEventListener::OnS3LoadSuccess},
                                       {listener, &ISaveEventListener::OnS3LoadError});
}

void SaveCoreAdapter::Describe(Type<SaveCoreAdapter>& type) {
    type.Inject<&SaveCoreAdapter::_remoteSaveHandler>();
    type.Inject<&SaveCoreAdapter::_saveTimeReader>();
    type.Inject<&SaveCoreAdapter::_saveEventListener>();
}

// Pass phrase and salt count only for AES; the plain encoder takes neither.
std::unique_ptr<ISaveDataEncoder> SaveCoreAdapter::GetEncoder(eSaveEncodeType encodeType,
                                                              std::string_view encodePassword, std::string_view salt) {
    if (encodeType == eSaveEncodeType::AESEncryption)
        return std::make_unique<AESDataEncoder>(encodePassword, salt);
    return std::make_unique<PlainDataEncoder>();
}

// Each call makes a new controller with its own encoder and delay, but all of them share the
// injected services and the stored time of the last server save.
std::shared_ptr<ISaveController> SaveCoreAdapter::GetSaveController(eSaveEncodeType localSaveEncode, int minServerDelay,
                                                                    std::string_view encodePassword,
                                                                    std::string_view salt) const {
    return std::make_shared<SaveController>(GetEncoder(localSaveEncode, encodePassword, salt), _saveEventListener.Get(),
                                            _remoteSaveHandler.Get(), _saveTimeReader.Get(), minServerDelay);
}

} // namespace Velkaro::Core
