/*
 * Drives price areas, places where a character who stays inside pays money towards the products
 * the area asks for, at three levels: the bare model, the controller the area system creates, and
 * the scene behaviour fed by a sensor. The fixture binds fakes for resources, products and
 * requirements into the engine's container and installs the price area module over them. A payment
 * starts at the behaviour, takes money from the fake resource and ends as a paid amount in the
 * area's model. Two areas are configured: bridge asks for 10 wood, gate for 3 stone and 4 gems.
 * Frames pass only when a test steps the engine, so what happens before and after a frame can be
 * told apart.
 */
#include "engine/reflect/type.h"
#include "survival/economy/price_areas/price_area_behaviour.h"
#include "survival/economy/price_areas/price_areas.h"
#include "survival/economy/products/products_ports.h"
#include "survival/economy/requirements/requirements_ports.h"
#include "survival/economy/requirements/requirements_system.h"
#include "survival/types.h"
#include "survival/world/shared/module_exceptions.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/economy/support/economy_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;
using testing::NiceMock;
using testing::Return;

// Keeps the pairs in the order given and does not merge repeats: the tests rely on that order in
// GetProductsToFulfill and on a repeated product reaching the model, which has to reject it.
PriceAreaSettingsStaticModel Area(std::string id, std::vector<std::pair<std::string, double>> asked) {
    std::vector<PriceAreaProductRequirement> requirements;
    for (auto& [product, amount] : asked) {
        PriceAreaProductRequirement& requirement = requirements.emplace_back();
        requirement.productID = product;
        requirement.totalRequiredAmount = amount;
    }
    return {std::move(id), std::move(requirements)};
}

// A product that reports an associated currency exactly when its currency string is not empty. Its
// id doubles as the localisation key, and it has no visuals.
struct FakeProduct : IProductStaticModel {
    FakeProduct(std::string id, std::string currency) : id(std::move(id)), currency(std::move(currency)) {}

    std::shared_ptr<Engine::Sprite> QuestsIcon() const override { return nullptr; }
    const std::string& GetID() const override { return id; }
    const std::string& GetLozalizationKey() const override { return id; }
    Engine::Transform* GetTemplate3d() const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetSprite() const override { return nullptr; }
    Engine::Image* GetImage() const override { return nullptr; }
    bool HasCurrencyAssociated() const override { return !currency.empty(); }
    const std::string& GetCurrencyAssociated() const override { return currency; }
    // Neither this 7 nor the currency value of 3 shows up in the expected payments: a stay takes 1
    // money and credits 1 product. A payment scaled by either number would break those
    // expectations.
    float GetBasePrice() const override { return 7; }
    float GetCurrencyValue() const override { return 3; }

    std::string id;
    std::string currency;
};

struct FakeProducts : Object, IProductsSystem {
    // Throws for an unknown id instead of returning null, which is why GetProductSellPrice can
    // dereference the result directly.
    std::shared_ptr<const IProductStaticModel> GetProduct(const std::string& id) const override {
        for (const auto& product : products)
            if (product->GetID() == id)
                return product;
        throw ProductNotFound(id);
    }
    const std::vector<std::shared_ptr<const IProductStaticModel>>& GetAllProducts() const override { return products; }
    float GetProductSellPrice(const std::string& id) const override { return GetProduct(id)->GetBasePrice(); }

    // Wood and gems draw on the same money, so one balance is enough to watch payments for both
    // areas.
    std::vector<std::shared_ptr<const IProductStaticModel>> products{std::make_shared<FakeProduct>("wood", "money"),
                                                                     std::make_shared<FakeProduct>("stone", ""),
                                                                     std::make_shared<FakeProduct>("gems", "money")};
};

// Runs no checks: it just records which channels were notified, so a test can see that a completed
// area announced itself and when.
struct FakeRequirements : Object, IRequirementsSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Subscribe(const std::string&, const RequirementCheckerConfig&) override {}
    void Notify(const std::string& channel) override { notified.push_back(channel); }
    void UnSubscribe(const std::string&, const RequirementCheckerConfig&) override {}

    std::vector<std::string> notified;
};

