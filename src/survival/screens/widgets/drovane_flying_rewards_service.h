#pragma once

#include "engine/render/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "survival/world/ports/survival_screens.h"

#include <map>

namespace Velkaro::Prototype {
class FlyingReward;
class FlyingRewardTarget;
class IResourcesSystem;
class ValueCacheSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

/// Credits money or experience at once and flies it to its counter in fragments; the counters show the amount less
/// what is still flying, so they rise as the fragments land. Each flight releases what it cached, and no more, so
/// that flights of one resource side by side leave the counters right.
class DrovaneFlyingRewardsService : public Core::SingletonBehaviour<DrovaneFlyingRewardsService>,
                                    public IFlyingRewards {
public:
    static void Describe(Type<DrovaneFlyingRewardsService>& type);

    static constexpr int MAX_FRAGMENTS = 20;

    /// An amount below 1 flies nothing: it is credited and done at once.
    void SendRewardFlyingFromUI(eResource resource, double amount, float x, float y, std::function<void()> onFragment,
                                std::function<void()> onComplete, CreditListener onCredited = nullptr) override;
    void SendRewardFlyingFromWorld(eResource resource, double amount, Vec3 position, std::function<void()> onFragment,
                                   std::function<void()> onComplete, CreditListener onCredited = nullptr) override;

    static int CalculateFragments(double amount);
    Prototype::FlyingRewardTarget* SelectTarget(eResource resource) const;
    Prototype::FlyingReward* SelectRewardTemplate(eResource resource) const;
    /// Of the world camera.
    Vec2 ConvertWorldToUIPosition(Vec3 position) const;

private:
    void Fly(eResource resource, double amount, Vec2 position, std::function<void()> onFragment,
             std::function<void()> onComplete);
    /// Lets go of what a flight still holds, and clears the entry once no flight of the resource is left.
    void Release(eResource resource, double remainder);

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::ValueCacheSystem> _valueCache;
    Ref<Camera> _worldCamera;
    Ref<SceneObject> _flyingRewardsParent;
    Ref<Prototype::FlyingReward> _xpRewardTemplate;
    Ref<Prototype::FlyingRewardTarget> _xpTarget;
    Ref<Prototype::FlyingReward> _moneyRewardTemplate;
    Ref<Prototype::FlyingRewardTarget> _moneyTarget;
    std::map<eResource, int> _flightsInAir;
};

} // namespace Velkaro::Drovane
