#pragma once

#include "city/simulation/resources/resource.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/render/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

/// Pays a reward at once, and lets the player watch it fly to its readout, which catches up as the fragments land.
class FlyingRewardsService : public Core::SingletonBehaviour<FlyingRewardsService> {
public:
    static void Describe(Type<FlyingRewardsService>& type);

    /// `originPosition` is in pixels from the screen's lower left: the world position of any interface element.
    /// `onComplete` runs when all has arrived, or at once when nothing can fly; never when the server refuses the
    /// amount.
    void SendRewardFlyingFromUI(eResource resource, double amount, Vec2 originPosition, Action<> onComplete = {});
    void SendRewardFlyingFromWorld(eResource resource, double amount, Vec3 originPosition, Action<> onComplete = {});
    /// Gives an origin for `SendRewardFlyingFromUI`.
    Vec2 ConvertWorldToUIPosition(Vec3 worldPosition) const;

    // None for a resource that does not fly.
    Ref<Prototype::FlyingRewardTarget> SelectTarget(eResource resource) const;
    Ref<Prototype::FlyingReward> SelectRewardTemplate(eResource resource) const;
    /// At least 1.
    int CalculateFragments(eResource resource, double amount) const;

private:
    /// How one resource flies.
    struct Route {
        static void Describe(Type<Route>& type);

        Ref<Prototype::FlyingReward> rewardTemplate;
        Ref<Prototype::FlyingRewardTarget> target;
    };

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::ValueCacheSystem> _valueCacheSystem;
    /// The main camera unless set.
    Ref<Camera> _worldCamera;
    Ref<SceneObject> _flyingRewardsParent;
    OrderedMap<eResource, Route> _routes;
};

} // namespace Velkaro::Kelm