/// A condition that holds once a test says so.
struct Condition : Component, IRequirement {
    static void Describe(Type<Condition>& type) { type.Base<Component>(); }

    bool ShouldBeRemoved() const override { return false; }
    // Drops the listener, so a change of the flag is announced to nobody. Whoever needs the state
    // has to ask Satisfied, and the flag starts out false, so adding this component is enough to
    // make a requirement fail.
    void SetRequirementSatisfied(IRequirementSatisfied*) override {}
    bool Satisfied() const override { return holds; }
    void Check() override {}

    bool holds = false;
};

struct PriceAreasFixture : testing::Test {
    PriceAreasFixture() {
        Container& container = engine.GetContainer();
        // The settings are filled before the module is installed and the system started, so both
        // areas are known by the time a test creates one.
        settings->PriceAreas = {Area("bridge", {{"wood", 10}}), Area("gate", {{"stone", 3}, {"gems", 4}})};
        container.BindInstance(settings);
        container.BindInstance(resources).As<Prototype::IResourcesSystem>();
        container.BindInstance(products).As<IProductsSystem>();
        container.BindInstance(requirements).As<IRequirementsSystem>();
        PriceAreaModuleInstaller().InstallBindings(container);
        Areas().Initialize();
        // A walker has a navigator by default. As a NiceMock, that navigator answers false to
        // IsMoving unless told otherwise, so the walker counts as standing still.
        ON_CALL(walker, Navigator()).WillByDefault(Return(&navigator));
    }

    // Resolved anew on each call, yet the tests depend on getting the same system back: an area
    // created through one call is looked up through the next.
    IPriceAreaSystem& Areas() { return engine.GetContainer().Resolve<IPriceAreaSystem>(); }

    /// An area of the settings with the simplest visual, set up as its level would.
    PriceAreaBehaviour& Place(const std::string& id, const std::string& acceleration = "{}",
                              std::function<void(SceneObject&)> beforeInitialising = {}) {
        // The root object carries the area's id as its name, which is how the lookup below finds
        // it. The acceleration text is pasted in as an inline map, so "{}" leaves the defaults in
        // force. The additive load keeps scenes that are already there.
        engine.LoadScene("- name: " + id + "\n  PriceAreaBehaviour: {_id: " + id +
                             ", _visualObject: Visual, _requirementsBehaviour: Requirements, " +
                             "_defaultAccelerationConfig: " + acceleration +
                             "}\n  SensorToPriceAreaAdapter: {_priceAreaBehaviour: ., _mustCharacterBeIdle: true}" +
                             "\n  children: [{name: Visual, TestPriceAreaVisual: {}}, " +
                             "{name: Requirements, RequirementsBehaviour: {}}]\n",
                         LoadMode::Additive, id);
        auto& area = engine.Find<PriceAreaBehaviour>(id);
        auto& requirements = *area.Owner().GetComponentInChildren<RequirementsBehaviour>();
        // This hook runs after loading but before anything is initialised: a condition it adds to
        // the requirements object is there when RequirementsBehaviour gathers its list, and one
        // added later would be missed.
        if (beforeInitialising)
            beforeInitialising(requirements.Owner());
        // The requirements go first because they count as satisfied until they have gathered their
        // conditions. An area initialised ahead of them could take an empty list for a fulfilled
        // one.
        requirements.InitializeComponent();
        area.InitializeComponent();
        return area;
    }

    /// What each stay paid, until the money or the debt runs out.
    std::vector<double> Stays(PriceAreaBehaviour& area, int stays) {
        std::vector<double> paid;
        for (int i = 0; i < stays; ++i) {
            // A stay is measured by the drop in money, not by the credit on the area. One that
            // pays nothing adds a 0 and the loop goes on, so there is one entry for each stay.
            const double before = money.amount;
            area.OnCharacterInside(walker);
            paid.push_back(before - money.amount);
        }
        return paid;
    }

