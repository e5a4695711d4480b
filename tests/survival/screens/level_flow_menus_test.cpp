/*
 * Checks the services behind the level-end menus: statistics, retry and exit, the paid continue,
 * giving up, and the expansion of win streak rewards. Fakes bound into the container write their
 * calls to one shared journal, so a test can compare the order of calls across different services.
 * The services under test are made by the container and act on those fakes and on the loaded UI
 * system. Work that spans frames needs Settle before its results are read, and tests with two
 * phases clear the journal between them.
 */
#include "engine/core/log.h"
#include "modules/globals/globals.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/level_end_menus.h"
#include "survival/screens/menus/second_oportunity_menu.h"
#include "survival/screens/menus/win_streak_rewards_menu.h"
#include "survival/screens/widgets/task_stat_widgets.h"
#include "survival/types.h"
#include "survival/world/goals/goals.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/economy/support/economy_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;

struct Goals : FakeGoals {
    using FakeGoals::FakeGoals;
    // Remaining time is a plain field, so a test picks the time spent by setting this against the
    // group's TimeLimit.
    float RemainingTime() const override { return remaining; }
    void AddGoalsTime(float seconds) override { journal.push_back(fmt::format("goals.AddGoalsTime {}", seconds)); }
    void ResumeGoalsTimer() override { journal.push_back("goals.ResumeGoalsTimer"); }
    float remaining = 0;
};

struct MoneyCache : FakeMoneyCache {
    using FakeMoneyCache::FakeMoneyCache;
    int Cache() const override { return cache; }
    int cache = 0;
};

struct Levels : FakeLevels {
    using FakeLevels::FakeLevels;
    // An ordinary function, not a coroutine, so the entry is written when it is called and not
    // when the returned routine is advanced. The same holds for UnloadLevel.
    Routine LoadLevel() override {
        journal.push_back("levels.LoadLevel");
        return Nothing();
    }
    Routine UnloadLevel() override {
        journal.push_back("levels.UnloadLevel");
        return Nothing();
    }
    void ContinueLevel() override { journal.push_back("levels.ContinueLevel"); }
};

// Only continuing and exiting on failure are journalled. The other events leave no entry, so they
// do not disturb the exact journal comparisons.
struct LevelEvents : Object, ILevelEventsEmitter {
    explicit LevelEvents(Journal& journal) : journal(journal) {}
    void OnBeforeLoadingLevelScene(const std::string&) override {}
    void OnAfterLoadingLevelScene(const std::string&) override {}
    void OnBeforeUnloadinglevelScene(const std::string&) override {}
    void OnAfterUnloadinglevelScene(const std::string&) override {}
    void OnLevelCompleted() override {}
    void OnLevelFailed(bool) override {}
    void OnLevelContinued() override { journal.push_back("levelEvents.OnLevelContinued"); }
    void OnLevelExitOnFailure() override { journal.push_back("levelEvents.OnLevelExitOnFailure"); }
    Journal& journal;
};

// Everything counts as unlocked and nothing is held or affordable here. Only queueing and using a
// consumable reach the journal.
struct Consumables : Object, IConsumablesUseCases {
    explicit Consumables(Journal& journal) : journal(journal) {}
    int GetConsumableAmount(eConsumable) const override { return 0; }
    bool CanSpendConsumable(eConsumable) const override { return false; }
    bool IsUnlocked(eConsumable) const override { return true; }
    int GetUnlockLevel(eConsumable) const override { return 0; }
    int GetConsumableBuyCost(eConsumable) const override { return 0; }
    std::shared_ptr<Sprite> GetConsumableIcon(eConsumable) const override { return nullptr; }
    void AddToStartConsumables(eConsumable consumable) override {
        journal.push_back(fmt::format("consumables.AddToStartConsumables {}", EnumName(consumable)));
    }
    void UseConsumable(eConsumable consumable) override {
        journal.push_back(fmt::format("consumables.UseConsumable {}", EnumName(consumable)));
    }
    void TrySpendConsumable(eConsumable) override {}
    bool IsConsumableActive(eConsumable) const override { return false; }
    float GetConsumableActiveProgress(eConsumable) const override { return 0; }
    float GetRemainingActiveTime(eConsumable) const override { return 0; }
    void SpawnMultipleConsumables(const std::vector<eConsumable>&, Vec3) override {}
    Journal& journal;
};

