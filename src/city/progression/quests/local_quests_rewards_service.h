#pragma once

#include "city/progression/quests/local_quests_services.h"
#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class FlyingRewardsService;
class RegionsSystem;
class RegionsUseCases;

/// Flies a quest's resources to the header, and opens a group's region. A group that names no region opens none.
class LocalQuestsRewardsService final : public Object, public ILocalQuestsRewardsService {
public:
    static void Describe(Type<LocalQuestsRewardsService>& type);

    void ClaimCompletionRewards(const ILocalQuestGroupController& group) override;
    void RestoreCompletionRewards(const ILocalQuestGroupController& group) override;
    void ClaimRewards(const ILocalQuestController& quest, const Ref<SceneObject>& source) override;

private:
    /// Shows the region before it opens.
    Routine RevealRegion(int regionIndex);

    Injected<RegionsUseCases> _regionsUseCases;
    Injected<FlyingRewardsService> _flyingRewardsService;
    Injected<RegionsSystem> _regionsSystem;
    Injected<Prototype::CameraService> _cameraService;
};

} // namespace Velkaro::Kelm
