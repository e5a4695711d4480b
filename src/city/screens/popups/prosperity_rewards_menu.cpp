/*
 * Shows the rewards of a prosperity level and claims them when the player closes the menu. SetData
 * fills the menu and allows one claim; closing starts the claim and a time limit side by side.
 * Whichever ends first, the last flight or the limit, finishes the claim and lets the base menu
 * close. PostHide then runs the stored completion action once no more rewards can be claimed.
 */
#include "city/screens/popups/prosperity_rewards_menu.h"

#include "city/screens/hud/header_widget.h"
#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/game/city_settings.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Velkaro::Kelm {

ProsperityRewardsMenuModel::ProsperityRewardsMenuModel(const ProsperitySystem& prosperity, int reachedLevel)
    : level(reachedLevel), title(ToText(reachedLevel)) {
    const ProsperityLevelStaticModel* row = prosperity.GetProsperityLevel(level);
    // A level without a row keeps its title but gets no widgets.
    if (!row)
        return;
    const auto& looks = CitySettings::Get().resourcesSettings.resources;
    // Rewards and amounts are paired by index up to the shorter list: three rewards with two
    // amounts give two widgets.
    for (std::size_t i = 0; i < std::min(row->rewards.size(), row->rewardsAmount.size()); ++i)
        widgets.push_back({.icon = ValueOr(looks, ResourcesUtils::ToResource(row->rewards[i])).bigIcon,
                           .reward = row->rewards[i],
                           .amount = ToText(row->rewardsAmount[i])});
}

void ProsperityRewardWidget::Describe(Type<ProsperityRewardWidget>& type) {
    type.Field<&ProsperityRewardWidget::_tabResource>("tabResource");
    type.Field<&ProsperityRewardWidget::_tabGems>("tabGems");
    type.Field<&ProsperityRewardWidget::_tabInnovation>("tabInnovation");
    type.Field<&ProsperityRewardWidget::_tabInnovationFront>("tabInnovationFront");
    type.Field<&ProsperityRewardWidget::_sprite>("sprite");
    type.Field<&ProsperityRewardWidget::_amountLabel>("amountLabel");
}

Vec2 ProsperityRewardWidget::Position() const {
    return PositionOf(GetTransform());
}

void ProsperityRewardWidget::SetDataInternal(const ProsperityRewardWidgetModel& model) {
    _sprite->SetSprite(model.icon);
    _amountLabel->SetText(model.amount);

    const eResource resource = ResourcesUtils::ToResource(model.reward);
    // Gems and innovations have tabs of their own; every other resource shares the plain one.
    _tabResource->SetActive(resource != eResource::GEMS && resource != eResource::INNOVATION);
    _tabGems->SetActive(resource == eResource::GEMS);
    _tabInnovation->SetActive(resource == eResource::INNOVATION);
    _tabInnovationFront->SetActive(resource == eResource::INNOVATION);
}

void ProsperityRewardsMenu::Describe(Type<ProsperityRewardsMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Field<&ProsperityRewardsMenu::_titleLabel>("titleLabel");
    type.Field<&ProsperityRewardsMenu::_pool>("pool");
    type.Inject<&ProsperityRewardsMenu::_prosperityUseCases>();
    type.Inject<&ProsperityRewardsMenu::_prosperitySystem>();
    type.Inject<&ProsperityRewardsMenu::_uiSystem>();
}

void ProsperityRewardsMenu::InitializeInternal() {
    _pool->Initialize();
}

void ProsperityRewardsMenu::DisposeInternal() {
    _pool->Dispose();
}

void ProsperityRewardsMenu::SetData(int level, Action<> onComplete) {
    // Stored even while a claim is running. An empty action leaves the earlier one in place.
    if (onComplete)
        _onComplete = std::move(onComplete);
    // A running claim still needs `_model.level` for its time limit, so the new level is ignored
    // until it ends.
    if (_timeLimitRoutine.IsRunning())
        return;
    _model = ProsperityRewardsMenuModel(*_prosperitySystem, level);
    _pool->DespawnWidgets();
    _titleLabel->SetText(_model.title);
    _pool->SpawnWidgets(_model.widgets);
    _canClaim = true;
}

void ProsperityRewardsMenu::OnCloseButtonClicked() {
    // Clears the flag as it reads it, so further clicks do nothing until SetData sets it again.
    if (!std::exchange(_canClaim, false))
        return;
    std::vector<Vec2> origins;
    for (const ProsperityRewardWidget* widget : _pool->Widgets())
        origins.push_back(widget->Position());

    // The count and the limit are set before the claim starts, so that a flight's callback finds
    // both in place.
    _flightsLeft = static_cast<int>(_model.widgets.size());
    _timeLimitRoutine = StartRoutine(TimeLimit());
    // The callback carries the number of claims finished so far, which marks the claim that it
    // belongs to.
    _prosperityUseCases->ClaimProsperityLevelRewards(_model.level, origins,
                                                     {this, [this, claim = _claimsFinished] { OnFlightDone(claim); }});
}

void ProsperityRewardsMenu::OnFlightDone(int claim) {
    // A flight from a finished claim returns before the count is touched. With three rewards, the
    // third callback brings the count from 1 to 0 and goes on.
    if (claim != _claimsFinished || --_flightsLeft > 0)
        return;
    // Stopped first, so that the limit cannot finish the same claim again.
    _timeLimitRoutine.Stop();
    FinishClaim();
}

Routine ProsperityRewardsMenu::TimeLimit() {
    co_await Seconds(TIME_LIMIT_FLYING_RESOURCES);
    // When time runs out, the level is marked as claimed here, without waiting for the remaining
    // flights.
    _prosperitySystem->SetLevelRewardsAsClaimed(_model.level);
    FinishClaim();
}

void ProsperityRewardsMenu::FinishClaim() {
    // Raising the number makes callbacks of this claim that arrive late count as stale.
    ++_claimsFinished;
    // Calls the base version, as this class's own would return at once with `_canClaim` already
    // false.
    Menu::OnCloseButtonClicked();
}

void ProsperityRewardsMenu::PostHide() {
    UISystem& ui = *_uiSystem;
    if (!_prosperityUseCases->CanClaimProsperityRewards()) {
        // The member is emptied before the action runs, so the action runs once and may store a
        // new one.
        std::exchange(_onComplete, {})();
        ui.ShowMenu(*ui.innovationsMenu);
    }
    ui.header->RefreshResource(eResource::PROSPERITY);
}

} // namespace Velkaro::Kelm
