/*
 * Decides when the app starts over, from three signals: a sync error on the global bus, the server
 * time that passed between pause and return, and the time since the last touch. The first two lead
 * to `Restart`, the third starts the inactivity graph. Two flags gate the pause and inactivity
 * checks, but a sync error ignores both. A separate routine, started at the first frame, reports
 * the daily event.
 */
#include "kernel/restart/restart_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "kernel/scenes/kernel_settings.h"
#include "kernel/tasks/task_manager.h"
#include "kernel/time/date_time_extensions.h"
#include "kernel/time/time_provider.h"

namespace Velkaro::Core {

namespace {

constexpr float AwakeCheckSeconds = 90;
constexpr std::string_view AwakeSentKey = "af_awake_event_sent";

} // namespace

void RestartManager::Describe(Type<RestartManager>& type) {
    type.Inject<&RestartManager::_messageBus>();
    type.Inject<&RestartManager::_kernelSettings>();
    type.InjectOptional<&RestartManager::_serverTime>();
    type.InjectOptional<&RestartManager::_user>();
    type.InjectOptional<&RestartManager::_analyticsProvider>();
    type.Field<&RestartManager::_restartTasks>("restartTasks");
    type.Field<&RestartManager::_inactivityTasks>("inactivityTasks");
    type.Field<&RestartManager::_isMinimizedCheckDisabled>("isMinimizedCheckDisabled");
}

void RestartManager::Restart() {
    _isMinimizedCheckDisabled = false;
    // Keeps `OnUpdate` from starting the inactivity graph on top of the restart graph. It stays
    // off until `EnableRestart` or `SetInactivityCheckDisabled(false)` is called.
    _isInactivityCheckDisabled = true;
    _restartTasks->StartTasks();
}

void RestartManager::EnableRestart() {
    _isMinimizedCheckDisabled = false;
    SetInactivityCheckDisabled(false);
}

void RestartManager::DisableRestart() {
    _isMinimizedCheckDisabled = true;
    _isInactivityCheckDisabled = true;
}

void RestartManager::SetInactivityCheckDisabled(bool disabled) {
    _isInactivityCheckDisabled = disabled;
    // Without this, a check that is turned on after a long time off would measure from an old
    // touch, and could start the graph at the next update.
    if (!disabled)
        _lastTouchTime = Time::Now();
}

void RestartManager::OnSyncError(const SyncErrorEvent& /*event*/) {
    Log::Error("Sync Error event received");
    Restart();
}

void RestartManager::OnInject() {
    // An object can be injected more than once.
    _messageBus->UnSubscribeFromGlobalBus<SyncErrorEvent>({this, &RestartManager::OnSyncError});
    _messageBus->SubscribeToGlobalBus<SyncErrorEvent>({this, &RestartManager::OnSyncError});
}

void RestartManager::OnFirstFrame() {
    if (_analyticsProvider)
        StartRoutine(ReportAwakeDaily());
}

void RestartManager::OnUpdate() {
    if (_isInactivityCheckDisabled || !_user)
        return;

    if (const std::span<const Touch> touches = Input::Touches(); !touches.empty()) {
        // A finger that stays down doesn't move the time, but the return below holds the check
        // back meanwhile. Idle time thus counts from the release.
        if (touches.front().phase == TouchPhase::Began || touches.front().IsOver())
            _lastTouchTime = Time::Now();
        return;
    }
    if (!_user->IsTutorialRunning() && Time::Now() - _lastTouchTime >= _kernelSettings->maxInactivityDuration) {
        // Turned off first, or every later frame would start the graph again.
        _isInactivityCheckDisabled = true;
        _inactivityTasks->StartTasks();
    }
}

void RestartManager::OnPause(bool paused) {
    if (!_serverTime)
        return;

    const int now = _serverTime->Time();
    // With a limit of 60, a pause at 1000 and a return at 1060 restarts; a return at 1059 only
    // resets the idle time. The subtraction is done in `double`, so it can't overflow an `int`.
    if (paused)
        _pauseTime = now;
    else if (!_isMinimizedCheckDisabled && _pauseTime &&
             double(now) - *_pauseTime >= _kernelSettings->maxMinimizedDuration)
        Restart();
    else
        _lastTouchTime = Time::Now();
}

Routine RestartManager::ReportAwakeDaily() {
    while (true) {
        co_await Seconds(AwakeCheckSeconds);
        // The day's text is made only on a day that the checks before have not seen: they come all through play.
        const DateTime day = DateTime::LocalNow().Date();
        // At the first check `_checkedDay` is empty and equals no day, so the stored text decides.
        // That text keeps a second run of the app on the same day from reporting again.
        if (std::exchange(_checkedDay, day) == day)
            continue;
        const std::string today = TodayText();
        if (Preferences::GetString(AwakeSentKey) != today) {
            _analyticsProvider->SendEvent(DesignEvent("AWAKE", {}, {}, 0.0f));
            Preferences::SetString(AwakeSentKey, today);
        }
    }
}

} // namespace Velkaro::Core
