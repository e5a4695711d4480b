/*
 * Checks a button that shows a price and enables itself while the player can pay it. The fixture
 * sets up an economy of 300 money and 1 wood, then loads and initializes the button. The tests
 * hand it a price model through SetPrice and call Tick, after which they read whether it can be
 * pressed.
 */
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "modules/resources/resources_system.h"
#include "survival/screens/widgets/drovane_buy_button.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

class DrovaneBuyButtonTest : public testing::Test {
protected:
    DrovaneBuyButtonTest() {
        Container& container = engine.GetContainer();
        Testing::TestEconomy::Install(container,
                                      R"([{"resource": "money", "initial": 300}, {"resource": "wood", "initial": 1}])");
        container.Resolve<Prototype::IResourcesSystem>().Initialize();
        engine.LoadScene(R"(
- name: Buy
  template: ui/game/button
  without: [BasicButton]
  DrovaneBuyButton: {background: Body, priceLabel: Body/Caption}
)");
        button = &engine.Find<DrovaneBuyButton>("Buy");
        button->Initialize();
    }

    std::string Price() { return engine.Find<Label>("Caption").Text(); }
    Prototype::IResourceController& Resource(std::string_view id) {
        return *engine.Resolve<Prototype::IResourcesSystem>().Find(id);
    }

    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    DrovaneBuyButton* button = nullptr;
};

TEST_F(DrovaneBuyButtonTest, APriceInMoneyShowsGoldAndIsPressableExactlyWhileAffordable) {
    // The button is given the address of this local, so the model has to live through the ticks
    // that follow.
    SingleResourceDrovaneBuyButtonModel model;
    model.resource = eResource::money;
    model.price = 250;
    button->SetPrice(&model);
    // The resource money is drawn with the sprite named gold, and the caption ends in two spaces
    // that belong to the expected text.
    EXPECT_EQ(Price(), "<sprite name=\"gold\"> " + Core::PrettifierService::ToShortNumber(250, 2, false) + "  ");
    button->Tick(0.1f);
    EXPECT_TRUE(button->Interactable());
    // 300 less 100 leaves 200, under the price of 250. SetPrice is not called again: the next tick
    // has to notice the new balance.
    Resource("money").Add(-100);
    button->Tick(0.1f);
    EXPECT_FALSE(button->Interactable());
}

TEST_F(DrovaneBuyButtonTest, AFreeAmountIsNotShownButStillAskedAndTheListStaysTheModels) {
    MultipleResourcesDrovaneBuyButtonModel model;
    (*model.prices)[eResource::wood] = 0;
    (*model.prices)[eResource::money] = 100;
    button->SetPrice(&model);
    // The wood entry costs 0 and is left out of the caption, but it stays in the model's map and
    // still takes part in the check of what can be paid.
    EXPECT_EQ(Price(), "<sprite name=\"gold\"> 100  ");
    button->Tick(0.1f);
    EXPECT_TRUE(button->Interactable());
    // A resource that the game lacks cannot be paid, even for nothing.
    (*model.prices)[eResource::electronics] = 0;
    // The entry was added after SetPrice, so the button can only turn off here if it reads the
    // model's own map on each tick.
    button->Tick(0.1f);
    EXPECT_FALSE(button->Interactable());
}

TEST_F(DrovaneBuyButtonTest, WithoutAPriceItIsAPlainButton) {
    const std::string caption = Price();
    button->SetPrice(nullptr);
    button->SetInteractable(false);
    // Without a model the tick must leave alone what SetInteractable set.
    button->Tick(0.1f);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(Price(), caption);
}

} // namespace
} // namespace Velkaro::Drovane
