#pragma once

// The server's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Core {

class AppsFlyerAnalyticsProvider;
class BiGameEventUseCases;
class CallBase;
class CallEcho;
class CallFactory;
class IBiGameEventSystem;
class ICallUserController;
class IProgressGoalsSystem;
class ISaveService;
class IWebCallEngine;
struct OnCallBaseOk;
class ServerTimeController;

} // namespace Velkaro::Core
