#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "server/analytics/bi_game_event_model.h"

namespace Velkaro::Core {

class CallFactory;
class CoreServerSettings;
class IGameDynamicModel;
class ITimeProvider;
class UserModel;

/// Where the player stands, in a game's own terms. Every event and every server call carries it along.
class IBiGameEventModelProvider {
public:
    virtual ~IBiGameEventModelProvider() = default;

    virtual std::string GetCurrentGoal() const = 0;
    virtual std::vector<std::string> GetCurrentSubGoals() const = 0;
    virtual bool GetNoAds() const = 0;
    virtual int GetAdsViewed() const = 0;
    virtual std::vector<std::string> GetPlayerTags() const = 0;
    virtual int GetVariant() const = 0;
    virtual OrderedMap<std::string, double> GetCurrentResources() const = 0;
    /// An event that holds the answers above, and nothing else yet.
    virtual BiGameEventModel CreateEventModelBase() const;
    virtual bool ShouldStoreUniqueEvent(const std::string& eventName) = 0;
};

/// The provider of a game that has no goals of its own.
class CoreBiGameEventProvider : public Object, public IBiGameEventModelProvider {
public:
    static constexpr const char* CoreGoal = "CORE_GOAL";

    static void Describe(Type<CoreBiGameEventProvider>& type);

    std::string GetCurrentGoal() const override { return CoreGoal; }
    std::vector<std::string> GetCurrentSubGoals() const override { return {"CORE_SUB_GOAL"}; }
    bool GetNoAds() const override { return false; }
    int GetAdsViewed() const override { return 0; }
    std::vector<std::string> GetPlayerTags() const override;
    int GetVariant() const override { return 0; }
    OrderedMap<std::string, double> GetCurrentResources() const override;
    bool ShouldStoreUniqueEvent(const std::string&) override { return false; }

private:
    Injected<UserModel> _userModel;
};

/// The queue of business-intelligence events, which travel in batches on whichever server call comes next.
class IBiGameEventSystem {
public:
    virtual ~IBiGameEventSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    /// A game variable switches it on. While it is off, events are dropped.
    virtual bool SystemActive() const = 0;
    /// Null until the game has set one, and once that one is gone.
    virtual IBiGameEventModelProvider* DataProvider() const = 0;
    /// The caller keeps the provider alive, so that one that reads a scene goes with that scene.
    virtual void SetDataProvider(Ref<IBiGameEventModelProvider> provider) = 0;

    virtual void EnqueueEvent(BiGameEventModel eventModel) = 0;
    /// Replaces the one with the same parameters. It is held back until its session is over.
    virtual void EnqueueSessionEvent(BiGameEventModel sessionEvent) = 0;

    virtual void EnableAutoSend() = 0;
    virtual void DisableAutoSend() = 0;
    virtual void ForceSendEvents() = 0;
    virtual void SaveData() = 0;
    virtual void PrintAllData() const = 0;

    /// The waiting events as a JSON list; an empty text while the system is off.
    virtual std::string SerializedEvents() const = 0;
    /// Whether a batch is on its way.
    virtual bool SendingEvents() const = 0;
    virtual void SetSendingFlag(bool sending) = 0;
    virtual void MarkEventsAsSending() = 0;
    /// Drops the batch, which has arrived.
    virtual void CleanEvents() = 0;
};

class BiGameEventSystem : public IBiGameEventSystem {
public:
    static void Describe(Type<BiGameEventSystem>& type);

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;

    bool SystemActive() const override { return _systemActive; }
    IBiGameEventModelProvider* DataProvider() const override { return _dataProvider.Get(); }
    void SetDataProvider(Ref<IBiGameEventModelProvider> provider) override;

    void EnqueueEvent(BiGameEventModel eventModel) override;
    void EnqueueSessionEvent(BiGameEventModel sessionEvent) override;

    void EnableAutoSend() override { _autoSendEnabled = true; }
    void DisableAutoSend() override { _autoSendEnabled = false; }
    void ForceSendEvents() override;
    void SaveData() override;
    void PrintAllData() const override;

    std::string SerializedEvents() const override;
    bool SendingEvents() const override { return _sendingEvents; }
    void SetSendingFlag(bool sending) override { _sendingEvents = sending; }
    void MarkEventsAsSending() override;
    void CleanEvents() override;

private:
    /// Drops the oldest queued error that no call carries when the queue holds as many as it keeps.
    void MakeRoomForAnError();
    void RefreshDynamicVariables();
    void LoadData();
    bool IsOfCurrentSession(const BiGameEventModel& sessionEvent) const;

    Injected<CallFactory> _callFactory;
    Injected<IGameDynamicModel> _dynamicData;
    Injected<ITimeProvider> _timeProvider;
    Injected<CoreServerSettings> _coreServerSettings;

    Ref<IBiGameEventModelProvider> _dataProvider;
    BiGameEventPersistentData _queues;
    double _sendRate = 0;
    double _timeElapsed = 0;
    bool _systemActive = false;
    bool _autoSendEnabled = false;
    bool _sendingEvents = false;
};

} // namespace Velkaro::Core
