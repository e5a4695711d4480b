#pragma once

#include "server/save/save_controller.h"
#include "server/save/save_service.h"

#include <optional>

namespace Velkaro::Core {

/// Between a saved model and its JSON. A failure is logged.
class GameSaveSerializerService {
public:
    static void Describe(Type<GameSaveSerializerService>& type);

    std::optional<std::string> Serialize(const GamePersistentModelBase& saveModel) const;
    /// Fills a blank model; an empty text leaves it blank. After a failure the model is not to be used.
    bool Deserialize(std::string_view serializedContent, GamePersistentModelBase& saveModel) const;

private:
    Injected<IJsonSystem> _jsonSystem;
};

/// All of `SaveService<T>` that does not depend on the model's class: what to save, and which copy to keep.
class SaveServiceBase : public Object, public ISaveService, public ISaveEventListener {
public:
    using Model = std::shared_ptr<GamePersistentModelBase>;

    static void Describe(Type<SaveServiceBase>& type);

    void Initialize() override;
    void Dispose() override;
    void Load(Listener listener = nullptr) override;
    void Save(Listener listener = nullptr) override;
    void ForceSaveInRemote(Listener listener = nullptr) override;

    Model PersistentModel() const override { return _persistentModel; }
    Model LastModelSerialized() const override { return _lastModelSerialized; }
    void ResetPersistentModel() override { _persistentModel = CreateNewModel(); }
    void EnableSave() override { _saveEnabled = true; }
    void DisableSave() override { _saveEnabled = false; }

private:
    virtual Model GenerateModel() = 0;
    virtual Model CreateNewModel() = 0;
    /// What a copy is read into.
    virtual Model CreateBlankModel() const = 0;

    void OnLocalSaveSuccess() override;
    void OnLocalSaveError(const std::string& error) override;
    void OnRemoteSaveSuccess() override;
    void OnRemoteSaveError(const RemoteSaveError& error) override;

    // The chain of a load: the file, then the static host, then the server.
    void OnLocalLoadSuccess(const std::string& dataLoaded) override;
    void OnLocalLoadError(const std::string& error) override;
    void TryS3Load();
    void OnS3LoadSuccess(const std::string& dataLoaded) override;
    void OnS3LoadError(const RemoteSaveError& error) override;
    void TryRemoteLoad();
    void OnRemoteLoadSuccess(const std::string& dataLoaded) override;
    void OnRemoteLoadError(const RemoteSaveError& error) override;

    /// Reads a copy, and keeps it if it is the newest so far. Null when it does not parse.
    Model Consider(const std::string& text);
    /// By how many seconds the server's save is newer than the model that is held.
    std::int64_t RemoteLead() const;
    bool IsRemoteWorthLoading(std::string_view source) const;
    void FinishLoad(const GamePersistentModelBase& model);
    void FailLoad(bool newerSaveUnreached = false);

    void Write(Listener listener, bool forceRemoteSave);
    void SetDamagedFileAside();
    void Tell(void (ISaveDataEventListener::*event)()) const;
    /// Shared, as a listener may dispose of the service in the middle of a transfer.
    std::shared_ptr<ISaveController> Controller() const;

    Injected<SaveSettings> _settings;
    Injected<SaveCoreAdapter> _saveAdapter;
    Injected<UserModel> _userModel;
    Injected<GameSaveSerializerService> _serializer;

    Model _persistentModel;
    Model _lastModelSerialized;
    std::filesystem::path _localSaveFilePath;
    std::shared_ptr<ISaveController> _saveController;
    Listener _listener;
    bool _loadingData = false;
    bool _saveEnabled = false;
    bool _localFileDamaged = false;
    /// Why the latest save to the file failed; empty once one has worked.
    std::string _localSaveFailure;
    /// Of the newest copy that was read or written.
    int _latestTimestamp = 0;
    /// The server has a newer save that the last load could not reach. Any save now would replace it for good.
    bool _newerSaveUnreached = false;
};

} // namespace Velkaro::Core
