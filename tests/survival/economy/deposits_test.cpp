/*
 * Exercises the deposits system through its interfaces, with a real container and a small scene in
 * place of mocks. The fixture mounts a catalogue of two products, binds the products and deposit
 * modules and loads a Pile that has a grid stack and a Shed that has none. Pile() registers a
 * deposit on the first, and what happens to it reaches an Ear, whose lines can then be compared. A
 * transfer is only queued when asked for, so amounts move once Tick is called.
 */
#include "engine/assets/assets.h"
#include "engine/container/container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "survival/economy/deposits/deposits_system.h"
#include "survival/economy/products/products.h"
#include "survival/types.h"
#include "survival/world/shared/module_exceptions.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Notes what a deposit tells, as "add wood 2".
struct Ear : Component, IDepositEventsEmitter, IDepositEventsListener {
    void OnAdd(IDepositController&, const std::string& product, int amount) override {
        heard.push_back(fmt::format("add {} {}", product, amount));
    }
    void OnSubstract(IDepositController&, const std::string& product, int amount) override {
        heard.push_back(fmt::format("take {} {}", product, amount));
    }
    std::vector<std::string> heard;
};

/// Deposits over a catalogue of wood and scraps, whose units are plain objects.
struct DepositsTest : testing::Test {
    // Ear must be registered before LoadScene reads the scene. That holds because the engine
    // member, which carries the registration, is initialised before this body runs.
    DepositsTest() {
        Assets::Mount("test/unit.yaml", "name: unit");
        Assets::Mount("settings/ProductSettings.yaml",
                      "Products: [{Id: wood, Template3D: '@test/unit'}, {Id: scraps, Template3D: '@test/unit'}]");
        Container& container = engine.GetContainer();
        ProductsModuleInstaller().InstallBindings(container);
        DepositModuleInstaller().InstallBindings(container);
        deposits = &container.Resolve<IDepositsSystem>();
        engine.LoadScene(R"(
- {name: Pile, DepositVisualDataGridStack: {_gridSize: [2, 2], _space: [1, 0.5, 2], _offset: [0, 1, 0]}, Ear: {}}
- {name: Shed, Ear: {}}
)");
    }

    /// A deposit of the pile, with its stack and its ear.
    std::shared_ptr<IDepositController> Pile(const std::string& mode = "MULTIPLE_PRODUCT") {
        auto config = std::make_shared<DepositControllerConfig>();
        config->listener = &engine.Find<Ear>("Pile");
        config->visualDataProvider = &engine.Find<DepositVisualDataGridStack>("Pile");
        // The id is fixed, so a second call while the first deposit is registered throws. The ear
        // is passed twice, in the config and as the last argument, yet each change is heard once.
        return deposits->Create("deposit_pile_001", mode, config, &engine.Find<Ear>("Pile"));
    }
    std::vector<std::string>& Heard(std::string_view object) { return engine.Find<Ear>(object).heard; }
    // Counts the objects on view, which can be fewer than the units held.
    int Shown(const IDepositController& deposit) const { return static_cast<int>(deposit.DepositedProducts().size()); }

    Testing::TestEngine engine{{RegisterSurvivalTypes, [](TypeRegistry& types) { types.Add<Ear>(); }}};
    IDepositsSystem* deposits = nullptr;
};

TEST_F(DepositsTest, DepositsAreRegisteredOnceUnderFreeIdsAndOnlyForBoundModes) {
    EXPECT_EQ(deposits->GetNextAvailableID("ammoreload"), "deposit_ammoreload_001");
    const auto pile = Pile();
    EXPECT_EQ(pile->Id(), "deposit_pile_001");
    EXPECT_EQ(deposits->Find("deposit_pile_001"), pile);
    EXPECT_EQ(pile->DepositTransform(), &engine.Find("Pile").GetTransform());
    EXPECT_EQ(deposits->GetNextAvailableID("pile"), "deposit_pile_002");
    EXPECT_THROW(Pile(), DepositAlreadyExistsException);
    try {
        // An unbound mode has to end in this exception even without a config. A try block is used
        // because EXPECT_THROW would not let the field be read, and that field carries the mode,
        // not the id.
        deposits->Create("deposit_other_001", "SINGLE_PRODUCT", nullptr, nullptr);
        ADD_FAILURE() << "no controller is bound for that mode";
    } catch (const DepositControllerNotInstalledException& error) {
        EXPECT_EQ(error.DepositId, "SINGLE_PRODUCT");
    }
    // A failed Create must leave nothing registered under its id.
    EXPECT_EQ(deposits->Find("deposit_other_001"), nullptr);

    deposits->RemoveAll();
    EXPECT_THAT(deposits->Deposits(), IsEmpty());
    // The number depends on what is registered now and not on a running counter: 002 was next
    // while 001 was taken, and 001 is free again once all are removed.
    EXPECT_EQ(deposits->GetNextAvailableID("pile"), "deposit_pile_001");
}

