#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"

#include <memory>
#include <string>

namespace Velkaro::Core {

/// The base of a game's saved model, whose `Describe` lists it with `type.Base<GamePersistentModelBase>()`.
struct GamePersistentModelBase {
    static void Describe(Type<GamePersistentModelBase>& type);
    virtual ~GamePersistentModelBase() = default;
    /// Whether the copy holds every part that each save of its game has. One that lacks one is damaged.
    virtual bool IsWhole() const { return true; }

    /// When the snapshot was taken, in Unix seconds of server time; 0 in a fresh model.
    int timestamp = 0;
};

struct SaveSettings {
    static void Describe(Type<SaveSettings>& type);

    int minSecondsBetweenRemoteSaves = 120;
    /// Appended to the app's data folder.
    std::string localSaveFilePath = "/Save/LocalSave.json";
    /// The name of the copy on the server.
    std::string remoteSaveFilePath = "Save";
    /// The pass phrase and the salt of the local file, which a game's settings give. A release sets its own, once:
    /// files written under other ones cannot be read.
    std::string encodeKey;
    std::string salt;
};

/// Hears how a load or a save ended. It must be an `Object`.
class ISaveDataEventListener {
public:
    virtual ~ISaveDataEventListener() = default;

    /// `model` is the copy that was read last; the one that was kept is `ISaveService::GetPersistentModel`.
    virtual void OnSaveDataLoadFinished(const GamePersistentModelBase& model) = 0;
    /// No remote copy was loaded, and the local one is missing or older. A first start ends here.
    virtual void OnSaveDataLoadFailed() = 0;
    /// Once for the file, and again for the server when the save went there too. So is a failure.
    virtual void OnSaveDataSaveFinished() = 0;
    virtual void OnSaveDataSaveFailed() = 0;
};

/// Keeps a game's model in a local file and on the server. The game's root initialises and disposes it.
/// There is one listener at a time: a late answer goes to that of the latest operation.
class ISaveService {
public:
    using Listener = Ref<ISaveDataEventListener>;

    virtual ~ISaveService() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    /// Keeps the newest of the local, the static host's and the server's copy.
    virtual void Load(Listener listener = nullptr) = 0;
    /// Is dropped during a load and while saving is disabled. Reaches the server every two minutes at most.
    virtual void Save(Listener listener = nullptr) = 0;
    virtual void ForceSaveInRemote(Listener listener = nullptr) = 0;

    /// Null when the model is no `T`.
    template <class T>
    std::shared_ptr<T> GetPersistentModel() const {
        return std::dynamic_pointer_cast<T>(PersistentModel());
    }
    template <class T>
    std::shared_ptr<T> GetLastSerializedModel() const {
        return std::dynamic_pointer_cast<T>(LastModelSerialized());
    }
    virtual std::shared_ptr<GamePersistentModelBase> PersistentModel() const = 0;
    virtual std::shared_ptr<GamePersistentModelBase> LastModelSerialized() const = 0;
    /// Writes nothing.
    virtual void ResetPersistentModel() = 0;

    virtual void EnableSave() = 0;
    virtual void DisableSave() = 0;

    /// When saves to the file start to fail, with why: a full disk, say. Again only after one has worked since.
    Signal<const std::string&> onLocalSavesFailing;
};

/// A game's side of saving.
template <std::derived_from<GamePersistentModelBase> T>
class IPersistentModelGeneratorService {
public:
    virtual ~IPersistentModelGeneratorService() = default;

    /// A snapshot of the running game, stamped with the current time.
    virtual std::shared_ptr<T> GeneratePersistentModel() = 0;
    virtual std::shared_ptr<T> CreateNewPersistentModel() = 0;
};

/// A game's side of loading: hands a model to its running modules.
class ILoadService {
public:
    virtual ~ILoadService() = default;
    virtual Routine Load(std::shared_ptr<GamePersistentModelBase> persistentModel) = 0;
};

} // namespace Velkaro::Core
