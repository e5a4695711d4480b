/*
 * Checks a consumable's button in the gameplay menu, the offer to buy one when none is left, and
 * the pause button. Two fakes stand behind the widget: one for the consumables, which logs what is
 * spent or used, and one for money, whose payments wait until the test releases them. A tap goes
 * from the widget either to the consumables or to a popup, and from the popup through the payment
 * back to the consumables. Both the offer and the pause need the gameplay menu on top of the
 * stack, which is why the fixture shows it first.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/buttons/basic_button.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/gameplay_menu.h"
#include "survival/screens/menus/popup_menus.h"
#include "survival/screens/widgets/inventory_widgets.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;

// The same answers serve each consumable: the argument matters only to the log. Spending does not
// lower amount, so a test sets the next count itself.
struct Consumables : Object, IConsumablesUseCases {
    int GetConsumableAmount(eConsumable) const override { return amount; }
    bool CanSpendConsumable(eConsumable) const override { return amount > 0; }
    bool IsUnlocked(eConsumable) const override { return !locked; }
    int GetUnlockLevel(eConsumable) const override { return 4; }
    int GetConsumableBuyCost(eConsumable) const override { return 50; }
    std::shared_ptr<Engine::Sprite> GetConsumableIcon(eConsumable) const override { return nullptr; }
    void AddToStartConsumables(eConsumable) override {}
    // Logged apart from spending, so a test can tell a consumable used right after its purchase
    // from one taken out of stock.
    void UseConsumable(eConsumable consumable) override {
        journal.push_back("use " + std::string(EnumName(consumable)));
    }
    void TrySpendConsumable(eConsumable consumable) override {
        journal.push_back("spend " + std::string(EnumName(consumable)));
    }
    bool IsConsumableActive(eConsumable) const override { return active; }
    float GetConsumableActiveProgress(eConsumable) const override { return 0.5f; }
    float GetRemainingActiveTime(eConsumable) const override { return 65; }
    void SpawnMultipleConsumables(const std::vector<eConsumable>&, Vec3) override {}

    int amount = 0;
    bool locked = false;
    bool active = false;
    std::vector<std::string> journal;
};

/// Money that the server answers for later, when told to.
struct Money : Object, IDrovaneResourcesUseCases {
    bool HasEnough(eResource, double cost) const override { return coins >= cost; }
    void Spend(eResource, double cost, std::function<void(bool)> onComplete) override {
        // Cost and callback are captured by value because the answer runs after Spend has
        // returned. Funds are checked and taken at that moment, not at the call, and a further
        // Spend would replace an answer still waiting.
        answer = [this, cost, onComplete] {
            const bool paid = coins >= cost;
            coins -= paid ? cost : 0;
            onComplete(paid);
        };
    }
    void SendConsumableViewsFlyingInWorldSpace(eResource, double, Vec3, Vec3, std::function<void()>,
                                               std::function<void()>) override {}

    double coins = 0;
    std::function<void()> answer;
};

class ConsumableWidgetTest : public testing::Test {
protected:
    ConsumableWidgetTest() {
        Container& container = engine.GetContainer();
        container.BindInstance(consumables).As<IConsumablesUseCases>();
        container.BindInstance(money).As<IDrovaneResourcesUseCases>();
        container.BindInstance(std::make_shared<FakeCharacters>(journal)).As<ICharactersSystem>();
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  Canvas: {}
  DrovaneUISystem: {gameplayMenu: Hud, genericPopupMenu: Popup, pauseMenu: Pause}
  DrovaneUIInstaller: {uiSystem: .}
  children:
    - name: Hud
      template: ui/game/popup_menu
      active: false
      GameplayMenu: {pauseButton: PauseButton}
      children: [{name: PauseButton, template: ui/game/icon_button}]
    - {name: Pause, template: ui/game/popup_menu, active: false, WaitForServerPopupMenu: {}}
    - name: Popup
      template: ui/game/popup_menu
      active: false
      GenericPopupMenu:
        closeButton: Panel/CloseButton
        titleLabel: Panel/Ribbon/Title
        descriptionLabel: Panel/Content/Description
        firstButton: Panel/Content/First
        firstLabel: Panel/Content/First/Body/Caption
        secondButton: Panel/Content/Second
        secondLabel: Panel/Content/Second/Body/Caption
      overrides:
        Panel/Content:
          children:
            - {name: Description, template: ui/text_body}
            - {name: First, template: ui/game/button}
            - {name: Second, template: ui/game/button}
    - name: Button
      template: ui/game/icon_button
      ConsumableWidget:
        {icon: Body/Icon, amountLabel: Amount, button: ., activeArea: Active, remainingTimeLabel: Active/Time,
         amountArea: Amount, lockedArea: Locked, lockedLabel: Locked/Text}
      children:
        - {name: Amount, RectTransform: {}, Label: {}}
        - name: Active
          RectTransform: {}
          children: [{name: Time, RectTransform: {}, Label: {}}]
        - name: Locked
          RectTransform: {}
          children: [{name: Text, RectTransform: {}, Label: {}}]
)");
        ui = DrovaneUISystem::Instance().Get();
        ui->Initialize();
        ui->ShowMenu(*ui->gameplayMenu);
        // Lets the menu finish opening before the widget is set up and tapped.
        engine.Run(1);
        widget = &engine.Find<ConsumableWidget>("Button");
        widget->Initialize();
        widget->SetData(engine.GetContainer().Create<ConsumableWidgetUIModel>(eConsumable::ADDITIONAL_TIME, nullptr));
    }

    // Refreshes first, then joins the active areas without a separator. The tests expect one area
    // at a time, so a second one left active would spoil the text. " (off)" is added when the
    // button cannot be pressed.
    std::string Shown() {
        widget->Refresh();
        std::string shown;
        for (const char* name : {"Amount", "Active", "Locked"})
            if (engine.Find(name).IsActiveSelf())
                shown += std::string(name) + " " + engine.Find(name).GetComponentInChildren<Label>()->Text();
        return shown + (engine.Find<Prototype::BasicButton>("Button").Interactable() ? "" : " (off)");
    }
    void Tap() {
        // Calls the handler directly, so the tap does not depend on whether the button can be
        // pressed.
        widget->OnConsumableButtonClicked();
        engine.Run(1);
    }
    bool Asks() const { return ui->genericPopupMenu->IsVisible(); }

    Journal journal;
    std::shared_ptr<Consumables> consumables = std::make_shared<Consumables>();
    std::shared_ptr<Money> money = std::make_shared<Money>();
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    DrovaneUISystem* ui = nullptr;
    ConsumableWidget* widget = nullptr;
};

TEST_F(ConsumableWidgetTest, ShowsTheCountTheLockOrTheTimeLeft) {
    consumables->amount = 2;
    EXPECT_EQ(Shown(), "Amount 2");
    consumables->locked = true;
    // The locked text is the sheet's, with the level that opens the consumable.
    EXPECT_THAT(Shown(), testing::AllOf(testing::StartsWith("Locked "), testing::EndsWith(" (off)")));
    // The unlock level is written to the amount label even though its area is hidden: the 4 comes
    // from GetUnlockLevel, not from the 2 owned.
    EXPECT_EQ(engine.Find<Label>("Amount").Text(), "4");
    // Still locked as well, so this also shows that the running time takes precedence over the
    // lock. 65 seconds read 1:05.
    consumables->active = true;
    EXPECT_EQ(Shown(), "Active 1:05 (off)");
}

TEST_F(ConsumableWidgetTest, ATapUsesOneOrOffersOneForMoneyWhenAffordable) {
    consumables->amount = 1;
    Tap();
    EXPECT_THAT(consumables->journal, ElementsAre("spend ADDITIONAL_TIME"));
    EXPECT_FALSE(Asks());

    consumables->amount = 0;
    // One coin short of the price of 50: the tap neither offers nor uses anything.
    money->coins = 49;
    Tap();
    EXPECT_FALSE(Asks());

    money->coins = 60;
    Tap();
    ASSERT_TRUE(Asks());
    // The first button accepts the offer. That only starts the payment, which the fake holds back.
    engine.Find<Prototype::BasicButton>("First").onClick.Emit();
    EXPECT_TRUE(Asks()) << "the popup waits for the server's answer";
    // Pays 50 of the 60 coins. The success is what closes the popup and uses the consumable.
    money->answer();
    engine.Run(1);
    EXPECT_FALSE(Asks());
    // The bought one is used directly; no second "spend" appears, as it never went into stock.
    EXPECT_THAT(consumables->journal, ElementsAre("spend ADDITIONAL_TIME", "use ADDITIONAL_TIME"));
    EXPECT_EQ(money->coins, 10);
}

TEST_F(ConsumableWidgetTest, ClosingTheOfferAnswersItAsCancelAndNothingIsOfferedOverAnotherMenu) {
    money->coins = 100;
    Tap();
    ASSERT_TRUE(Asks());
    // Looked up from Popup, since the pause menu is built from the same template and can have a
    // close button of that name too.
    engine.Find("Popup").Find("Panel/CloseButton")->GetComponent<Prototype::BasicButton>()->onClick.Emit();
    engine.Run(1);
    EXPECT_FALSE(Asks());
    EXPECT_EQ(ui->TopMostMenu(), ui->gameplayMenu);

    // A won or lost level has taken the heads-up display off the stack.
    ui->HideMenu(*ui->gameplayMenu);
    engine.Run(1);
    // None is owned and 100 coins would pay for one, so the only thing that keeps the offer away
    // is the missing gameplay menu.
    Tap();
    EXPECT_FALSE(Asks());
    // Covers both halves of the test: closing the offer neither spent nor used a consumable, and
    // neither did the second tap.
    EXPECT_TRUE(consumables->journal.empty());
}

TEST_F(ConsumableWidgetTest, ThePauseOpensOnlyOverTheHeadsUpDisplay) {
    const auto pause = [this] {
        engine.Find<Prototype::BasicButton>("PauseButton").onClick.Emit();
        engine.Run(1);
    };
    pause();
    // The list is written from the top of the stack down, one menu a line.
    EXPECT_EQ(ui->MenuStackList(), "Pause\nHud");

    // Paused already, and after a won or lost level has taken the heads-up display off the stack, a pause does nothing.
    pause();
    // Hiding the pause menu once must lead back to the gameplay menu, which shows that the second
    // press did not stack another pause.
    ui->HideMenu(*ui->pauseMenu);
    engine.Run(1);
    EXPECT_EQ(ui->MenuStackList(), "Hud");
    ui->HideMenu(*ui->gameplayMenu);
    // The stack is empty now, and a pause must not open a menu on its own.
    pause();
    EXPECT_EQ(ui->MenuStackList(), "");
}

} // namespace
} // namespace Velkaro::Drovane
