#pragma once

#include "engine/scene/component.h"
#include "engine/text/date_time.h"

#include <optional>

namespace Velkaro::Core {

class IAnalyticsProvider;
class IMessageBusGlobalSubscriber;
class ITimeProvider;
class KernelSettings;
class TaskManager;

/// The server has rejected an operation that was already applied here. Post it through the global subscriber.
struct SyncErrorEvent {
    int errorCode = 0;
};

/// Whether the player is being led by the hand, and so is not idle. The user model implements it.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;
    virtual bool IsTutorialRunning() const = 0;
};

/// Runs the restart graph after a sync error or a long pause, and the inactivity graph after a long time without a
/// touch. It also reports "AWAKE" once a day. The pause check needs an `ITimeProvider`, the inactivity check an
/// `ITutorialState` and the report an `IAnalyticsProvider`; an app that binds none goes without.
class RestartManager : public Component {
public:
    static void Describe(Type<RestartManager>& type);

    /// Also turns the pause check on and the inactivity check off.
    void Restart();
    /// These turn both checks on, or off.
    void EnableRestart();
    void DisableRestart();

    bool IsInactivityCheckDisabled() const { return _isInactivityCheckDisabled; }
    /// Turning the check on starts the idle time anew.
    void SetInactivityCheckDisabled(bool disabled);
    bool IsMinimizedCheckDisabled() const { return _isMinimizedCheckDisabled; }
    void SetMinimizedCheckDisabled(bool disabled) { _isMinimizedCheckDisabled = disabled; }

protected:
    virtual void OnSyncError(const SyncErrorEvent& event);

    void OnInject() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    Routine ReportAwakeDaily();

    Injected<IMessageBusGlobalSubscriber> _messageBus;
    Injected<KernelSettings> _kernelSettings;
    Injected<ITimeProvider> _serverTime;
    Injected<ITutorialState> _user;
    Injected<IAnalyticsProvider> _analyticsProvider;
    /// The local day of the last check that the day was reported.
    std::optional<DateTime> _checkedDay;
    Ref<TaskManager> _restartTasks;
    Ref<TaskManager> _inactivityTasks;

    bool _isMinimizedCheckDisabled = false;
    bool _isInactivityCheckDisabled = true;
    /// Server time.
    std::optional<int> _pauseTime;
    /// Scaled time.
    double _lastTouchTime = 0;
};

} // namespace Velkaro::Core
