#pragma once

#include "engine/container/injected.h"
#include "engine/core/delegate.h"
#include "engine/json/json.h"
#include "engine/reflect/type_info.h"

#include <memory>
#include <string>

namespace Velkaro::Core {

class CallBase;
class CoreServerSettings;
class GameSettings;
class IAnalyticsProvider;
class IBiGameEventSystem;
class IGameDynamicModel;
class IGameStaticModel;
class IJsonSystem;
class IMessageBusGlobalSubscriber;
class IRankingController;
class IWebCallEngine;
class KernelSettings;
class ServerTimeController;
class UserModel;

/// Hears of every call, if a module binds one.
class IServerCallEventsListener {
public:
    virtual ~IServerCallEventsListener() = default;
    virtual void OnServerCallStart(CallBase& call) = 0;
    virtual void OnServerCallFinished(CallBase& call, bool success) = 0;
};

/// One exchange with the game server. Get it from `CallFactory`, set its parameters and `Call` it once.
/// A call class names its command and the shared models that its reply is merged into, and has a setter for each
/// parameter. Only one with reply members of its own needs a `Describe`, which lists its base and those members.
class CallBase : public Object, public std::enable_shared_from_this<CallBase> {
public:
    enum class ePriority { PRIORITY_NORMAL, PRIORITY_URGENT, PRIORITY_NOW };
    enum eResult { RESULT_FATAL_ERROR, RESULT_OK, RESULT_CALL_ERROR };
    /// The reply members that fill a shared model in place. `Model` is the user model, under the key "model".
    enum Merge : unsigned { Player = 1, DynamicData = 2, GameData = 4, RankingData = 8, Model = 16 };
    /// The call is handed over; capturing it as well would keep it alive for ever.
    using Callback = Action<CallBase&>;

    static constexpr std::string_view EVENTS_PARAMETER = "analytics_events";
    static constexpr std::string_view SESSION_PARAMETER = "session";

    static void Describe(Type<CallBase>& type);
    ~CallBase() override;

    /// Queues the call. One of the callbacks runs in a later frame, or none if another device has the session.
    virtual void Call(Callback actionOnOk = {}, Callback actionOnFail = {});

    /// Sets a parameter; one that exists keeps its place.
    void AddParameter(std::string_view parameter, Json value);
    template <Detail::Described Record>
    void AddParameter(std::string_view parameter, const Record& record) {
        AddRecordParameter(parameter, Reflect(record));
    }
    const Json& CallParameters() const { return _callParameters; }
    /// For whatever is logged or reported.
    Json ParametersWithoutSession() const;

    const std::string& Command() const { return _command; }
    void SetCommand(std::string command) { _command = std::move(command); }
    ePriority Priority() const { return _priority; }
    /// Whether the server acts on the call. Then a reply that cannot be read leaves its outcome unknown, and the call
    /// is sent again as it was, which the server answers as it did the first time.
    virtual bool ChangesServerState() const { return true; }
    int LeftTries() const { return _leftTries; }
    void SetLeftTries(int tries) { _leftTries = tries; }

    /// For a callback that reads the reply: `call.As<CallEcho>().message`.
    template <class T>
    T& As() {
        return dynamic_cast<T&>(*this);
    }

    /// Ends the call as `result` and `errorCode` say. The engine calls it.
    void ProcessResult();

    int result = RESULT_FATAL_ERROR;
    /// One of `ErrorCodes`.
    int errorCode = -1;

protected:
    explicit CallBase(std::string command, unsigned merges = 0, ePriority priority = ePriority::PRIORITY_NORMAL);

    /// Throws when the parameter has been set before.
    void AddParameterOnce(std::string_view parameter, Json value);
    void AddSession();

    virtual void OnInject() {}
    virtual bool ShouldSendBiGameEvents() const { return true; }
    // An override does its own work first, and then calls the base, which runs the callback.
    virtual void OnTerminatedOk();
    virtual void OnTerminatedFail();

    Injected<CoreServerSettings> _serverSettings;
    Injected<IJsonSystem> _jsonSystem;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    Injected<ServerTimeController> _serverTimeController;
    Injected<UserModel> _player;
    Injected<IGameDynamicModel> _dynamicData;
    Injected<IGameStaticModel> _gameData;

private:
    template <Merge Flag, auto Target>
    void MergeReply(const Json& source);
    void AddRecordParameter(std::string_view parameter, Instance record);
    void SetBiGameEventParameters();
    void ReportFailure(std::string name);

    std::string _command;
    unsigned _merges;
    ePriority _priority;
    int _leftTries = 0;
    /// It took the queue of business-intelligence events, which is more than having a parameter of that name.
    bool _carriesBiGameEvents = false;
    bool _processed = false;
    Json _callParameters = Json::MakeObject();
    Callback _actionOnOk;
    Callback _actionOnFail;

    Injected<IWebCallEngine> _callEngine;
    Injected<GameSettings> _gameSettings;
    Injected<KernelSettings> _kernelSettings;
    Injected<IRankingController> _rankingData;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<IServerCallEventsListener> _serverEventsListener;
    Injected<IBiGameEventSystem> _biGameEventSystem;
};

/// A call that carries the session of the moment it is created.
class CallWithSession : public CallBase {
protected:
    using CallBase::CallBase;

    void OnInject() override { AddSession(); }
};

/// A call that carries the session of the moment it is called.
class CallSessionBinded : public CallBase {
public:
    void Call(Callback actionOnOk = {}, Callback actionOnFail = {}) override;

protected:
    using CallBase::CallBase;
};

} // namespace Velkaro::Core
