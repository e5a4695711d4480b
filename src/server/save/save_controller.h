/*
 * Declares the controller that moves a save's text between the game, a local file and the remote
 * copies, along with the interfaces it leans on. The caller hands over text or asks for a load,
 * and the outcome arrives at the listener. The time reader supplies the clock by which remote
 * saves are spaced, and the remote service does the transfers. `SaveCoreAdapter` holds these
 * services by injection and builds controllers from them.
 */
#pragma once

#include "engine/core/ref.h"
#include "server/save/save_encoders.h"
#include "server/save/save_remote_service.h"

#include <filesystem>

namespace Velkaro::Core {

/// Hears the outcome of each of the controller's transfers. "S3" is the static host.
class ISaveEventListener {
public:
    virtual ~ISaveEventListener() = default;

    virtual void OnLocalSaveSuccess() = 0;
    // The text may also be the file's bytes unchanged, when the encoder could not decode them.
    virtual void OnLocalLoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnLocalSaveError(const std::string& error) = 0;
    virtual void OnLocalLoadError(const std::string& error) = 0;
    virtual void OnRemoteSaveSuccess() = 0;
    virtual void OnRemoteLoadSuccess(const std::string& dataLoaded) = 0;
    // Besides its message, the error tells trouble with the connection from other failures.
    virtual void OnRemoteSaveError(const RemoteSaveError& error) = 0;
    virtual void OnRemoteLoadError(const RemoteSaveError& error) = 0;
    virtual void OnS3LoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnS3LoadError(const RemoteSaveError& error) = 0;
};

// Keeps the controller free of the concrete server clock.
class ISaveTimeReader {
public:
    virtual ~ISaveTimeReader() = default;

    /// In Unix seconds of server time.
    virtual int GetCurrentTimestamp() const = 0;
};

class SaveTimeReaderCore : public Object, public ISaveTimeReader {
public:
    static void Describe(Type<SaveTimeReaderCore>& type);

    int GetCurrentTimestamp() const override;

private:
    Injected<ServerTimeController> _serverTimeController;
};

class ISaveController {
public:
    virtual ~ISaveController() = default;

    // `filePath` names the local file and `dataName` the save on the server. `forceRemoteSave`
    // overrides the delay only; the local file is written either way.
    virtual void Save(const std::string& content, const std::filesystem::path& filePath, const std::string& dataName,
                      bool forceRemoteSave) = 0;
    // The listener is called before this returns, unlike with a remote load, whose answer may come
    // later.
    virtual void LoadLocal(const std::filesystem::path& filePath) = 0;
    virtual void LoadRemote(const std::string& dataName) = 0;
    virtual void LoadS3(const std::string& dataName) = 0;
};

/// Moves a save's text, whatever it holds, and decides when it also goes to the server.
class SaveController : public Object, public ISaveController {
public:
    SaveController(std::unique_ptr<ISaveDataEncoder> localEncoder, Ref<ISaveEventListener> saveEventListener,
                   Ref<ISaveRemoteService> remoteSaveHandler, Ref<ISaveTimeReader> timeReader, int minServerDelay);

    void Save(const std::string& content, const std::filesystem::path& filePath, const std::string& dataName,
              bool forceRemoteSave) override;
    void LoadLocal(const std::filesystem::path& filePath) override;
    void LoadRemote(const std::string& dataName) override;
    void LoadS3(const std::string& dataName) override;

private:
    void SaveLocal(const std::string& content, const std::filesystem::path& filePath);
    void OnRemoteSaved();
    std::string Decode(const std::string& bytes) const;

    // Used for the local file alone: the remote service gets the text unencoded and compresses it
    // itself.
    std::unique_ptr<ISaveDataEncoder> _localSaveEncoder;
    Ref<ISaveEventListener> _saveEventListener;
    Ref<ISaveRemoteService> _remoteSaveHandler;
    Ref<ISaveTimeReader> _saveTimeReader;
    /// In seconds.
    int _minServerDelay;
};

/// Builds the save service's controller.
class SaveCoreAdapter {
public:
    static void Describe(Type<SaveCoreAdapter>& type);

    // Static, as it needs none of the injected services.
    static std::unique_ptr<ISaveDataEncoder> GetEncoder(eSaveEncodeType encodeType, std::string_view encodePassword,
                                                        std::string_view salt);
    // Call it only once the fields below have been injected, as they are handed to the new
    // controller.
    std::shared_ptr<ISaveController> GetSaveController(eSaveEncodeType localSaveEncode, int minServerDelay,
                                                       std::string_view encodePassword, std::string_view salt) const;

private:
    Injected<ISaveRemoteService> _remoteSaveHandler;
    Injected<ISaveTimeReader> _saveTimeReader;
    // `SaveCoreInstaller` binds this to the game's save service, so results go back to the object
    // that runs the saving.
    Injected<ISaveEventListener> _saveEventListener;
};

} // namespace Velkaro::Core
