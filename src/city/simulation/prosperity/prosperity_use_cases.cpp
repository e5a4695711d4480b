/*
 * Offers and pays the rewards for prosperity levels, and reacts when the city gains a level. A
 * level-up reaches the emitter, which asks the use cases to open the rewards menu and then reports
 * to analytics. Paying is a separate step. The two share the last claimed level, kept in the
 * prosperity system: the offer reads it and the payment moves it on.
 */
#include "city/simulation/prosperity/prosperity_use_cases.h"

#include "city/screens/kit/ui_system.h"
#include "city/screens/popups/prosperity_rewards_menu.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/analytics/ga_analytics_use_cases.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "engine/reflect/type.h"
#include "presentation/tutorials/tutorials_system.h"

namespace Velkaro::Kelm {

void ProsperityUseCases::Describe(Type<ProsperityUseCases>& type) {
    type.Inject<&ProsperityUseCases::_tutorialsSystem>();
    type.Inject<&ProsperityUseCases::_prosperitySystem>();
    type.Inject<&ProsperityUseCases::_uiSystem>();
    type.Inject<&ProsperityUseCases::_flyingRewardsService>();
}

// With level 2 claimed and the city at level 4 this holds, and it still holds after 3 is claimed.
// It turns false once 4 is claimed.
bool ProsperityUseCases::CanClaimProsperityRewards() const {
    const ProsperitySystem& prosperity = *_prosperitySystem;
    return prosperity.LastClaimedRewardLevel() < prosperity.Level();
}

bool ProsperityUseCases::TryShowProsperityRewardsMenu(Action<> onComplete) {
    if (_tutorialsSystem->IsAnyTutorialRunning() || !CanClaimProsperityRewards()) {
        onComplete();
        return false;
    }
    UISystem& ui = *_uiSystem;
    // The offer is for the level after the last claimed one, not the current level, so a city that
    // rose by several levels gets them in turn. The menu receives its data before it is shown, and
    // from here on it holds the callback.
    ui.prosperityRewardsMenu->SetData(_prosperitySystem->LastClaimedRewardLevel() + 1, std::move(onComplete));
    ui.ShowMenu(*ui.prosperityRewardsMenu);
    return true;
}

void ProsperityUseCases::ClaimProsperityLevelRewards(int level, const std::vector<Vec2>& origins, Action<> onComplete) {
    ProsperitySystem& prosperity = *_prosperitySystem;
    // Before the payments, whose observers may ask what is still due.
    prosperity.SetLevelRewardsAsClaimed(level);

    // A level without a row has been marked as claimed all the same, so it is not offered again.
    const ProsperityLevelStaticModel* row = prosperity.GetProsperityLevel(level);
    if (!row)
        return;
    // The shorter list sets the count: three names with two amounts send two rewards. Each carries
    // its own `onComplete`, so two rewards call it twice.
    for (std::size_t i = 0; i < std::min(row->rewards.size(), row->rewardsAmount.size()); ++i)
        _flyingRewardsService->SendRewardFlyingFromUI(ResourcesUtils::ToResource(row->rewards[i]),
                                                      row->rewardsAmount[i], i < origins.size() ? origins[i] : Vec2(0),
                                                      onComplete);
}

void ProsperityEventsEmitter::Describe(Type<ProsperityEventsEmitter>& type) {
    type.Inject<&ProsperityEventsEmitter::_gameSystem>();
    type.Inject<&ProsperityEventsEmitter::_prosperityUseCases>();
    type.Inject<&ProsperityEventsEmitter::_gaAnalyticsUseCases>();
}

void ProsperityEventsEmitter::OnProsperityLeveledUp(int currentLevel) {
    // During start-up a task offers the rewards. Opened from here, by the welcome-back menu's payment, their menu would
    // be closed in that one's place, and the time away could be claimed again.
    if (!_gameSystem->IsPaused())
        _prosperityUseCases->TryShowProsperityRewardsMenu();
    // Sent whether or not the menu opened. Reaching level 4 reports 3 as completed and 4 as
    // started.
    _gaAnalyticsUseCases->SendAnalytics_ProsperityCompleted(currentLevel - 1);
    _gaAnalyticsUseCases->SendAnalytics_ProsperityStart(currentLevel);
}

} // namespace Velkaro::Kelm
