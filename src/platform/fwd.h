#pragma once

// The platform's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Platform {

class IAttributionService;
class IConsentService;
class IGameAnalyticsService;
class IMobileAnalyticsService;
class ISocialEventsService;

} // namespace Velkaro::Platform
