#pragma once

// The platform's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Platform {

class IAttributionService;
class IConsentService;
class ICrashReporter;
class IDeviceInfo;
class IGameAnalyticsService;
class IMobileAnalyticsService;
class ISignInService;
class ISocialEventsService;

} // namespace Velkaro::Platform
