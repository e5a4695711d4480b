/*
 * Credits a resource through its controller and shows the gain as a reward object that flies to a
 * target in fragments. A send from a world position is turned into a screen position and joins the
 * path of a send from the UI. The amount enters the value cache before the credit, each landing
 * fragment takes its share out, and Release takes out what is left when the flight ends or fails.
 * The count of flights per resource decides when the cache entry may be cleared, so each flight
 * counted must reach Release once.
 */
#include "survival/screens/widgets/drovane_flying_rewards_service.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/flying_reward.h"
#include "modules/rewards/value_cache_system.h"

#include <cmath>

namespace Velkaro::Drovane {

// The resources system is optional: without it a send ends as it does for an unknown resource. The
// cache is required, as sends and landings use it directly.
void DrovaneFlyingRewardsService::Describe(Type<DrovaneFlyingRewardsService>& type) {
    type.InjectOptional<&DrovaneFlyingRewardsService::_resourcesSystem>();
    type.Inject<&DrovaneFlyingRewardsService::_valueCache>();
    type.Field<&DrovaneFlyingRewardsService::_worldCamera>("worldCamera");
    type.Field<&DrovaneFlyingRewardsService::_flyingRewardsParent>("flyingRewardsParent");
    type.Field<&DrovaneFlyingRewardsService::_xpRewardTemplate>("xpRewardTemplate");
    type.Field<&DrovaneFlyingRewardsService::_xpTarget>("xpTarget");
    type.Field<&DrovaneFlyingRewardsService::_moneyRewardTemplate>("moneyRewardTemplate");
    type.Field<&DrovaneFlyingRewardsService::_moneyTarget>("moneyTarget");
}

// The limit is applied before the cast, so a huge amount cannot overflow the int: 250 gives 20,
// 7.9 gives 7 and 0.5 gives 0. A negative amount stays negative, which Fly treats like 0.
int DrovaneFlyingRewardsService::CalculateFragments(double amount) {
    return static_cast<int>(std::floor(std::min(amount, static_cast<double>(MAX_FRAGMENTS))));
}

// Null for a resource other than money and xp as well as for a target not set in the scene; Fly
// handles both alike.
Prototype::FlyingRewardTarget* DrovaneFlyingRewardsService::SelectTarget(eResource resource) const {
    return resource == eResource::money ? _moneyTarget.Get() : resource == eResource::xp ? _xpTarget.Get() : nullptr;
}

Prototype::FlyingReward* DrovaneFlyingRewardsService::SelectRewardTemplate(eResource resource) const {
    return resource == eResource::money ? _moneyRewardTemplate.Get()
           : resource == eResource::xp  ? _xpRewardTemplate.Get()
                                        : nullptr;
}

Vec2 DrovaneFlyingRewardsService::ConvertWorldToUIPosition(Vec3 position) const {
    // The level's camera is the main one unless the scene names another.
    const Camera* camera = _worldCamera ? _worldCamera.Get() : Camera::Main();
    // With no camera at all the position is taken as screen coordinates already. The depth is
    // dropped either way.
    const Vec3 screen = camera ? camera->WorldToScreenPoint(position) : position;
    return {screen.x, screen.y};
}

void DrovaneFlyingRewardsService::SendRewardFlyingFromWorld(eResource resource, double amount, Vec3 position,
                                                            std::function<void()> onFragment,
                                                            std::function<void()> onComplete,
                                                            CreditListener onCredited) {
    const Vec2 screen = ConvertWorldToUIPosition(position);
    SendRewardFlyingFromUI(resource, amount, screen.x, screen.y, std::move(onFragment), std::move(onComplete),
                           std::move(onCredited));
}

void DrovaneFlyingRewardsService::SendRewardFlyingFromUI(eResource resource, double amount, float x, float y,
                                                         std::function<void()> onFragment,
                                                         std::function<void()> onComplete, CreditListener onCredited) {
    // The name of the enum value is the key both of the controller and of the cache entry.
    const std::string id(EnumName(resource));
    const Ref<Prototype::IResourceController> controller = _resourcesSystem ? _resourcesSystem->Find(id) : nullptr;
    // Nothing is cached or counted yet, so this exit needs no Release.
    if (!controller) {
        Log::Error("#UI# No resource {} to send flying", id);
        if (onCredited)
            onCredited(false);
        return;
    }
    // Cached before the change, so that every counter redrawn by it already leaves the amount out.
    _valueCache->AddValue(id, amount);
    // Counted before Add, so that the Release in its answer finds this flight even if the answer
    // comes at once.
    ++_flightsInAir[resource];
    const auto added = [this, resource, amount, position = Vec2(x, y), onFragment = std::move(onFragment),
                        onComplete = std::move(onComplete), onCredited = std::move(onCredited)](bool success) mutable {
        if (onCredited)
            onCredited(success);
        // A refused credit gives the whole amount back to the cache and ends the flight before
        // anything is spawned.
        if (!success)
            return Release(resource, amount);
        Fly(resource, amount, position, std::move(onFragment), std::move(onComplete));
    };
    controller->Add(amount, {this, std::move(added)});
}

// Expects the amount to be cached and the flight counted. Each way out leads to one Release,
// either here or in finish.
void DrovaneFlyingRewardsService::Fly(eResource resource, double amount, Vec2 position,
                                      std::function<void()> onFragment, std::function<void()> onComplete) {
    Prototype::FlyingReward* rewardTemplate = SelectRewardTemplate(resource);
    Prototype::FlyingRewardTarget* target = SelectTarget(resource);
    if (!rewardTemplate || !target) {
        if (!rewardTemplate)
            Log::Error("No reward template found for resource: {}", EnumName(resource));
        else
            Log::Error("No target found for resource: {}", EnumName(resource));
        return Release(resource, amount);
    }
    const int fragments = CalculateFragments(amount);
    // Also keeps the division below from dividing by 0.
    if (fragments <= 0) {
        Release(resource, amount);
        if (onComplete)
            onComplete();
        return;
    }

    Prototype::FlyingReward& reward = Instantiate(*rewardTemplate, _flyingRewardsParent.Get());
    reward.GetTransform().SetLocalPosition({position, 0});
    const double perFragment = amount / fragments;
    // Shared by both callbacks, so that finish sees what the fragments have released so far.
    auto remainder = std::make_shared<double>(amount);
    const auto landOne = [this, resource, perFragment, remainder, onFragment] {
        // An amount of 50 flies as 20 fragments of 2.5. The minimum keeps rounding or an extra
        // landing from releasing more than this flight cached.
        const double released = std::min(perFragment, *remainder);
        *remainder -= released;
        _valueCache->ReleaseValue(EnumName(resource), released);
        if (onFragment)
            onFragment();
    };
    // Releases what the landings left over, be it a rounding rest or fragments that never
    // reported, before the owner hears of the end.
    const auto finish = [this, resource, remainder, onComplete, object = Ref(&reward.Owner())] {
        Release(resource, *remainder);
        Destroy(object);
        if (onComplete)
            onComplete();
    };
    reward.Initialize();
    reward.DoFly(fragments, *target, {this, landOne}, {this, finish});
}

void DrovaneFlyingRewardsService::Release(eResource resource, double remainder) {
    const std::string id(EnumName(resource));
    _valueCache->ReleaseValue(id, remainder);
    // Of two xp flights, the first to end takes the count from 2 to 1 and leaves the entry, which
    // still holds the other's amount. The second takes it to 0, and clearing then removes any
    // rounding rest.
    if (--_flightsInAir[resource] <= 0) {
        _flightsInAir.erase(resource);
        _valueCache->ClearValue(id);
    }
}

} // namespace Velkaro::Drovane