    // Declared first and therefore destroyed last: the scene objects and the container are still
    // there while the mocks and fakes below are released.
    Testing::TestEngine engine{RegisterSurvivalTypes};
    std::shared_ptr<PriceAreaSettings> settings = std::make_shared<PriceAreaSettings>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    // A reference into the resources above, so it has to be declared after them. Tests read and
    // set its amount directly.
    FakeResource& money = resources->Add("money", 100);
    std::shared_ptr<FakeProducts> products = std::make_shared<FakeProducts>();
    std::shared_ptr<FakeRequirements> requirements = std::make_shared<FakeRequirements>();
    NiceMock<MockCharacter> walker;
    NiceMock<MockNavigator> navigator;
};

TEST_F(PriceAreasFixture, AModelOwesWhatIsAskedAndNeverLessThanNothing) {
    PriceAreaModel model(std::make_shared<PriceAreaSettingsStaticModel>(Area("a", {{"wood", 10}, {"gems", 4}})));
    EXPECT_EQ(model.CurrentStatus(), EPriceAreaStatus::UNCOMPLETED);
    model.AddAmount("wood", 3);
    EXPECT_EQ(model.GetPaidAmount("wood"), 3);
    // For a product the area does not ask for, the paid amount is a plain 0 while the remaining
    // amount throws. Code asking what is left must first know that the product is required.
    EXPECT_EQ(model.GetPaidAmount("stone"), 0);
    EXPECT_THROW(model.GetRemainigAmount("stone"), std::out_of_range);
    EXPECT_THAT(model.GetProductsToFulfill(), ElementsAre("wood", "gems"));
    // Gems reach 4 of 4 and leave the list. Wood stands at 3 of 10, so the model as a whole is not
    // yet fulfilled.
    model.AddAmount("gems", 4);
    EXPECT_THAT(model.GetProductsToFulfill(), ElementsAre("wood"));
    EXPECT_FALSE(model.AreRequirementsFulfilled());

    // With nothing asked there is nothing owed, so an empty list counts as fulfilled from the
    // start.
    EXPECT_TRUE(
        PriceAreaModel(std::make_shared<PriceAreaSettingsStaticModel>(Area("none", {}))).AreRequirementsFulfilled());
    // One product may appear once per area. The constructor rejects the repeat rather than adding
    // 1 and 2 together.
    EXPECT_THROW(PriceAreaModel(std::make_shared<PriceAreaSettingsStaticModel>(Area("b", {{"wood", 1}, {"wood", 2}}))),
                 std::invalid_argument);

    // The controller clamps: paying 10 towards 4 leaves nothing owed rather than a credit.
    PriceAreaControllerConfig config;
    config.ID = "gate";
    config.Repository = &engine.GetContainer().Resolve<IPriceAreaRepository>();
    const auto gate = Areas().Create(config);
    gate->Add("gems", 10);
    EXPECT_EQ(gate->Model().GetRemainigAmount("gems"), 0);
    // Paying an unrequested product through the controller neither throws nor completes the area,
    // which still owes its 3 stone.
    gate->Add("coal", 1);
    EXPECT_EQ(gate->Model().CurrentStatus(), EPriceAreaStatus::UNCOMPLETED) << "a product it does not ask for";
}

TEST_F(PriceAreasFixture, AreasAreRegisteredOnceByIdAndAnUnknownOneAsksForTheFallback) {
    PriceAreaControllerConfig config;
    config.Repository = &engine.GetContainer().Resolve<IPriceAreaRepository>();
    config.ID = "pricearea_001";
    Areas().Create(config);
    const auto first = Areas().Find("pricearea_001");
    config.ID = "pricearea_002";
    Areas().Create(config);
    // The next free id continues the numbering and keeps its zero padding: after 001 and 002 comes
    // 003.
    EXPECT_EQ(Areas().GetNextAvailableId(), "pricearea_003");

    config.ID = "pricearea_001";
    // Caught by hand rather than with EXPECT_THROW, because the id carried by the exception is
    // checked as well.
    try {
        Areas().Create(config);
        ADD_FAILURE() << "a second area with the id";
    } catch (const PriceAreaDuplicatedIDException& error) {
        EXPECT_EQ(error.PriceAreaID, "pricearea_001");
    }
    // The refused creation must leave the first controller registered, not replace it.
    EXPECT_EQ(Areas().Find("pricearea_001"), first);

    // Not in the settings: logged, and asked for 1337 "GOLD".
    const auto& asked = first->Model().StaticModel().Requirements();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->ProductID(), "GOLD");
    EXPECT_EQ(asked[0]->TotalRequiredAmount(), 1337);
    // Looking up an unknown id gives null, whereas creating an area the settings do not know
    // succeeds with the fallback price.
    EXPECT_EQ(Areas().Find("nowhere"), nullptr);
}