TEST_F(DepositsTest, AnAddBeyondTheLimitChangesNothingAndAnEmptiedProductStaysAtZero) {
    const auto pile = Pile();
    EXPECT_TRUE(pile->AddAmount("wood", 40)) << "no limit";
    pile->SetMaxAmount(50);
    EXPECT_TRUE(pile->HasAmountLimit());
    // 40 held plus 11 makes 51, one over the limit of 50. The refusal is whole: no part is added
    // and no event is sent.
    EXPECT_FALSE(pile->AddAmount("scraps", 11));
    EXPECT_FALSE(pile->CanAddAmount("scraps", 11));
    // Zero amounts succeed and are heard, but adding zero scraps makes no entry, so Amounts lists
    // wood alone below.
    EXPECT_TRUE(pile->AddAmount("scraps", 0));
    EXPECT_TRUE(pile->SubstractAmount("wood", 0));
    EXPECT_FALSE(pile->SubstractAmount("wood", 41));
    EXPECT_TRUE(pile->SubstractAmount("wood", 40));
    EXPECT_THAT(pile->Amounts(), ElementsAre(Pair("wood", 0)));
    EXPECT_THAT(Heard("Pile"), ElementsAre("add wood 40", "add scraps 0", "take wood 0", "take wood 40"));
    EXPECT_FALSE(pile->IsFull());
}

TEST_F(DepositsTest, IncomingProductsCountAgainstTheLimitAndKeepAVariableDepositTakingOnlyItsOwn) {
    const auto pile = Pile("VARIABLE_ON_EMPTY");
    EXPECT_TRUE(pile->AllowsProduct("scraps")) << "an empty one takes anything";
    pile->SetMaxAmount(5);
    // The 4 wood on the way settle the product of a deposit that still holds nothing, and the zero
    // scraps lay no claim. They use up the limit too: 4 plus 2 is 6, above 5.
    pile->AddIncomingProducts({{"wood", 4}, {"scraps", 0}});
    EXPECT_EQ(pile->GetTotalAmount(), 4);
    EXPECT_FALSE(pile->AllowsProduct("scraps"));
    EXPECT_FALSE(pile->AddAmount("wood", 2));
    // Taking 9 from the 4 expected stops at 0, and with nothing held or expected the deposit is
    // open to scraps again.
    pile->SubstractIncomingProduct("wood", 9);
    EXPECT_EQ(pile->GetIncomingAmount("wood"), 0);
    EXPECT_TRUE(pile->AllowsProduct("scraps"));
}

TEST_F(DepositsTest, ALockedProductIsNeverAcceptedWhileTheOthersAre) {
    const auto pile = Pile();
    pile->LockProduct("scraps");
    // False means that something was left out, not that nothing changed: wood is set, its repeat
    // is dropped and the locked scraps are skipped.
    EXPECT_FALSE(pile->SetAllowedProducts({"wood", "scraps", "wood"}));
    EXPECT_THAT(pile->AllowedProducts(), ElementsAre("wood"));
    EXPECT_TRUE(pile->AllowsProducts({"wood"}));
    EXPECT_FALSE(pile->AllowsProducts({"wood", "scraps"}));
    EXPECT_TRUE(pile->AllowsProducts({}));
    pile->UnlockProduct("scraps");
    EXPECT_TRUE(pile->SetAllowedProducts({"scraps"}));
}

TEST_F(DepositsTest, TheStackShowsNoMoreObjectsThanItsVisualLimitOrThanAreHeld) {
    const auto pile = Pile();
    pile->SetMaxVisualAmount(3);
    pile->AddAmount("wood", 5);
    EXPECT_EQ(Shown(*pile), 3);
    pile->SubstractAmount("wood", 1);
    EXPECT_EQ(Shown(*pile), 3) << "4 held, 3 shown";
    pile->SubstractAmount("wood", 2);
    EXPECT_EQ(Shown(*pile), 2);
    EXPECT_EQ(pile->DepositedProducts()[0].transform->Owner().Parent(), &engine.Find("Pile"));
}

