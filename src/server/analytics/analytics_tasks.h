#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class AppsFlyerAnalyticsProvider;
class GameAnalyticsProvider;
class IAnalyticsProvider;
class IGameStaticModel;
class UserModel;

/// Starts the analytics once a run, and tells them whenever the app comes back.
class TaskInitAnalytics : public Task {
public:
    static void Describe(Type<TaskInitAnalytics>& type);

private:
    void DoStart() override;
    void OnPause(bool paused) override;

    Injected<IAnalyticsProvider> _analyticsController;
};

/// Names the player to the analytics, and reports the first launch of each day. Belongs after the log-in.
class TaskTrackAppLaunch : public Task {
public:
    static void Describe(Type<TaskTrackAppLaunch>& type);

private:
    void DoStart() override;

    Injected<IAnalyticsProvider> _analyticsController;
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<UserModel> _userModel;
    Injected<AppsFlyerAnalyticsProvider> _appsflyerAnalytics;
    Injected<GameAnalyticsProvider> _gameAnalyticsProvider;
};

} // namespace Velkaro::Core
