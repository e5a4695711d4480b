#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class AppsFlyerAnalyticsProvider;
class CallFactory;
class IGameDynamicModel;
class UserModel;

/// Asks the server again and again which campaign brought the player, for as long as a game variable allows.
class AppsflyerAttributionSystem : public Component {
public:
    static void Describe(Type<AppsflyerAttributionSystem>& type);

    void Initialize();
    void Dispose() { _attribution.Stop(); }

private:
    Routine TryDoingAttribution();

    Injected<UserModel> _userModel;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<CallFactory> _callFactory;
    Injected<AppsFlyerAnalyticsProvider> _appsFlyerAnalyticsProvider;
    RoutineHandle _attribution;
};

class AppsflyerAttributionInstaller : public Installer {
public:
    static void Describe(Type<AppsflyerAttributionInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<AppsflyerAttributionSystem> _attributionSystem;
};

/// Starts the asking for a player in the first session. Belongs after the log-in.
class TaskAppsflyerAttribution : public Task {
public:
    static void Describe(Type<TaskAppsflyerAttribution>& type);

private:
    void DoStart() override;

    Injected<AppsflyerAttributionSystem> _attributionSystem;
    Injected<IGameDynamicModel> _gameDynamicModel;
};

class AppsflyerTask : public Task {
public:
    static void Describe(Type<AppsflyerTask>& type);

protected:
    Injected<AppsFlyerAnalyticsProvider> _appsflyer;
};

class TaskInitializeAppsflyer : public AppsflyerTask {
    void DoStart() override;
};

class TaskStartAppsflyer : public AppsflyerTask {
    void DoStart() override;
};

} // namespace Velkaro::Core
