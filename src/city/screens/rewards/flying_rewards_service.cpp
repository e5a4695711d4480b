/*
 * Turns a resource, an amount and a starting point into a reward flight. The world entry point
 * converts its position to screen pixels and joins the interface one, which gathers the route's
 * template and target, a fragment count and an origin, then hands them all to the launcher.
 * Innovation skips the flight and goes straight to its controller.
 */
#include "city/screens/rewards/flying_rewards_service.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/flying_reward.h"

namespace Velkaro::Kelm {
namespace {

/// A reward below this share of the resource's capacity flies as that many fragments.
struct FragmentStep {
    double below;
    int fragments;
};

// Kept in ascending order, because CalculateFragments takes the first step whose bound exceeds the
// ratio. The bounds are exclusive: 200 of 1000 is 0.2 and gives 8, while 500 of 1000 is exactly
// 0.5 and falls through to MostFragments.
constexpr FragmentStep FragmentSteps[] = {{0.05, 3}, {0.1, 5}, {0.25, 8}, {0.5, 10}};
constexpr int MostFragments = 15;

} // namespace

void FlyingRewardsService::Route::Describe(Type<Route>& type) {
    type.Field<&Route::rewardTemplate>("rewardTemplate");
    type.Field<&Route::target>("target");
}

void FlyingRewardsService::Describe(Type<FlyingRewardsService>& type) {
    type.Inject<&FlyingRewardsService::_resourcesSystem>();
    type.Inject<&FlyingRewardsService::_valueCacheSystem>();
    type.Field<&FlyingRewardsService::_worldCamera>("worldCamera");
    type.Field<&FlyingRewardsService::_flyingRewardsParent>("flyingRewardsParent");
    type.Field<&FlyingRewardsService::_routes>("routes");
}

void FlyingRewardsService::SendRewardFlyingFromUI(eResource resource, double amount, Vec2 originPosition,
                                                  Action<> onComplete) {
    const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(resource);
    // Innovation is booked here and the callback runs before this method returns.
    if (resource == eResource::INNOVATION) {
        controller->Add(amount);
        return onComplete();
    }
    // The origin arrives in screen pixels and is converted to the local space of
    // _flyingRewardsParent.
    Prototype::LaunchRewardFlight(
        *_valueCacheSystem,
        {
            .resource = controller,
            .valueId = EnumName(resource),
            .amount = amount,
            .fragments = CalculateFragments(resource, amount),
            .rewardTemplate = SelectRewardTemplate(resource),
            .target = SelectTarget(resource),
            .parent = _flyingRewardsParent,
            .origin = InverseTransformPointOf(_flyingRewardsParent->GetTransform(), {originPosition, 0}),
            .onComplete = std::move(onComplete),
        });
}

void FlyingRewardsService::SendRewardFlyingFromWorld(eResource resource, double amount, Vec3 originPosition,
                                                     Action<> onComplete) {
    SendRewardFlyingFromUI(resource, amount, ConvertWorldToUIPosition(originPosition), std::move(onComplete));
}

Vec2 FlyingRewardsService::ConvertWorldToUIPosition(Vec3 worldPosition) const {
    const Ref<Camera> camera = _worldCamera ? _worldCamera : Camera::Main();
    return camera->WorldToScreenPoint(worldPosition);
}

Ref<Prototype::FlyingRewardTarget> FlyingRewardsService::SelectTarget(eResource resource) const {
    return ValueOr(_routes, resource).target;
}

Ref<Prototype::FlyingReward> FlyingRewardsService::SelectRewardTemplate(eResource resource) const {
    return ValueOr(_routes, resource).rewardTemplate;
}

int FlyingRewardsService::CalculateFragments(eResource resource, double amount) const {
    // One unit stays one fragment whatever the capacity; by ratio, 1 of 10 would be 0.1 and give
    // 8.
    if (amount == 1)
        return 1;
    // One fragment per unit, so 7 gives 7; neither the capacity nor MostFragments takes part in
    // this case.
    if (resource == eResource::POPULATION || resource == eResource::INNOVATION)
        return std::max(1, ToInt(amount));
    const double ratio = amount / _resourcesSystem->Find(resource)->MaxAmount();
    for (const FragmentStep& step : FragmentSteps)
        if (ratio < step.below)
            return step.fragments;
    return MostFragments;
}

} // namespace Velkaro::Kelm
