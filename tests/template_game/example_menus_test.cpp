/*
 * Runs the example menus for sales, prizes and levels on a real menu stack, with a scripted sales
 * system in place of the server's. The fixture shares that system and the sales warehouse with the
 * engine's container, so a test changes what the sales menu sees by registering sales directly.
 * Menus open and close through the stack, and frames are run after each change to let it finish.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "model/records/store_records.h"
#include "presentation/ui/ui_system.h"
#include "systems/objects/base_models.h"
#include "systems/sales/sales_system.h"
#include "systems/types.h"
#include "template_game/gacha/example_gacha_menu.h"
#include "template_game/levels/level_menu.h"
#include "template_game/sales/example_sales_menu.h"
#include "template_game/types.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::TemplateGame {
namespace {

// The menus start inactive and are shown through the stack. Paths in the fields start at the
// object that holds them, and a leading slash starts at the root of the scene. Template, Icon,
// Character and Cell are patterns for the views, kept hidden by themselves or by an inactive
// parent.
constexpr const char* MenusScene = R"(
- template: project/input
- name: Root
  template: ui/screen
  UISystem: {uiContainer: ., menusContainer: SafeArea, topBarRect: Header, mainMenu: /Main}
  DIUIInstaller: {uiSystem: .}
  children: [{name: Header}]
- {name: Main, template: ui/popup, active: false, PopupMenu: {contentArea: .}}
- name: Sales
  template: ui/popup
  active: false
  ExampleSalesMenu: {closeButton: Panel/CloseButton, salesContainer: Panel/Content, saleButtonPool: Pool}
  overrides: {Panel/Content: {ColumnLayout: {spacing: 10}}}
  children:
    - name: Pool
      ObjectPool: {pooledParent: ., template: Template}
      children:
        - name: Template
          template: ui/button
          active: false
          SaleButton:
            backgroundImage: Body
            label: Body/Caption
            normalSprite: sprites/kit/button_purple
            successSprite: sprites/kit/button_green
            errorSprite: sprites/kit/button_red
- name: Prizes
  template: ui/popup
  active: false
  ExampleGachaMenu:
    closeButton: Panel/CloseButton
    iconsGrid: Panel/Content
    characterPlaceHolder: Panel/Ribbon
    iconGachaView: Templates/Icon
    characterGachaView: Templates/Character
  children:
    - name: Templates
      active: false
      children:
        - name: Icon
          IconGachaView: {imgHolder: Image, valueText: Value}
          children: [{name: Image, template: ui/icon}, {name: Value, template: ui/text_body}]
        - {name: Character, CharacterGachaView: {}}
- name: Levels
  template: ui/popup
  active: false
  LevelMenu: {closeButton: Panel/CloseButton, scroller: List, cellTemplate: Cell}
  children:
    - {name: List, template: ui/recycling_list}
    - {name: Cell, template: ui/button, active: false, LevelCellView: {text: Body/Caption}}
)";

/// Fails or grants each purchase, as the test says, and remembers which were asked for.
class ScriptedSales : public Core::ISalesSystem {
public:
    // Notes the id, then reports failure before returning; the success callback has no name
    // because it is not called here.
    void Purchase(const std::string& id, OnPurchased, std::function<void()> onFailure) override {
        purchased.push_back(id);
        onFailure();
    }
    void Refresh(OnCall, OnCall) override {}
    void RefreshWarehouses() override {}

    std::vector<std::string> purchased;
};

Testing::ClientSetup WithTemplateGame(std::shared_ptr<ScriptedSales> sales,
                                      std::shared_ptr<Core::SalesWarehouse> warehouse) {
    Testing::ClientSetup setup;
    setup.types = {Core::RegisterSystemsTypes, RegisterTemplateGameTypes};
    // The lambda holds its own shared pointers, so the objects are still there when the engine
    // calls it after this function has returned.
    setup.bind = [sales, warehouse](Container& container) {
        container.BindInstance(sales).As<Core::ISalesSystem>();
        container.BindInstance(warehouse).As<Core::IWarehouse<Core::ISale>>();
    };
    return setup;
}

class ExampleMenusTest : public testing::Test {
protected:
    ExampleMenusTest() {
        engine.LoadScene(MenusScene);
        Stack().Initialize();
        // Tick is hooked to the update phase by hand, so each frame that Run plays moves the stack
        // on.
        engine.GetRuntime().On(Phase::Update).Add({&Stack(), [this] { Stack().Tick(Time::Delta()); }});
    }

    Core::UISystem& Stack() { return engine.Find<Core::UISystem>("Root"); }

    void Open(std::string_view name) {
        Stack().ShowMenu(engine.Find<Core::Menu>(name));
        // Plays 0.4 seconds so that a test looks at a menu that has finished opening, not one
        // halfway.
        engine.Run(0.4);
    }
    void Close() {
        Stack().HideTopMostMenu();
        engine.Run(0.4);
    }

    void AddSale(const std::string& id) {
        auto data = std::make_shared<Core::SaleDynamicModel>();
        data->id = id;
        auto sale = std::make_shared<Core::Sale>();
        sale->AssociateWith(data);
        // The sale goes into the warehouse without any word to the menu, which lists it when it
        // next reads the warehouse.
        warehouse->Register(id, sale);
    }

    std::vector<std::string> ListedSales() {
        std::vector<std::string> ids;
        for (const Ref<SaleButton>& button : engine.Find<ExampleSalesMenu>("Sales").Buttons())
            ids.push_back(button->SaleId());
        return ids;
    }

    // Members are built in the order they are declared: the engine's setup takes both pointers, so
    // the engine has to come after them.
    std::shared_ptr<ScriptedSales> sales = std::make_shared<ScriptedSales>();
    std::shared_ptr<Core::SalesWarehouse> warehouse = std::make_shared<Core::SalesWarehouse>();
    Testing::PresentationEngine engine{WithTemplateGame(sales, warehouse)};
};

TEST_F(ExampleMenusTest, AFinishedPurchaseKeepsTheButtonsAndAddsOnlyNewSales) {
    AddSale("starter");
    AddSale("weekend");
    Open("Sales");
    ASSERT_EQ(ListedSales(), (std::vector<std::string>{"starter", "weekend"}));

    // Registered while the menu is open, so it gets its button when the finished purchase makes
    // the menu look again.
    AddSale("holiday");
    // Held by reference so that the checks below look at the very button that was tapped, which
    // has to survive the refresh of the list.
    const Ref<SaleButton> starter = engine.Find<ExampleSalesMenu>("Sales").Buttons().front();
    engine.finger.Tap(starter->Owner().Path());
    EXPECT_EQ(sales->purchased, std::vector<std::string>{"starter"});
    EXPECT_EQ(ListedSales(), (std::vector<std::string>{"starter", "weekend", "holiday"}));
    // The failure shows on the button itself: it takes no more taps and wears its errorSprite.
    EXPECT_FALSE(starter->GetComponent<Button>()->Interactable());
    EXPECT_EQ(engine.Find<Image>(starter->Owner().Path() + "/Body").GetSprite(), Sprite::Find("button_red"));

    // The failed button stays as it is until the menu is shown again, with one fresh button per sale.
    Close();
    Open("Sales");
    EXPECT_EQ(ListedSales(), (std::vector<std::string>{"starter", "weekend", "holiday"}));
    for (const Ref<SaleButton>& button : engine.Find<ExampleSalesMenu>("Sales").Buttons()) {
        EXPECT_TRUE(button->GetComponent<Button>()->Interactable());
        EXPECT_EQ(engine.Find<Image>(button->Owner().Path() + "/Body").GetSprite(), Sprite::Find("button_purple"));
    }
}

TEST_F(ExampleMenusTest, PrizesWithoutAViewAreSkippedAndHidingRemovesEveryView) {
    ExampleGachaMenu& menu = engine.Find<ExampleGachaMenu>("Prizes");
    Open("Prizes");
    std::vector<Core::GachaPrizesModel> prizes(6);
    // The six prizes split into one icon, two characters and three without a view, which leave a
    // warning each.
    const char* types[] = {"RESOURCES", "ITEMS", "CHARACTERS", "SKINS", "CHARACTERS", "NONE"};
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        prizes[i].type = types[i];
        prizes[i].value = static_cast<int>(i) * 10;
    }
    menu.AssociatePrizes(prizes);
    engine.log.Take(LogLevel::Error);
    EXPECT_EQ(engine.log.Take(LogLevel::Warning).size(), 3u);
    ASSERT_EQ(menu.IconsCreated().size(), 1u);
    EXPECT_EQ(menu.CharactersCreated().size(), 2u);
    // Copied before closing, because the menu empties its own lists. A reference that turns false
    // shows that the object was destroyed and not merely dropped from a list.
    const std::vector<Ref<SceneObject>> views{menu.IconsCreated()[0], menu.CharactersCreated()[0],
                                              menu.CharactersCreated()[1]};

    Close();
    for (const Ref<SceneObject>& view : views)
        EXPECT_FALSE(view);
    EXPECT_TRUE(menu.IconsCreated().empty());
    EXPECT_TRUE(menu.CharactersCreated().empty());
}

TEST_F(ExampleMenusTest, TheLevelListHoldsAThousandLevelsFromZero) {
    Open("Levels");
    const LevelMenu& levels = engine.Find<LevelMenu>("Levels");
    // Counts the entries of data, not the cells on the screen; starting from 0, the thousandth
    // level is 999.
    ASSERT_EQ(levels.Levels().size(), 1000u);
    EXPECT_EQ(levels.Levels().front().text, "Level 0");
    EXPECT_EQ(levels.Levels().back().text, "Level 999");
}

} // namespace
} // namespace Velkaro::TemplateGame
