#pragma once

#include "engine/animation/fwd.h"
#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/fwd.h"
#include "modules/menus/menu.h"
#include "survival/economy/consumables/consumable_type.h"

#include <vector>

namespace Velkaro::Drovane {

class IConsumablesUseCases;
class IStreakSystem;

/// One reward of the streak's bag: the consumable's picture, and what plays as it shows, flies and is used.
class WinStreakRewardWidget : public Component {
public:
    static void Describe(Type<WinStreakRewardWidget>& type);

    void SetData(eConsumable consumable);
    void PlayActivatedFeedback();
    void PlayFlyFeedback();
    void PlayConsumeFeedback();

    eConsumable ConsumableType = eConsumable::ADDITIONAL_TIME;

private:
    Injected<IConsumablesUseCases> _consumablesUseCases;
    Ref<Image> _icon;
    Ref<Image> _flash;
    Ref<FeedbackPlayer> _activatedFeedback;
    Ref<FeedbackPlayer> _flyFeedback;
    Ref<FeedbackPlayer> _consumeFeedback;
};

/// At the start of a level, the rewards of the streak's tier come out of a bag with the tier's look one by one, and go
/// back into it one by one, each used as it arrives. Its sequence follows the game's time, which runs at 1 then.
class WinStreakRewardsMenu : public Prototype::Menu {
public:
    static void Describe(Type<WinStreakRewardsMenu>& type);

    static constexpr float REVEAL_START = 0.8f;
    static constexpr float REVEAL_STEP = 0.2f;
    static constexpr float CLAIM_STEP = 0.25f;

    /// Done once every reward has been used; at once for a tier without rewards. The menu stays shown.
    Routine ShowRewards();
    std::shared_ptr<Sprite> SelectBackpackSprite() const;
    WinStreakRewardWidget& SpawnReward(eConsumable consumable, Transform& parent);
    void DespawnReward(WinStreakRewardWidget& widget);
    Sequence ShowReward(WinStreakRewardWidget& widget, Transform& slot);
    Sequence ClaimReward(WinStreakRewardWidget& widget);

    /// The units in order: each id as often as its amount says, ids of no amount left out.
    static std::vector<eConsumable> RewardUnits(const std::vector<eConsumable>& ids, const std::vector<int>& amounts);

private:
    void InitializeInternal() override;
    void PreShow() override;
    void SetBackpackAndTitleActive(bool active);
    void SetBackpackAndTitleScale(float scale);
    Vec3 BackpackPosition() const;

    Ref<Image> _backpackImage;
    Ref<Label> _titleLabel;
    std::vector<Ref<Transform>> _rewardSlots;
    Ref<WinStreakRewardWidget> _rewardTemplate;
    Ref<FeedbackPlayer> _openBackpackFeedback;
    Injected<IStreakSystem> _streakSystem;
    Injected<IConsumablesUseCases> _consumablesUseCases;
};

} // namespace Velkaro::Drovane
