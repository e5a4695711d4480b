#pragma once

// The game modules's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Prototype {

class AlertWidget;
class BaseWidget;
class BasicButton;
class BuyButton;
class CameraService;
class FlyingReward;
class FlyingRewardTarget;
class IGlobalsSystem;
class IResourceController;
class IResourcesSystem;
class IStatisticsSystem;
class ITimedJobDataProvider;
class ResourcesStatisticsObserver;
class ResourcesUseCases;
class UnitWalkSystem;
class ValueCacheSystem;

} // namespace Velkaro::Prototype
