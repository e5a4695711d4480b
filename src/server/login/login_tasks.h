#pragma once

#include "kernel/tasks/task.h"
#include "platform/fwd.h"

namespace Velkaro::Core {

class ICallUserController;
class IGameDynamicModel;
class IGameStaticModel;
class IMessageBusGlobalSubscriber;
class IWebCallEngine;
class UserModel;

/// Makes the player known to the server, and fetches the game data and the variables' pictures.
/// On failure it posts `LoginErrorEvent` and never completes.
class TaskLoginOrRegister : public Task {
public:
    static void Describe(Type<TaskLoginOrRegister>& type);

private:
    void DoStart() override;
    void OnOk();
    void OnFail(int result, int errorCode);
    Routine DownloadVariableImages();

    Injected<Container> _container;
    Injected<IGameStaticModel> _gameData;
    Injected<IGameDynamicModel> _dynamicModel;
    Injected<ICallUserController> _callUserController;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
};

/// Drops the calls that wait or are under way, as before a restart.
class TaskStopWebCallEngine : public Task {
public:
    static void Describe(Type<TaskStopWebCallEngine>& type);

private:
    void DoStart() override;

    Injected<IWebCallEngine> _callEngine;
};

/// Names the player to the crash-report service, where the platform has one.
class TaskSetCrashlyticsUserID : public Task {
public:
    static void Describe(Type<TaskSetCrashlyticsUserID>& type);

private:
    void DoStart() override;

    Injected<UserModel> _userModel;
    Injected<Platform::ICrashReporter> _crashReporter;
};

// The kernel has a task of the same name.
namespace Account {

/// Completes at once: a point in the graph for tasks that need the account's controllers.
class TaskInitControllers : public Task {};

} // namespace Account

} // namespace Velkaro::Core
