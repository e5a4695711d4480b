/*
 * Decides what a save writes and which copy a load keeps. A load runs as a chain of callbacks from
 * the local file to the static host to the server; a step starts the next one when its copy is
 * unusable or, for the file, older than the user model's `data_save_time`. `Consider` puts the
 * newest copy in `_persistentModel`, and `FinishLoad` or `FailLoad` ends the chain. Saves pass
 * through `Write`, which shares `_latestTimestamp` and `_newerSaveUnreached` with the loads.
 * `Initialize` must come before either.
 */
#include "server/save/save_service_base.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/files.h"
#include "kernel/json/json_system.h"
#include "model/user_model.h"

namespace Velkaro::Core {

void GameSaveSerializerService::Describe(Type<GameSaveSerializerService>& type) {
    type.Inject<&GameSaveSerializerService::_jsonSystem>();
}

std::optional<std::string> GameSaveSerializerService::Serialize(const GamePersistentModelBase& saveModel) const {
    try {
        return _jsonSystem->SerializeObject(saveModel);
    } catch (const std::exception&) {
        Log::Error("Failed to serialize save model.");
        return std::nullopt;
    }
}

bool GameSaveSerializerService::Deserialize(std::string_view serializedContent,
                                            GamePersistentModelBase& saveModel) const {
    try {
        // An empty text skips the parser and counts as read, so `Consider` goes on to judge the
        // blank model by `IsWhole`.
        if (!serializedContent.empty())
            _jsonSystem->PopulateObject(serializedContent, saveModel);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Failed to deserialize save model.\n{}", error.what());
        return false;
    }
}

void SaveServiceBase::Describe(Type<SaveServiceBase>& type) {
    type.Inject<&SaveServiceBase::_settings>();
    type.Inject<&SaveServiceBase::_saveAdapter>();
    type.Inject<&SaveServiceBase::_userModel>();
    type.Inject<&SaveServiceBase::_serializer>();
}

void SaveServiceBase::Initialize() {
    // Checked before anything is set up, so a service without its key and salt stays uninitialised
    // and `Controller` throws.
    if (_settings->encodeKey.empty() || _settings->salt.empty())
        throw Error("The save settings give no encodeKey or salt");
    _persistentModel = CreateNewModel();
    _saveController = _saveAdapter->GetSaveController(
        eSaveEncodeType::AESEncryption, _settings->minSecondsBetweenRemoteSaves, _settings->encodeKey, _settings->salt);
    // `relative_path` drops the leading slash: "/Save/LocalSave.json" becomes
    // "Save/LocalSave.json". Joining a path that starts at the root would discard the data folder.
    _localSaveFilePath = Files::DataFolder() / std::filesystem::path(_settings->localSaveFilePath).relative_path();
    _saveEnabled = true;
}

void SaveServiceBase::Dispose() {
    _saveController.reset();
    _saveEnabled = false;
}

std::shared_ptr<ISaveController> SaveServiceBase::Controller() const {
    if (!_saveController)
        throw Error("The save service is not initialised");
    return _saveController;
}

void SaveServiceBase::Tell(void (ISaveDataEventListener::*event)()) const {
    if (_listener)
        (_listener.Get()->*event)();
}

void SaveServiceBase::Save(Listener listener) {
    // A snapshot taken during a load bears the current time, so it could outrank the very copy
    // that is still being fetched.
    if (!_loadingData && _saveEnabled)
        Write(std::move(listener), false);
}

// Passes by the two conditions of `Save`; only `_newerSaveUnreached` makes `Write` drop it.
void SaveServiceBase::ForceSaveInRemote(Listener listener) {
    Write(std::move(listener), true);
}

void SaveServiceBase::Write(Listener listener, bool forceRemoteSave) {
    // Returns before the listener is taken, so a dropped save calls nobody and leaves the earlier
    // listener in place.
    if (_newerSaveUnreached)
        return;
    const auto controller = Controller();
    _listener = std::move(listener);
    _lastModelSerialized = GenerateModel();
    // A clock set back must not make the newest save look older than one before it, which would then win a load.
    if (_lastModelSerialized)
        _latestTimestamp = _lastModelSerialized->timestamp =
            std::max(_lastModelSerialized->timestamp, _latestTimestamp);
    const auto content = _lastModelSerialized ? _serializer->Serialize(*_lastModelSerialized) : std::nullopt;
    if (!content)
        return Tell(&ISaveDataEventListener::OnSaveDataSaveFailed);
    // Done only once there is new content to write, and before the controller writes to the same
    // path, so the damaged bytes survive under ".bad". The exchange makes it happen once for each
    // damaged read.
    if (std::exchange(_localFileDamaged, false))
        SetDamagedFileAside();
    controller->Save(*content, _localSaveFilePath, _settings->remoteSaveFilePath, forceRemoteSave);
}

// A failed rename is only logged, through the error code and not an exception, so the save goes
// on.
void SaveServiceBase::SetDamagedFileAside() {
    std::error_code error;
    std::filesystem::rename(_localSaveFilePath, _localSaveFilePath.string() + ".bad", error);
    if (error)
        Log::Warning("#Save# Unable to set the damaged local file aside: {}", error.message());
}

void SaveServiceBase::OnLocalSaveSuccess() {
    _localSaveFailure.clear();
    Log::Message("#Save# Saved save data to local file {}", _localSaveFilePath.string());
    Tell(&ISaveDataEventListener::OnSaveDataSaveFinished);
}

void SaveServiceBase::OnLocalSaveError(const std::string& error) {
    // Each save tries again, and a disk that stays full would fill the log with the same line.
    const bool wasFailing = !_localSaveFailure.empty();
    // With the same error three times in a row there is one log line and one signal, but the
    // listener is told three times. Another error text is logged again without a new signal.
    // `wasFailing` has to be read first, since the exchange overwrites the old text.
    if (error != std::exchange(_localSaveFailure, error))
        Log::Error("Failed to save game to local file {} with error {}", _localSaveFilePath.string(), error);
    if (!wasFailing)
        onLocalSavesFailing.Emit(error);
    Tell(&ISaveDataEventListener::OnSaveDataSaveFailed);
}

void SaveServiceBase::OnRemoteSaveSuccess() {
    Log::Message("#Save# Saved save data to remote server.");
    Tell(&ISaveDataEventListener::OnSaveDataSaveFinished);
}

void SaveServiceBase::OnRemoteSaveError(const RemoteSaveError&) {
    Tell(&ISaveDataEventListener::OnSaveDataSaveFailed);
}

void SaveServiceBase::Load(Listener listener) {
    const auto controller = Controller();
    _listener = std::move(listener);
    // Set before the call, as an answer that came within it would clear the flag first and leave
    // later saves dropped. `Controller` comes earlier still, so that its exception cannot leave
    // the flag set.
    _loadingData = true;
    controller->LoadLocal(_localSaveFilePath);
}

void SaveServiceBase::OnLocalLoadSuccess(const std::string& dataLoaded) {
    const Model model = Consider(dataLoaded);
    // Remembered for the next `Write`, which moves the file away. A readable copy clears the mark
    // again.
    _localFileDamaged = !model;
    if (!model)
        return OnLocalLoadError({});

    Log::Message("#Save# Loaded save data from local file {}", _localSaveFilePath.string());
    // Measured after `Consider`, so against the newest model held. With a server time of 500 and a
    // local one of 440 the lead is 60 and the chain goes on; at equal times the local copy is
    // enough.
    if (RemoteLead() > 0)
        TryS3Load();
    else
        FinishLoad(*model);
}

void SaveServiceBase::OnLocalLoadError(const std::string&) {
    Log::Warning("#Save# Local load failed. Trying to load from remote.");
    TryS3Load();
}

void SaveServiceBase::TryS3Load() {
    // Zero stands for no save on the server. `TryRemoteLoad` makes the same test and ends the load
    // without a request.
    if (_userModel->data_save_time == 0)
        TryRemoteLoad();
    else if (_saveController && IsRemoteWorthLoading("S3"))
        Controller()->LoadS3(_settings->remoteSaveFilePath);
    else
        FailLoad();
}

void SaveServiceBase::OnS3LoadSuccess(const std::string& dataLoaded) {
    const Model model = Consider(dataLoaded);
    if (!model)
        return TryRemoteLoad();
    Log::Message("#Save# Loaded save data from remote S3.");
    FinishLoad(*model);
}

void SaveServiceBase::OnS3LoadError(const RemoteSaveError&) {
    TryRemoteLoad();
}

void SaveServiceBase::TryRemoteLoad() {
    if (_userModel->data_save_time == 0)
        OnRemoteLoadError({"NO_REMOTE_SAVE"});
    else if (_saveController && IsRemoteWorthLoading("remote"))
        Controller()->LoadRemote(_settings->remoteSaveFilePath);
    else
        FailLoad();
}

void SaveServiceBase::OnRemoteLoadSuccess(const std::string& dataLoaded) {
    const Model model = Consider(dataLoaded);
    if (!model)
        return OnRemoteLoadError({"UNREADABLE_REMOTE_SAVE"});
    Log::Message("#Save# Loaded save data from remote server.");
    FinishLoad(*model);
}

void SaveServiceBase::OnRemoteLoadError(const RemoteSaveError& error) {
    Log::Warning("Remote load failed with error {}", error.text);
    // Both conditions are needed. With a server time of 900, a local one of 600 and no connection,
    // saves stop; if the server did answer, or the held model is as new, they stay allowed. The
    // next load to end sets this anew.
    const bool newerSaveUnreached = error.noConnection && RemoteLead() > 0;
    if (newerSaveUnreached)
        Log::Warning(
            "#Save# The server has a newer save that cannot be reached. Saves are dropped until it is loaded.");
    FailLoad(newerSaveUnreached);
}

SaveServiceBase::Model SaveServiceBase::Consider(const std::string& text) {
    const Model model = CreateBlankModel();
    if (!_serializer->Deserialize(text, *model))
        return nullptr;
    if (!model->IsWhole()) {
        Log::Warning("#Save# A copy that lacks a part of every save is damaged, and is not used.");
        return nullptr;
    }
    _latestTimestamp = std::max(_latestTimestamp, model->timestamp);
    // Strictly newer, so on equal times the model already held stays. The caller still gets the
    // copy just read, even when it was not kept.
    if (!_persistentModel || model->timestamp > _persistentModel->timestamp)
        _persistentModel = model;
    return model;
}

// Subtracts in 64 bits, so two 32-bit times cannot overflow. Without a model the held time counts
// as 0.
std::int64_t SaveServiceBase::RemoteLead() const {
    return std::int64_t{_userModel->data_save_time} - (_persistentModel ? _persistentModel->timestamp : 0);
}

bool SaveServiceBase::IsRemoteWorthLoading(std::string_view source) const {
    const std::int64_t lead = RemoteLead();
    if (lead < 0)
        Log::Message("#Save# Remote save is older than local save by {} seconds. Ignoring {} load operation.", lead,
                     source);
    else
        Log::Message("#Save# Remote save is newer than local save model by {} seconds. Loading {} save.", lead, source);
    // A tie counts as worth loading here, unlike after a good local read: this also runs when the
    // file could not be used.
    return lead >= 0;
}

void SaveServiceBase::FinishLoad(const GamePersistentModelBase& model) {
    // The flags are settled before the listener hears of it, so it can call `Save` from within the
    // callback.
    _loadingData = false;
    _newerSaveUnreached = false;
    if (_listener)
        _listener->OnSaveDataLoadFinished(model);
}

void SaveServiceBase::FailLoad(bool newerSaveUnreached) {
    _loadingData = false;
    _newerSaveUnreached = newerSaveUnreached;
    Tell(&ISaveDataEventListener::OnSaveDataLoadFailed);
}

} // namespace Velkaro::Core