/// Pays at once, or refuses when told to.
struct Payments : Object, IDrovaneResourcesUseCases {
    explicit Payments(Journal& journal) : journal(journal) {}
    bool HasEnough(eResource, double cost) const override { return money >= cost; }
    // The attempt is journalled before its outcome is known, so a refused payment leaves the same
    // entry as an accepted one. The callback runs before this returns, and money drops only when
    // the payment is accepted.
    void Spend(eResource resource, double cost, std::function<void(bool)> onComplete) override {
        journal.push_back(fmt::format("resources.Spend {} {}", EnumName(resource), cost));
        if (accepts)
            money -= cost;
        onComplete(accepts);
    }
    void SendConsumableViewsFlyingInWorldSpace(eResource, double, Vec3, Vec3, std::function<void()>,
                                               std::function<void()>) override {}
    Journal& journal;
    double money = 100;
    bool accepts = true;
};

struct Push : Object, ISpecialCharacterUseCases {
    explicit Push(Journal& journal) : journal(journal) {}
    void PushCharactersAwayFromPlayer() override { journal.push_back("special.PushCharactersAwayFromPlayer"); }
    Journal& journal;
};

struct Globals : Object, Prototype::IGlobalsSystem {
    std::string GetString(std::string_view) const override { return {}; }
    // Other ids read as 0, so the 30 seconds seen in the continue test can only come from this
    // key.
    int GetInt(std::string_view id) const override { return id == "REVIVE_ADDED_TIME" ? 30 : 0; }
    float GetFloat(std::string_view) const override { return 0; }
    std::optional<std::vector<std::string>> GetStringArray(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
};

class LevelFlowMenusTest : public testing::Test {
protected:
    // The fakes are bound before the scene loads, and the group pointer is set after it, because
    // it points at an object of that scene. Only chronometer is set up as a resource, which the
    // missing resource test depends on.
    LevelFlowMenusTest() {
        Container& container = engine.GetContainer();
        Testing::TestEconomy::Install(container, R"([{"resource": "chronometer"}])");
        container.Resolve<Prototype::IResourcesSystem>().Initialize();
        // A fractional balance, so that a card showing whole units can be told from one showing
        // the raw amount.
        container.Resolve<Prototype::IResourcesSystem>().Find("chronometer")->Set(2.7);
        container.BindInstance(goals).As<IGoalsService>();
        container.BindInstance(cache).As<IMoneyCacheSystem>();
        container.BindInstance(levels).As<ILevelsSystem>();
        container.BindInstance(levelEvents).As<ILevelEventsEmitter>();
        container.BindInstance(consumables).As<IConsumablesUseCases>();
        container.BindInstance(payments).As<IDrovaneResourcesUseCases>();
        container.BindInstance(std::make_shared<Push>(journal)).As<ISpecialCharacterUseCases>();
        container.BindInstance(std::make_shared<Globals>()).As<Prototype::IGlobalsSystem>();
        container.BindInstance(std::make_shared<FakeMusic>(journal)).As<Core::IMusicService>();
        container.BindInstance(analytics).As<Core::IAnalyticsProvider>();
        // All three menu slots hold the same simple popup type. The tests look at which menu is
        // visible or on the stack, not at what the menus contain.
        engine.LoadScene(R"(
- name: Goals
  GoalsGroup: {}
- name: UI
  RectTransform: {}
  Canvas: {}
  DrovaneUISystem: {secondOportunityMenu: Offer, levelFailedMenu: Failed, waitForServerPopupMenu: Wait}
  DrovaneUIInstaller: {uiSystem: .}
  children:
    - {name: Offer, template: ui/game/popup_menu, WaitForServerPopupMenu: {closeButton: Panel/CloseButton}}
    - {name: Failed, template: ui/game/popup_menu, WaitForServerPopupMenu: {closeButton: Panel/CloseButton}}
    - {name: Wait, template: ui/game/popup_menu, WaitForServerPopupMenu: {closeButton: Panel/CloseButton}}
)");
        goals->group = &engine.Find<GoalsGroup>("Goals");
        screens = DrovaneUISystem::Instance();
        screens->Initialize();
    }

