/*
 * Works out a reward worth a random stretch of production of one resource and, on claim, sends it
 * flying from the VIP menu. CalculateInternal stores the amount and ClaimInternal only reads it
 * back, so the calculation has to come first.
 */
#include "city/progression/vips/resource_vip_controller.h"

#include "city/screens/kit/ui_system.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/screens/vips/vip_menu.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/turns/turn_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "kernel/format/prettifier_service.h"

namespace Velkaro::Kelm {

// _resource is read from the member because the parameter has been moved from by then, which
// relies on _staticModel being declared before _resource.
ResourceVipController::ResourceVipController(std::shared_ptr<const VipStaticModel> staticModel)
    : _staticModel(std::move(staticModel)), _resource(ResourcesUtils::ToResource(_staticModel->resource)) {}

void ResourceVipController::Describe(Type<ResourceVipController>& type) {
    type.Base<BaseVipController>();
    type.Inject<&ResourceVipController::_turnSystem>();
    type.Inject<&ResourceVipController::_resourcesGenerationSystem>();
    type.Inject<&ResourceVipController::_uiSystem>();
    type.Inject<&ResourceVipController::_flyingRewardsService>();
}

float ResourceVipController::DelayInternal() {
    return static_cast<float>(Random().Range(_staticModel->delay_min, _staticModel->delay_max));
}

void ResourceVipController::CalculateInternal() {
    const auto seconds = static_cast<float>(Random().Range(_staticModel->reward_min, _staticModel->reward_max));
    const float turnDuration = _turnSystem->TotalTurnDuration();
    // Only whole turns count: 100 seconds at 30 per turn give 3 turns, so a delta of 50 yields 150
    // before Prettify. A stretch shorter than one turn gives 0, as does a turn duration of 0,
    // which would otherwise be a division by zero.
    const double turns = turnDuration > 0 ? std::floor(seconds / turnDuration) : 0;
    const double delta = _resourcesGenerationSystem->GetTotalDelta(_resource);
    SetAmount(Core::PrettifierService::Prettify(turns * delta, 1));
}

void ResourceVipController::ClaimInternal() {
    Log::Message("#VIPS# money vip claimed!");
    const Vec2 origin = PositionOf(_uiSystem->vipMenu->GetTransform());
    _flyingRewardsService->SendRewardFlyingFromUI(_resource, Amount(), origin);
}

} // namespace Velkaro::Kelm
