/*
 * Checks how the main menu chooses starting consumables and what pressing play leads to. The
 * fixture loads a menu with two consumable buttons, shows it and runs a second of engine time
 * before each test. Clicks are emitted directly on the buttons, and the fakes record queued
 * consumables and level loads in a shared journal. Resource balances, locks and lives decide
 * whether a choice is accepted, whether the play tab is needed and whether a level starts.
 */
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/screens/menus/drovane_main_menu.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/widgets/chapter_widgets.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;

struct StartConsumables : Object, IConsumablesUseCases {
    explicit StartConsumables(Journal& journal) : journal(journal) {}

    int GetConsumableAmount(eConsumable) const override { return 0; }
    bool CanSpendConsumable(eConsumable) const override { return false; }
    // Unlocked unless listed in locked, so a test changes the state by assigning that set. The
    // menu is then told to Refresh before its buttons are checked.
    bool IsUnlocked(eConsumable consumable) const override { return !locked.contains(consumable); }
    int GetUnlockLevel(eConsumable) const override { return 0; }
    int GetConsumableBuyCost(eConsumable) const override { return 0; }
    std::shared_ptr<Engine::Sprite> GetConsumableIcon(eConsumable) const override { return nullptr; }
    void AddToStartConsumables(eConsumable consumable) override {
        journal.push_back("queue " + std::string(EnumName(consumable)));
    }
    void UseConsumable(eConsumable) override {}
    void TrySpendConsumable(eConsumable) override {}
    bool IsConsumableActive(eConsumable) const override { return false; }
    float GetConsumableActiveProgress(eConsumable) const override { return 0; }
    float GetRemainingActiveTime(eConsumable) const override { return 0; }
    void SpawnMultipleConsumables(const std::vector<eConsumable>&, Vec3) override {}

    Journal& journal;
    std::set<eConsumable> locked;
};

struct LoadingLevels : FakeLevels {
    using FakeLevels::FakeLevels;

    // Records the request at the moment of the call; the routine it returns has nothing further to
    // do.
    Routine LoadLevel() override {
        journal.push_back("levels.LoadLevel");
        return Nothing();
    }
};

class MainMenuTest : public testing::Test {
protected:
    MainMenuTest() {
        Container& container = engine.GetContainer();
        // The balances differ on purpose: no chronometer makes the Time button unavailable at
        // first, while two medals let Medal be chosen.
        Testing::TestEconomy::Install(
            container, R"([{"resource": "chronometer", "initial": 0}, {"resource": "military_medal", "initial": 2}])");
        container.Resolve<Prototype::IResourcesSystem>().Initialize();
        container.BindInstance(consumables).As<IConsumablesUseCases>();
        container.BindInstance(std::make_shared<LoadingLevels>(journal)).As<ILevelsSystem>();
        container.BindInstance(lives).As<ILivesSystem>();
        // The widget and button lists use the same order, Time then Medal. These are the menu's
        // consumables 1 and 2, which map to ADDITIONAL_TIME and XP_REWARD.
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  Canvas: {}
  DrovaneUISystem: {mainMenu: Main}
  DrovaneUIInstaller: {uiSystem: .}
  children:
    - name: Main
      RectTransform: {}
      Canvas: {}
      CanvasGroup: {}
      FadeUIAnimation: {content: .}
      DrovaneMainMenu:
        {openPlayTabButton: Open, playTab: Tab, playButton: Tab/Play, powerUpsArea: Tab/PowerUps,
         consumableInfoWidgets: [Tab/PowerUps/Time, Tab/PowerUps/Medal],
         consumableInfoButtons: [Tab/PowerUps/Time, Tab/PowerUps/Medal], livesTab: Lives}
      children:
        - {name: Open, template: ui/game/button}
        - {name: Lives, RectTransform: {}}
        - name: Tab
          RectTransform: {}
          children:
            - {name: Play, template: ui/game/button}
            - name: PowerUps
              RectTransform: {}
              children:
                - {name: Time, template: ui/game/button, ConsumableInfoWidget: {}}
                - {name: Medal, template: ui/game/button, ConsumableInfoWidget: {}}
)");
        ui = DrovaneUISystem::Instance().Get();
        ui->Initialize();
        // Whoever opens the main menu can wait for its show.
        ui->ShowMainMenu().OnComplete({Unowned, [this] { mainMenuShown = menu && menu->IsVisible(); }});
        // The callback above reads this pointer when the show completes. It is set before the
        // engine runs, so a show that finishes during the next second finds it filled. Had the
        // show completed inside the call, menu would still be null and mainMenuShown would stay
        // false.
        menu = &engine.Find<DrovaneMainMenu>("Main");
        engine.Run(1);
    }

    Prototype::BasicButton& Button(std::string_view name) { return engine.Find<Prototype::BasicButton>(name); }

    // Declared ahead of the fakes and the engine, since the fakes hold references to it for as
    // long as they live.
    Journal journal;
    std::shared_ptr<StartConsumables> consumables = std::make_shared<StartConsumables>(journal);
    std::shared_ptr<FakeLives> lives = std::make_shared<FakeLives>(journal);
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    DrovaneUISystem* ui = nullptr;
    DrovaneMainMenu* menu = nullptr;
    bool mainMenuShown = false;
};

