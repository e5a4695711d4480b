/*
 * Tests how a spawned pile gives its units to a character standing in it. Each test sets the
 * pile's product and amount, sends stays by hand, then reads the wood resource, the events heard
 * or whether the pile is still shown. The fixture builds the rest, and its order matters:
 * products, economy and events go into the container before the pile is injected from it.
 */
#include "engine/assets/assets.h"
#include "engine/container/container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "modules/resources/resources_system.h"
#include "modules/types.h"
#include "survival/economy/deposits/deposits_system.h"
#include "survival/economy/deposits/spawnable_deposit.h"
#include "survival/economy/products/products.h"
#include "survival/types.h"
#include "survival/world/events/events_service.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::NiceMock;

struct Heard : Object {
    void Note(const std::string& name, const std::any& payload) {
        // The pointer form of any_cast yields null for another payload type, so a wrong event
        // shows up as a ? with amount 0 instead of throwing.
        const auto* collected = std::any_cast<ResourceCollectedEvent>(&payload);
        names.push_back(fmt::format("{} {} {}", name, collected ? EnumName(collected->ResourceType) : "?",
                                    collected ? collected->Amount : 0));
    }
    std::vector<std::string> names;
};

/// A pile over wood, whose units become the wood resource, and scraps, which become nothing.
struct SpawnableDepositTest : testing::Test {
    SpawnableDepositTest() {
        Assets::Mount("settings/ProductSettings.yaml", R"(
Products:
  - {Id: wood, _hasCurrencyAssociated: true, _currencyAssociated: wood}
  - {Id: scraps}
)");
        Container& container = engine.GetContainer();
        // Scraps exist as a resource too, so what keeps them from being collected is their
        // product's lack of a currency.
        Testing::TestEconomy::Install(container, R"([{"resource": "wood"}, {"resource": "scraps"}])");
        container.Resolve<Prototype::IResourcesSystem>().Initialize();
        container.BindInstance(events);
        ProductsModuleInstaller().InstallBindings(container);
        DepositModuleInstaller().InstallBindings(container);
        // The name is captured by copy because the strings in this list are gone once the loop
        // ends, while the handlers stay subscribed.
        for (const std::string& name : {GameplayEvents::RESOURCE_COLLECTED, std::string("RESOURCE_WOOD_COLLECTED")})
            events->Subscribe(name,
                              {heard.get(), [this, name](const std::any& payload) { heard->Note(name, payload); }});
        engine.LoadScene(R"(
- name: Pile
  SpawnableGenericDepositBehaviour: {_label: Amount, _hasMaxAmount: true, _maxAmount: 2}
  children: [{name: Amount, RectTransform: {}, Label: {}}]
)");
        container.InjectTree(engine.Find("Pile"));
        pile = &engine.Find<SpawnableGenericDepositBehaviour>("Pile");
        // Kept because Set renames the object, after which a search for Pile would not find it.
        pileObject = &pile->Owner();
    }

    double Wood() { return engine.GetContainer().Resolve<Prototype::IResourcesSystem>().Find("wood")->Amount(); }
    void StandIn() { pile->OnCharacterSubstractsFromDeposit(player); }

    Testing::ModulesEngine engine{RegisterSurvivalTypes};
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    NiceMock<Fakes::MockCharacter> player;
    SpawnableGenericDepositBehaviour* pile = nullptr;
    Ref<SceneObject> pileObject;
};

TEST_F(SpawnableDepositTest, EachStayTurnsOneUnitIntoItsResourceUntilThePileHidesEmpty) {
    // One more than the scene's _maxAmount of 2, so a limit applied to the first amount would
    // leave 2.
    pile->Set("deposit_wood_001", eResource::wood, 3);
    EXPECT_EQ(pileObject->Name(), "Spawned Deposit - deposit_wood_001");
    EXPECT_EQ(pile->DepositController()->GetAmount("wood"), 3) << "the limit comes after the first amount";
    EXPECT_EQ(engine.Find<Label>("Amount").Text(), "3");

    for (int stay = 0; stay < 3; ++stay)
        StandIn();
    EXPECT_EQ(Wood(), 3);
    EXPECT_THAT(heard->names, ElementsAre("RESOURCE_COLLECTED wood 1", "RESOURCE_WOOD_COLLECTED wood 1",
                                          "RESOURCE_COLLECTED wood 1", "RESOURCE_WOOD_COLLECTED wood 1",
                                          "RESOURCE_COLLECTED wood 1", "RESOURCE_WOOD_COLLECTED wood 1"));
    EXPECT_FALSE(pileObject->IsActiveSelf());
    // A stay on the empty, hidden pile must not give a fourth unit.
    StandIn();
    EXPECT_EQ(Wood(), 3);
}

TEST_F(SpawnableDepositTest, APileOfNothingHidesAtOnceAndAProductWithoutCurrencyIsNeverCollected) {
    pile->Set("deposit_wood_001", eResource::wood, 0);
    EXPECT_THAT(pile->DepositController()->Amounts(), IsEmpty());
    EXPECT_FALSE(pileObject->IsActiveSelf());

    // Clears the first deposit before the same pile is set again, now with scraps. The second Set
    // also has to show the object that the amount of 0 had hidden.
    engine.GetContainer().Resolve<IDepositsSystem>().RemoveAll();
    pile->Set("deposit_scraps_001", eResource::scraps, 2);
    EXPECT_TRUE(pileObject->IsActiveSelf());
    StandIn();
    EXPECT_EQ(pile->DepositController()->GetAmount("scraps"), 2);
    EXPECT_THAT(heard->names, IsEmpty());
}

} // namespace
} // namespace Velkaro::Drovane