    template <class T>
    std::shared_ptr<T> Make() {
        return engine.GetContainer().Create<T>();
    }
    // Advances the engine so that started routines and menu transitions can progress. Tests pass
    // their own duration where the moment of a change matters.
    void Settle(double seconds = 0.5) { engine.Run(seconds); }

    // Declared first because the fakes keep references to it: it is built before them and
    // destroyed after them and the engine.
    Journal journal;
    Testing::ModulesEngine engine{RegisterSurvivalTypes};
    std::shared_ptr<Goals> goals = std::make_shared<Goals>(journal);
    std::shared_ptr<MoneyCache> cache = std::make_shared<MoneyCache>(journal);
    std::shared_ptr<Levels> levels = std::make_shared<Levels>(journal);
    std::shared_ptr<LevelEvents> levelEvents = std::make_shared<LevelEvents>(journal);
    std::shared_ptr<Consumables> consumables = std::make_shared<Consumables>(journal);
    std::shared_ptr<Payments> payments = std::make_shared<Payments>(journal);
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    Ref<DrovaneUISystem> screens;
};

TEST_F(LevelFlowMenusTest, TheStatisticsListOnlyWhatIsAboveZeroAndTheTimeSpentNotTheTimeLeft) {
    struct Case {
        int kills, gold;
        float remaining;
        std::vector<std::string> amounts;
    };
    // Time spent is the limit minus the time left: 180 - 84.3 = 95.7 seconds, shown as 1m 35s with
    // the fraction dropped, and 180 - 170 gives 10s. With 180 left the time spent is zero and its
    // row disappears, just like zero kills or zero gold. The rows come in the order kills, gold,
    // time.
    for (const Case& c : {Case{0, 0, 180, {}}, Case{0, 0, 84.3f, {"1m 35s"}}, Case{3, 25, 170, {"3", "25", "10s"}},
                          Case{0, 7, 180, {"7"}}}) {
        goals->group->TimeLimit = 180;
        goals->group->EnemiesKilled = c.kills;
        cache->cache = c.gold;
        goals->remaining = c.remaining;
        std::vector<std::string> amounts;
        for (const auto& model : Make<TaskStatsUIService>()->GetTaskStatModels()) {
            amounts.push_back(model->StatAmount());
            EXPECT_FALSE(model->StatText().empty());
        }
        EXPECT_EQ(amounts, c.amounts) << c.kills << " " << c.gold << " " << c.remaining;
    }
}

TEST_F(LevelFlowMenusTest, ARetryCostsWhatLeavingCostsThenLoadsAgainWithTheChosenConsumablesQueued) {
    const auto failed = Make<LevelFailedMenuUIService>();
    // The first flag stands for ADDITIONAL_TIME. The second is off, so no other consumable may
    // appear in the journal.
    failed->SpawnConsumables(true, false);
    Engine::StartRoutine(*failed, failed->RetryLevel());
    Settle();
    // The exact order matters: the failed level is reported as left and unloaded before the new
    // load begins. The exit below makes the same two calls and stops there.
    EXPECT_THAT(journal, ElementsAre("consumables.AddToStartConsumables ADDITIONAL_TIME",
                                     "levelEvents.OnLevelExitOnFailure", "levels.UnloadLevel", "levels.LoadLevel"));

    journal.clear();
    failed->SpawnConsumables(false, false);
    Engine::StartRoutine(*failed, failed->ExitLevel());
    Settle();
    EXPECT_THAT(journal, ElementsAre("levelEvents.OnLevelExitOnFailure", "levels.UnloadLevel"));
}

TEST_F(LevelFlowMenusTest, AConsumableCardShowsTheWholeUnitsHeldAndAMissingResourceIsReported) {
    const auto failed = Make<LevelFailedMenuUIService>();
    const auto held = failed->GetConsumableInfoWidgetModel(eConsumable::ADDITIONAL_TIME, true);
    ASSERT_TRUE(held);
    // The balance of 2.7 is cut down to 2, not rounded to 3.
    EXPECT_EQ(held->amount, 2);
    EXPECT_TRUE(held->selected);
    // A resource that cannot be found gives an empty model and a log entry, so callers have to
    // test the result before using it.
    EXPECT_FALSE(failed->GetConsumableInfoWidgetModel(eConsumable::XP_REWARD, false));
    EXPECT_TRUE(engine.log.Contains("Unable to find controller for resource military_medal for consumable XP_REWARD"));
}

TEST_F(LevelFlowMenusTest, APaidContinueBringsThePlayerBackOnceAndARefusedOneEndsInTheFailedMenu) {
    const auto offer = Make<SecondOportunityMenuUIService>();
    // The cost of 10 fits the starting money of 100, so the first continue below can be paid for.
    EXPECT_EQ(offer->GetContinueCost(), 10);
    EXPECT_EQ(offer->GetReviveAddedTime(), 30);
    screens->ShowMenu(eSurvivalMenu::SecondOportunity);
    Settle();
    offer->OnContinuePlaying();
    Settle();
    // Payment comes first, and nothing that revives the player may precede it. Characters are
    // pushed away and time is added before the timer and the level resume, and the continue event
    // is raised last.
    EXPECT_THAT(journal,
                ElementsAre("resources.Spend money 10", "special.PushCharactersAwayFromPlayer", "goals.AddGoalsTime 30",
                            "goals.ResumeGoalsTimer", "levels.ContinueLevel", "levelEvents.OnLevelContinued"));
    EXPECT_THAT(analytics->events, ElementsAre("RETRY_PURCHASED Progress Level 0001"));
    EXPECT_FALSE(screens->IsMenuVisible(eSurvivalMenu::SecondOportunity));

    journal.clear();
    // 90 is left after the first payment, still more than the cost of 10. The failure below thus
    // comes from the refusal, not from a lack of money.
    payments->accepts = false;
    screens->ShowMenu(eSurvivalMenu::SecondOportunity);
    Settle();
    offer->OnContinuePlaying();
    Settle();
    EXPECT_THAT(journal, ElementsAre("resources.Spend money 10"));
    EXPECT_EQ(screens->MenuStackList(), "Failed");
    // The count is unchanged from the paid continue, so a refused payment sends no purchase event.
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(LevelFlowMenusTest, WithoutTheMoneyTheOfferIsLockedAndAPressSpendsNothing) {
    // One below the cost of 10. The press has to be stopped before Spend is called, because Spend
    // would journal even a refused attempt.
    payments->money = 9;
    const auto offer = Make<SecondOportunityMenuUIService>();
    EXPECT_FALSE(offer->CanContinuePlaying());
    offer->OnContinuePlaying();
    Settle();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LevelFlowMenusTest, GivingUpShowsTheFailedMenuALittleAfterTheOfferHasGone) {
    screens->ShowMenu(eSurvivalMenu::SecondOportunity);
    Settle();
    const auto offer = Make<SecondOportunityMenuUIService>();
    offer->OnAcceptYouWillLose();
    Settle(0.6);
    // After 0.6 seconds the offer has left the stack and nothing has replaced it. The failed menu
    // must arrive within the following second, so the gap between the two menus is part of the
    // expected behaviour.
    EXPECT_EQ(screens->MenuStackList(), "");
    Settle(1);
    EXPECT_EQ(screens->MenuStackList(), "Failed");
}

TEST(WinStreakRewardUnits, EachIdAsOftenAsItsAmountInOrderSkippingNone) {
    using enum eConsumable;
    // Ids and amounts are matched by position: {2, 1} gives two units of the first id, then one of
    // the second. An amount of 0 drops its id without shifting the later ones, and an id with no
    // amount at all yields nothing.
    EXPECT_THAT(WinStreakRewardsMenu::RewardUnits({ADDITIONAL_TIME, XP_REWARD}, {2, 1}),
                ElementsAre(ADDITIONAL_TIME, ADDITIONAL_TIME, XP_REWARD));
    EXPECT_THAT(WinStreakRewardsMenu::RewardUnits({ADDITIONAL_TIME, SPEED_UP, XP_REWARD}, {1, 0, 1}),
                ElementsAre(ADDITIONAL_TIME, XP_REWARD));
    EXPECT_TRUE(WinStreakRewardsMenu::RewardUnits({ADDITIONAL_TIME}, {}).empty());
}

} // namespace
} // namespace Velkaro::Drovane
