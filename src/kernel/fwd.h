#pragma once

// The kernel's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Core {

class CoreServerSettings;
class DataReader;
class GameSettings;
class GlobalPoolSystem;
class IAnalyticsProvider;
class IMessageBus;
class IMessageBusGlobalSubscriber;
class ISoundService;
class ITimeProvider;
class Kernel;
class ObjectPool;
class RestartManager;

} // namespace Velkaro::Core