TEST_F(PriceAreasFixture, EachStayPaysOneStepOneForOneAndThePaidAreaCompletesAfterItsVisualHides) {
    PriceAreaBehaviour& bridge = Place("bridge");
    engine.Step();
    EXPECT_TRUE(bridge.Owner().IsActiveSelf()) << "shown a frame later, having no requirements to wait for";

    // Bridge owes 10, so ten stays pay 1 each. The eleventh finds the debt settled and takes
    // nothing, although 90 money is left.
    const std::vector<double> paid = Stays(bridge, 11);
    EXPECT_EQ(paid, (std::vector<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(money.amount, 90);
    EXPECT_EQ(bridge.PriceArea()->Model().CurrentStatus(), EPriceAreaStatus::UNCOMPLETED) << "still hiding";
    EXPECT_TRUE(requirements->notified.empty());

    // Completion waits for the visual to finish hiding. Only after these frames does the status
    // change, the PRICEAREAS channel hear of it and the object switch off.
    engine.Step(3);
    EXPECT_EQ(bridge.PriceArea()->Model().CurrentStatus(), EPriceAreaStatus::COMPLETED);
    EXPECT_THAT(requirements->notified, ElementsAre("PRICEAREAS"));
    EXPECT_FALSE(bridge.Owner().IsActiveSelf());
    bridge.EnablePriceArea();
    EXPECT_FALSE(bridge.Owner().IsActiveSelf()) << "a completed area stays off";
}

TEST_F(PriceAreasFixture, AnAreaWhoseRequirementsDoNotHoldAtItsFirstFrameIsHidden) {
    PriceAreaBehaviour& gate =
        Place("gate", "{}", [](SceneObject& requirements) { requirements.AddComponent<Condition>(); });
    // Initialising leaves the area active. The requirements are judged on the first frame, so the
    // object goes inactive only after the step, and being hidden this way does not count as
    // completed.
    EXPECT_TRUE(gate.Owner().IsActiveSelf());
    engine.Step();
    EXPECT_FALSE(gate.Owner().IsActiveSelf());
    EXPECT_EQ(gate.PriceArea()->Model().CurrentStatus(), EPriceAreaStatus::UNCOMPLETED);
}

TEST_F(PriceAreasFixture, AcceleratedStepsGrowWithEveryPaymentFromTheThirdAndStartOverOnEachVisit) {
    PriceAreaBehaviour& bridge =
        Place("bridge",
              "{TransferInitialAmount: 1, ShouldAccelerate: true, TransferIncrease: 1, TransferTimesToIncrease: 3}");
    EXPECT_EQ(Stays(bridge, 3), (std::vector<double>{1, 1, 1}));
    // Entering resets the step size. Without this call the next stay would pay 2, since the third
    // payment of the first visit had already raised the step.
    bridge.OnCharacterEnter(walker);
    // The first visit paid 3 of 10. This one pays 1, 1, 1 and 2, which leaves 2 owed. By then the
    // step has grown to 3, so the last payment is cut to 2.
    EXPECT_EQ(Stays(bridge, 5), (std::vector<double>{1, 1, 1, 2, 2})) << "the last one clamped to what is owed";
    EXPECT_EQ(bridge.PriceArea()->Model().GetRemainigAmount("wood"), 0);
}

TEST_F(PriceAreasFixture, PaymentsComeOnlyFromWhatTheCurrencyHolds) {
    struct Case {
        double money;
        std::string acceleration;
        double paid;
    };
    // With 0.5 money against the default step nothing is paid at all, while 2.5 against a step of
    // 4 is paid in full as 2.5.
    for (const Case& c : {Case{0.5, "{}", 0}, Case{2.5, "{TransferInitialAmount: 4}", 2.5}}) {
        // Both rounds place an area called bridge. The system is started over so that the second
        // does not meet the registration of the first, as a repeated id throws.
        Areas().Initialize();
        money.amount = c.money;
        PriceAreaBehaviour& bridge = Place("bridge", c.acceleration);
        bridge.OnCharacterInside(walker);
        EXPECT_EQ(bridge.PriceArea()->Model().GetPaidAmount("wood"), c.paid) << c.money;
        Destroy(&bridge.Owner());
        // Gives the destroyed bridge a frame to disappear before another object of that name is
        // placed and looked up.
        engine.Step();
    }

    // The first product has no currency: every payment goes to the second.
    money.amount = 100;
    PriceAreaBehaviour& gate = Place("gate");
    // Gate lists stone before gems. Stone has no currency to pay with, so it is skipped instead of
    // blocking the product after it, and both stays go to gems.
    Stays(gate, 2);
    EXPECT_EQ(gate.PriceArea()->Model().GetPaidAmount("stone"), 0);
    EXPECT_EQ(gate.PriceArea()->Model().GetPaidAmount("gems"), 2);
}

TEST_F(PriceAreasFixture, TheServersCurrencyCreditsTheAreaOnlyOnceSpentAndOnePaymentAtATime) {
    money.serverBacked = true;
    PriceAreaBehaviour& bridge = Place("bridge");
    bridge.OnCharacterInside(walker);
    // The first stay's spend is still unanswered, so this one must not ask again. Otherwise two
    // requests could be out for one payment.
    bridge.OnCharacterInside(walker);
    ASSERT_EQ(money.pending.size(), 1u) << "no new payment while one waits";
    EXPECT_EQ(bridge.PriceArea()->Model().GetPaidAmount("wood"), 0);

    // A refusal credits nothing but does end the wait: the next stay may ask again, and that
    // request is the one accepted below.
    money.Answer(false);
    EXPECT_EQ(bridge.PriceArea()->Model().GetPaidAmount("wood"), 0) << "refused";
    bridge.OnCharacterInside(walker);
    money.Answer(true);
    EXPECT_EQ(bridge.PriceArea()->Model().GetPaidAmount("wood"), 1);
    EXPECT_EQ(money.amount, 99);
}

TEST_F(PriceAreasFixture, TheSensorFeedsCharactersOnlyAndNotWhileAnIdleOneMoves) {
    PriceAreaBehaviour& bridge = Place("bridge");
    auto& adapter = *bridge.GetComponent<SensorToPriceAreaAdapter>();
    // Its method SceneObject hides the class of the same name inside this struct, hence the
    // Engine:: qualification.
    struct Walker : Object, ICharacterSensorDetectable {
        Engine::SceneObject& SceneObject() const override { return *object; }
        std::string GetTag() const override { return "Player"; }
        ICharacterController* Character() const override { return character; }

        Ref<Engine::SceneObject> object = &Engine::SceneObject::Create("Walker");
        ICharacterController* character = nullptr;
    } detectable;
    detectable.character = &walker;

    // The area was placed with _mustCharacterBeIdle set, so a stay by a moving walker must cost
    // nothing. The later ON_CALL takes precedence over this one, and the same stay then pays 1.
    ON_CALL(navigator, IsMoving()).WillByDefault(Return(true));
    adapter.OnTagStayInside(detectable);
    EXPECT_EQ(money.amount, 100);
    ON_CALL(navigator, IsMoving()).WillByDefault(Return(false));
    adapter.OnTagStayInside(detectable);
    EXPECT_EQ(money.amount, 99);
}

} // namespace
} // namespace Velkaro::Drovane