TEST_F(DepositsTest, TheGridLaysSlotsOutByAQuarterOfItsSpacingAndStacksItsLayers) {
    const auto& grid = engine.Find<DepositVisualDataGridStack>("Pile");
    // With a spacing of (1, 0.5, 2) and an offset of (0, 1, 0), slot 0 lies a quarter spacing back
    // in x, -0.25, and a quarter forward in z, 0.5, at the offset's height.
    const Vec3 first = grid.GetSlotLocalPosition(0);
    EXPECT_FLOAT_EQ(first.x, -0.25f);
    EXPECT_FLOAT_EQ(first.y, 1);
    EXPECT_FLOAT_EQ(first.z, 0.5f);
    // A 2 by 2 layer holds slots 0 to 3, so slot 4 sits right above slot 0, at 1 + 0.5.
    const Vec3 fifth = grid.GetSlotLocalPosition(4);
    EXPECT_FLOAT_EQ(fifth.x, first.x);
    EXPECT_FLOAT_EQ(fifth.y, 1.5f);
    EXPECT_FLOAT_EQ(fifth.z, first.z);
    // Slot 3 is one spacing from slot 0 on both axes: -0.25 + 1 in x and 0.5 + 2 in z.
    EXPECT_FLOAT_EQ(grid.GetSlotLocalPosition(3).x, 0.75f);
    EXPECT_FLOAT_EQ(grid.GetSlotLocalPosition(3).z, 2.5f);
}

TEST_F(DepositsTest, ATransferMovesOneQueuedTransferEachTickBetweenRegisteredDeposits) {
    const auto pile = Pile();
    pile->SetAllowedProducts({"wood"});
    pile->AddAmount("wood", 3);
    auto shedConfig = std::make_shared<DepositControllerConfig>();
    shedConfig->listener = &engine.Find<Ear>("Shed");
    const auto shed = deposits->Create("deposit_shed_001", "MULTIPLE_PRODUCT", shedConfig, nullptr);
    shed->SetAllowAllProducts(true);

    // An unknown receiver and a request for 4 of the 3 held are refused at once. Were they queued,
    // they would use up the ticks counted below.
    EXPECT_FALSE(deposits->Transfer("deposit_pile_001", "deposit_none_001", "wood", 1, true));
    EXPECT_FALSE(deposits->Transfer("deposit_pile_001", "deposit_shed_001", "wood", 4, true));
    EXPECT_TRUE(deposits->Transfer("deposit_pile_001", "deposit_shed_001", "wood", 2, true));
    EXPECT_TRUE(deposits->Transfer("deposit_pile_001", "deposit_shed_001", "wood", 1, false));
    // Requests are served in the order they were made. The first, with true, lands its 2 within
    // the tick; the second, with false, leaves the pile but is still only incoming at the shed.
    deposits->Tick(0);
    EXPECT_EQ(pile->GetAmount("wood"), 1);
    EXPECT_EQ(shed->GetAmount("wood"), 2);
    deposits->Tick(0);
    EXPECT_EQ(pile->GetAmount("wood"), 0);
    EXPECT_EQ(shed->GetIncomingAmount("wood"), 1) << "on its way";
    EXPECT_FALSE(shed->SetAllowedProducts({"wood"})) << "locked until it lands";
}

TEST_F(DepositsTest, ARemovedDepositLetsGoOfItsStackForTheNextToUse) {
    auto pile = Pile();
    pile->AddAmount("wood", 2);
    // Kept apart from the deposit, so that the object can still be examined after the deposit is
    // removed.
    const Ref<SceneObject> first = &pile->DepositedProducts()[0].transform->Owner();
    deposits->RemoveAll();
    EXPECT_FALSE(first->IsActiveSelf());

    pile = Pile();
    pile->AddAmount("wood", 1);
    EXPECT_EQ(&pile->DepositedProducts()[0].transform->Owner(), first.Get()) << "the idle object is taken again";
    EXPECT_TRUE(first->IsActiveSelf());
}

} // namespace
} // namespace Velkaro::Drovane
