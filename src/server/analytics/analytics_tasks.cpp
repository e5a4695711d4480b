/*
 * Runs the analytics side of the app's start as two tasks. The first initialises the controller
 * and later resumes it; the second hands over the user's id and sends a launch report once a day,
 * with the last day kept in Preferences.
 */
#include "server/analytics/analytics_tasks.h"

#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "kernel/time/date_time_extensions.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "server/analytics/attribution_provider.h"

namespace Velkaro::Core {

namespace {

constexpr const char* FIRST_SESSION_KEY = "af_first_session_send";

} // namespace

void TaskInitAnalytics::Describe(Type<TaskInitAnalytics>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitAnalytics::_analyticsController>();
}

void TaskInitAnalytics::DoStart() {
    DontRunAgain();
    _analyticsController->Initialize("N/A", "N/A");
    Complete();
}

void TaskInitAnalytics::OnPause(bool paused) {
    if (!paused && _analyticsController)
        _analyticsController->Resume();
}

void TaskTrackAppLaunch::Describe(Type<TaskTrackAppLaunch>& type) {
    type.Base<Task>();
    type.Inject<&TaskTrackAppLaunch::_analyticsController>();
    type.Inject<&TaskTrackAppLaunch::_gameStaticModel>();
    type.Inject<&TaskTrackAppLaunch::_userModel>();
    type.Inject<&TaskTrackAppLaunch::_appsflyerAnalytics>();
    type.Inject<&TaskTrackAppLaunch::_gameAnalyticsProvider>();
}

void TaskTrackAppLaunch::DoStart() {
    // Outside the daily check, so the id is set at each launch, and before the events below go
    // out.
    _analyticsController->SetUserId(_gameStaticModel->LocalUserId());
    const std::string today = TodayText();
    // The key holds the day of the last report, not a flag: a different date, earlier or later,
    // counts as a new day.
    if (Preferences::GetString(FIRST_SESSION_KEY) != today) {
        // The pointer size tells of the build, not the device: a 32-bit build on a 64-bit
        // processor reports "32Bits".
        _gameAnalyticsProvider->SendEvent(DesignEvent(sizeof(void*) == 8 ? "64Bits" : "32Bits", {}, {"CPU"}));
        DesignEvent session("SESSION");
        for (const std::string& id : _gameStaticModel->Resources())
            session.parameters[id] = std::to_string(_userModel->ResourceAmount(id));
        _appsflyerAnalytics->SendEvent(session);
        // Stored last, so a run that is cut short before this line reports again at the next
        // launch.
        Preferences::SetString(FIRST_SESSION_KEY, today);
    }
    Complete();
}

} // namespace Velkaro::Core
