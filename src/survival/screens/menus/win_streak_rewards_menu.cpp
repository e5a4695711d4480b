/*
 * Plays the streak rewards as one timed sequence: a bag opens, a widget for each rewarded unit
 * comes out, and later each flies back and is consumed. ShowRewards builds the whole timeline up
 * front from offsets that depend on the number of units, inserting the short sequences that
 * ShowReward and ClaimReward return, then awaits it and destroys the widgets. The offsets rely on
 * the durations inside those two methods, so a change to one has to be carried over to the other.
 * PreShow leaves the bag and title inactive at scale zero, which is where the timeline starts.
 */
#include "survival/screens/menus/win_streak_rewards_menu.h"

#include "engine/animation/feedback_player.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/world/streak/streak_ports.h"
#include "survival/world/streak/streak_system.h"

#include <algorithm>

namespace Velkaro::Drovane {
namespace {

void PlayIfAny(const Ref<FeedbackPlayer>& feedback) {
    if (feedback)
        feedback->Play();
}

} // namespace

void WinStreakRewardWidget::Describe(Type<WinStreakRewardWidget>& type) {
    type.InjectOptional<&WinStreakRewardWidget::_consumablesUseCases>();
    type.Field<&WinStreakRewardWidget::_icon>("icon");
    type.Field<&WinStreakRewardWidget::_flash>("flash");
    type.Field<&WinStreakRewardWidget::_activatedFeedback>("activatedFeedback");
    type.Field<&WinStreakRewardWidget::_flyFeedback>("flyFeedback");
    type.Field<&WinStreakRewardWidget::_consumeFeedback>("consumeFeedback");
}

void WinStreakRewardWidget::SetData(eConsumable consumable) {
    // The type is stored before the picture is looked up, because ClaimReward later consumes
    // whatever ConsumableType holds, even when no icon was found.
    ConsumableType = consumable;
    const std::shared_ptr<Sprite> icon =
        _consumablesUseCases ? _consumablesUseCases->GetConsumableIcon(consumable) : nullptr;
    // Without a picture the authored one stays, rather than a blank square.
    if (!icon)
        return;
    if (_icon)
        _icon->SetSprite(icon);
    if (_flash)
        _flash->SetSprite(icon);
}

void WinStreakRewardWidget::PlayActivatedFeedback() {
    PlayIfAny(_activatedFeedback);
}

void WinStreakRewardWidget::PlayFlyFeedback() {
    PlayIfAny(_flyFeedback);
}

void WinStreakRewardWidget::PlayConsumeFeedback() {
    PlayIfAny(_consumeFeedback);
}

void WinStreakRewardsMenu::Describe(Type<WinStreakRewardsMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Field<&WinStreakRewardsMenu::_backpackImage>("backpackImage");
    type.Field<&WinStreakRewardsMenu::_titleLabel>("titleLabel");
    type.Field<&WinStreakRewardsMenu::_rewardSlots>("rewardSlots");
    type.Field<&WinStreakRewardsMenu::_rewardTemplate>("rewardTemplate");
    type.Field<&WinStreakRewardsMenu::_openBackpackFeedback>("openBackpackFeedback");
    type.Inject<&WinStreakRewardsMenu::_streakSystem>();
    type.InjectOptional<&WinStreakRewardsMenu::_consumablesUseCases>();
}

// Walks both lists in step up to the end of the shorter one, so an id without an amount is
// dropped. Ids {A, B} with amounts {2, 1} give {A, A, B}; a zero or negative amount adds nothing.
std::vector<eConsumable> WinStreakRewardsMenu::RewardUnits(const std::vector<eConsumable>& ids,
                                                           const std::vector<int>& amounts) {
    std::vector<eConsumable> units;
    for (std::size_t index = 0; index < std::min(ids.size(), amounts.size()); ++index)
        for (int unit = 0; unit < amounts[index]; ++unit)
            units.push_back(ids[index]);
    return units;
}

void WinStreakRewardsMenu::SetBackpackAndTitleActive(bool active) {
    if (_backpackImage)
        _backpackImage->Owner().SetActive(active);
    if (_titleLabel)
        _titleLabel->Owner().SetActive(active);
}

void WinStreakRewardsMenu::SetBackpackAndTitleScale(float scale) {
    if (_backpackImage)
        _backpackImage->GetTransform().SetLocalScale(Vec3(scale));
    if (_titleLabel)
        _titleLabel->GetTransform().SetLocalScale(Vec3(scale));
}

Vec3 WinStreakRewardsMenu::BackpackPosition() const {
    return _backpackImage ? _backpackImage->GetTransform().Position() : GetTransform().Position();
}

void WinStreakRewardsMenu::InitializeInternal() {
    SetBackpackAndTitleActive(false);
}

void WinStreakRewardsMenu::PreShow() {
    SetBackpackAndTitleActive(false);
    if (_backpackImage)
        _backpackImage->SetSprite(SelectBackpackSprite());
    SetBackpackAndTitleScale(0);
}

std::shared_ptr<Sprite> WinStreakRewardsMenu::SelectBackpackSprite() const {
    const auto settings = StreakSettings::GetSettings();
    return settings ? settings->GetTierSprite(_streakSystem->GetCurrentTier()) : nullptr;
}

// The new widget starts at the bag with scale zero, so it stays unseen until its part of the
// timeline runs. It is activated explicitly, so the template itself may be inactive.
WinStreakRewardWidget& WinStreakRewardsMenu::SpawnReward(eConsumable consumable, Transform& parent) {
    WinStreakRewardWidget& widget = Instantiate(*_rewardTemplate, &parent.Owner());
    widget.Owner().SetActive(true);
    widget.SetData(consumable);
    widget.GetTransform().SetPosition(BackpackPosition());
    widget.GetTransform().SetLocalScale(Vec3(0));
    return widget;
}

void WinStreakRewardsMenu::DespawnReward(WinStreakRewardWidget& widget) {
    Destroy(Ref(&widget.Owner()));
}

// Lasts 0.7 seconds: move and growth together for 0.2, a pause of 0.5, then the activated
// feedback. The starting callback reads the bag's position again when it plays, not when the
// sequence is built.
Sequence WinStreakRewardsMenu::ShowReward(WinStreakRewardWidget& widget, Transform& slot) {
    Transform& transform = widget.GetTransform();
    return Tweens::NewSequence()
        .AppendCallback({&widget,
                         [this, &transform] {
                             transform.SetPosition(BackpackPosition());
                             transform.SetLocalScale(Vec3(0));
                         }})
        .Append(Tweens::Move(transform, slot.Position(), REVEAL_STEP).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(transform, 1, REVEAL_STEP).SetEase(Ease::OutBack))
        .AppendInterval(0.5f)
        .AppendCallback({&widget, [&widget] { widget.PlayActivatedFeedback(); }});
}

// The target position is read while the sequence is being built, whereas the consumable is used
// only when the flight has ended. Each widget stands for one unit, so two of a kind lead to two
// UseConsumable calls.
Sequence WinStreakRewardsMenu::ClaimReward(WinStreakRewardWidget& widget) {
    Transform& transform = widget.GetTransform();
    return Tweens::NewSequence()
        .AppendCallback({&widget, [&widget] { widget.PlayFlyFeedback(); }})
        .Append(Tweens::Move(transform, BackpackPosition(), REVEAL_STEP).SetEase(Ease::InBack))
        .Join(Tweens::Scale(transform, 0, REVEAL_STEP).SetEase(Ease::InBack))
        .AppendCallback({&widget, [this, &widget] {
                             widget.PlayConsumeFeedback();
                             if (_consumablesUseCases)
                                 _consumablesUseCases->UseConsumable(widget.ConsumableType);
                         }});
}

Routine WinStreakRewardsMenu::ShowRewards() {
    if (_backpackImage)
        _backpackImage->SetSprite(SelectBackpackSprite());
    const StreakTierData tier = _streakSystem->GetCurrentRewards();
    if (tier.rewardsAmounts.empty())
        co_return;
    const std::vector<eConsumable> units = RewardUnits(tier.rewardsIds, tier.rewardsAmounts);
    SetBackpackAndTitleScale(0);
    const float n = static_cast<float>(units.size());
    Sequence sequence = Tweens::NewSequence();
    sequence.InsertCallback(0, {this, [this] { SetBackpackAndTitleActive(true); }});
    if (_backpackImage)
        sequence.Insert(0, Tweens::Scale(_backpackImage->GetTransform(), 1, 0.2f).SetEase(Ease::OutBack));
    if (_titleLabel)
        sequence.Insert(0.1f, Tweens::Scale(_titleLabel->GetTransform(), 1, 0.2f).SetEase(Ease::OutBack));
    sequence.InsertCallback(REVEAL_START, {this, [this] { PlayIfAny(_openBackpackFeedback); }});

    std::vector<Ref<WinStreakRewardWidget>> spawned;
    // 1.5 equals REVEAL_START plus one REVEAL_STEP plus the 0.5 pause in ShowReward, so revealsEnd
    // is when the last reward plays its activated feedback. With 3 units the reveals start at 1.0,
    // 1.2 and 1.4, revealsEnd is 2.1 and bagHidden 2.8; the claims start at 3.05, 3.3 and 3.55,
    // and the last one lands at 3.75.
    const float revealsEnd = 1.5f + REVEAL_STEP * n;
    const float bagHidden = revealsEnd + 0.7f;
    if (!_rewardSlots.empty())
        for (std::size_t k = 0; k < units.size(); ++k) {
            // Slots are reused in turn when there are more units than slots: with 4 slots, unit
            // index 5 goes to slot 1. The emptiness test above keeps the modulo from dividing by
            // zero.
            Transform& slot = *_rewardSlots[k % _rewardSlots.size()];
            WinStreakRewardWidget& widget = SpawnReward(units[k], slot);
            spawned.emplace_back(&widget);
            const float step = static_cast<float>(k + 1);
            sequence.Insert(REVEAL_START + REVEAL_STEP * step, ShowReward(widget, slot));
            sequence.Insert(bagHidden + CLAIM_STEP * step, ClaimReward(widget));
        }
    if (_backpackImage)
        sequence.Insert(revealsEnd + 0.5f,
                        Tweens::Scale(_backpackImage->GetTransform(), 0, 0.2f).SetEase(Ease::InBack));
    if (_titleLabel)
        sequence.Insert(revealsEnd + 0.5f, Tweens::Scale(_titleLabel->GetTransform(), 0, 0.2f).SetEase(Ease::InBack));
    // Falls just as the shrinking ends, since that starts at revealsEnd + 0.5 and takes 0.2.
    sequence.InsertCallback(bagHidden, {this, [this] { SetBackpackAndTitleActive(false); }});
    // The sequence ends at the later of the bag's exit with its pause, and the last claim.
    sequence.InsertCallback(std::max(revealsEnd + 1.2f, bagHidden + CLAIM_STEP * n + REVEAL_STEP), {this, [] {}});
    co_await sequence;
    // The widgets are kept until the whole sequence is over, because its tweens and callbacks
    // refer to them. An empty reference is skipped.
    for (const Ref<WinStreakRewardWidget>& widget : spawned)
        if (widget)
            DespawnReward(*widget);
}

} // namespace Velkaro::Drovane