TEST_F(MainMenuTest, OnlyAHeldConsumableIsChosenAndPlayQueuesTheChosenInOrder) {
    EXPECT_TRUE(mainMenuShown);
    EXPECT_FALSE(Button("Time").Interactable());
    EXPECT_TRUE(Button("Medal").Interactable());
    // Emitting the event goes straight to the listeners even though the button is not
    // interactable. The menu's own handler therefore has to refuse a consumable that is not held.
    Button("Time").onClick.Emit();
    Button("Medal").onClick.Emit();
    EXPECT_FALSE(menu->IsConsumable1Selected());
    EXPECT_TRUE(menu->IsConsumable2Selected());
    EXPECT_TRUE(engine.Find<ConsumableInfoWidget>("Medal").Model().selected);
    // A second click on a chosen consumable takes the choice back, so Medal has to be clicked
    // again further down.
    Button("Medal").onClick.Emit();
    EXPECT_FALSE(menu->IsConsumable2Selected());

    // One unit is enough to make Time selectable; the handler sees the new balance on the next
    // click without a Refresh.
    engine.Resolve<Prototype::IResourcesSystem>().Find("chronometer")->Add(1);
    Button("Time").onClick.Emit();
    Button("Medal").onClick.Emit();
    Button("Play").onClick.Emit();
    engine.Run(0.1);
    // A superset check leaves room for journal entries from other fakes. The order is checked
    // separately below, by requiring XP_REWARD directly after ADDITIONAL_TIME.
    EXPECT_THAT(journal, testing::IsSupersetOf({"queue ADDITIONAL_TIME", "queue XP_REWARD", "levels.LoadLevel"}));
    const auto queued = std::ranges::find(journal, "queue ADDITIONAL_TIME");
    EXPECT_EQ(*std::next(queued), "queue XP_REWARD");
}

TEST_F(MainMenuTest, LockedConsumablesHideTheirButtonsAndWithBothLockedPlayStartsAtOnce) {
    consumables->locked = {eConsumable::ADDITIONAL_TIME};
    menu->Refresh();
    EXPECT_FALSE(engine.Find("Time").IsActiveSelf());
    // One consumable is still unlocked, so the surrounding area stays and only the locked button
    // goes.
    EXPECT_TRUE(engine.Find("PowerUps").IsActiveSelf());

    consumables->locked = {eConsumable::ADDITIONAL_TIME, eConsumable::XP_REWARD};
    menu->Refresh();
    EXPECT_FALSE(engine.Find("PowerUps").IsActiveSelf());
    menu->OnShowPlayTabClicked();
    engine.Run(0.1);
    // With nothing left to choose, opening the play tab is skipped and the level loads directly,
    // so the tab must still be inactive.
    EXPECT_FALSE(engine.Find("Tab").IsActiveSelf());
    EXPECT_THAT(journal, testing::Contains("levels.LoadLevel"));
}

TEST_F(MainMenuTest, WithoutLivesPlayOpensTheLivesTabAndQueuesNothing) {
    lives->lives = 0;
    // Medal is chosen first so that there is something to queue. Otherwise the missing queue entry
    // below would prove nothing about the check for lives.
    Button("Medal").onClick.Emit();
    Button("Play").onClick.Emit();
    engine.Run(0.1);
    EXPECT_TRUE(engine.Find("Lives").IsActiveSelf());
    EXPECT_THAT(journal, testing::Not(testing::Contains(testing::StartsWith("queue"))));
    // Looks for particular entries and not for an empty journal, so other calls recorded by the
    // fakes do not matter here.
    EXPECT_THAT(journal, testing::Not(testing::Contains("levels.LoadLevel")));
}

} // namespace
} // namespace Velkaro::Drovane
