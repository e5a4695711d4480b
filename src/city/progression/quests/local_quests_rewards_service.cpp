/*
 * Pays out quest rewards in two ways: a quest's resources fly from a UI position, while a finished
 * group opens a region. A group's region index travels in its first reward, read as that reward's
 * amount. Claiming runs a routine that moves the camera and then unlocks, whereas restoring
 * unlocks straight away.
 */
#include "city/progression/quests/local_quests_rewards_service.h"

#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/regions/region_view.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "modules/camera/camera_service.h"

namespace Velkaro::Kelm {
namespace {

constexpr float CameraMoveSeconds = 0.5f;

/// The amount of the first reward, whatever its type.
int RegionOf(const ILocalQuestGroupController& group) {
    const auto& rewards = group.Model().staticModel->rewards;
    return rewards.empty() ? 0 : ToInt(rewards.front().second);
}

} // namespace

void LocalQuestsRewardsService::Describe(Type<LocalQuestsRewardsService>& type) {
    type.Inject<&LocalQuestsRewardsService::_regionsUseCases>();
    type.Inject<&LocalQuestsRewardsService::_flyingRewardsService>();
    type.Inject<&LocalQuestsRewardsService::_regionsSystem>();
    type.Inject<&LocalQuestsRewardsService::_cameraService>();
}

Routine LocalQuestsRewardsService::RevealRegion(int regionIndex) {
    const RegionController* region = _regionsSystem->Find(regionIndex);
    // A region that is not found or has no view only skips the camera move; the unlock below still
    // runs.
    if (const RegionView* view = region ? region->View() : nullptr) {
        const RoutineHandle move = _cameraService->CenterOn(PositionOf(view->GetTransform()), CameraMoveSeconds);
        co_await move;
    }
    _regionsUseCases->UnlockRegion(regionIndex);
}

void LocalQuestsRewardsService::ClaimCompletionRewards(const ILocalQuestGroupController& group) {
    // The index is read before the routine starts, so the routine carries a plain int and never
    // touches the group after a suspension.
    StartRoutine(*this, RevealRegion(RegionOf(group)));
}

void LocalQuestsRewardsService::RestoreCompletionRewards(const ILocalQuestGroupController& group) {
    _regionsUseCases->UnlockRegion(RegionOf(group));
}

void LocalQuestsRewardsService::ClaimRewards(const ILocalQuestController& quest, const Ref<SceneObject>& source) {
    // Without a source object the rewards fly from (0, 0).
    const Vec2 origin = source ? Vec2(PositionOf(source->GetTransform())) : Vec2(0);
    // A reward whose id does not parse as an eResource is passed over.
    for (const LocalQuestRewardStaticModel& reward : quest.Model().staticModel->rewards)
        if (const auto resource = ParseEnum<eResource>(reward.id, true))
            _flyingRewardsService->SendRewardFlyingFromUI(*resource, reward.amount, origin);
}

} // namespace Velkaro::Kelm
