/*
 * Works out the time away from the clock and limit that the injected time service supplies, and
 * passes simulation requests on to the injected simulator. `AwayService` stores no times itself,
 * so each call reflects the clock at that moment.
 */
#include "services/away/away_service.h"

#include "engine/reflect/type.h"

#include <algorithm>

namespace Velkaro::Core {

void AwayService::Describe(Type<AwayService>& type) {
    type.Inject<&AwayService::_timeService>();
    type.Inject<&AwayService::_simulationService>();
}

int AwayService::CalculateRealTimeAway() const {
    return _timeService->GetCurrentTime() - _timeService->CalculateTimeAwayStartTime();
}

int AwayService::CalculateLimitedTimeAway() const {
    // With a limit of 7200, 10000 seconds away give 7200. A clock set back by 50 seconds gives
    // -50, which the outer `max` raises to 0.
    return std::max(0, std::min(CalculateRealTimeAway(), CalculateTimeAwayLimit()));
}

int AwayService::CalculateTimeAwayLimit() const {
    return _timeService->GetCurrentTimeAwayLimit();
}

std::shared_ptr<IAwaySimulationResult> AwayService::SimulateGame(int seconds, int realSeconds) {
    return _simulationService->SimulateGame(seconds, realSeconds);
}

void AwaySettings::Describe(Type<AwaySettings>& type) {
    type.Field<&AwaySettings::baseTimeAwayLimit>("baseTimeAwayLimit");
    type.Field<&AwaySettings::forceAwayTime>("forceAwayTime");
    type.Field<&AwaySettings::forcedTime>("forcedTime");
}

void AwaySettings::SetupFirstTime() {
    // Two hours, 7200 seconds.
    baseTimeAwayLimit = 2 * 3600;
    forceAwayTime = false;
    forcedTime = 60;
}

void AwayDomainInstaller::InstallBindings(Container& container) {
    container.Bind<AwayService>().As<IAwayService>();
}

void AwayModuleInstaller::InstallBindings(Container& container) {
    // Delegates, so both installers make the same binding.
    AwayDomainInstaller().InstallBindings(container);
}

} // namespace Velkaro::Core
