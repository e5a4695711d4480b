/*
 * Covers the survival game's resources: their controllers, observers, spending, experience
 * thresholds, flying pickups and lives, and the resource table the game ships with. Most tests run
 * on an engine scripted with a table of four resources and start from an initialised resource
 * system. A local spend answers within the call. For a premium one, which needs the server, two
 * hand-written fakes hold the answer back, so the order of popup, request and callback can be
 * followed step by step.
 */
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/reflect/codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "engine/tween/tween.h"
#include "modules/globals/globals.h"
#include "modules/resources/proto_resource_static_model.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "modules/types.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/economy/resources/drovane_resources.h"
#include "survival/economy/resources/resources_use_cases.h"
#include "survival/types.h"
#include "survival/world/lives/lives_system.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "tests/engine/support/test_engine.h"
#include "tests/server/support/client_engine.h"
#include "tests/survival/economy/support/economy_fakes.h"

#include <gmock/gmock.h>

#include <limits>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::NiceMock;
using testing::Return;
using namespace Fakes;

/// The survival game's resources over a small table: a capped one, an unlimited one and the server's currency.
struct ResourcesTest : testing::Test {
    // Static because it is handed to the engine in a member initialiser. It binds the game data
    // first and then the resources module that works on it.
    static void Install(Container& container) {
        GameDataInstaller().InstallBindings(container);
        DrovaneResourcesModuleInstaller().InstallBindings(container);
    }

    ResourcesTest() {
        // The screens are bound before the resources start, so a popup shown by a use case lands
        // in the journal. An empty journal then proves that none appeared.
        engine.GetContainer().BindInstance(screens).As<ISurvivalScreens>();
        Resources().Initialize();
    }

    Prototype::IResourcesSystem& Resources() { return engine.Resolve<Prototype::IResourcesSystem>(); }
    DrovaneGameStaticModel& StaticModel() { return engine.Resolve<DrovaneGameStaticModel>(); }

    // Wood has a maximum but no initial amount, xp and money have no maximum, and lives start at
    // theirs. The order of the records matters, since the first test expects the controllers in
    // it.
    Testing::ScriptedEngine engine{{.gameData = R"({"resources": {
            "wood": {"id": "wood", "resource": "wood", "max_amount": 50},
            "xp": {"id": "xp", "resource": "xp", "initial": 10, "is_global": true},
            "money": {"id": "money", "resource": "money", "premium": true, "initial": 80, "is_global": true},
            "lives": {"id": "lives", "resource": "lives", "initial": 5, "max_amount": 5, "is_global": true}}})",
                                    .types = {Prototype::RegisterModulesTypes, RegisterSurvivalTypes},
                                    .bind = Install}};
    Journal journal;
    // Takes the journal by reference, so the journal has to be declared first.
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>(journal);
};

TEST_F(ResourcesTest, EachRecordGetsItsControllerInTableOrderWithItsCapacity) {
    const Prototype::ResourceControllers& controllers = Resources().Resources();
    ASSERT_EQ(controllers.size(), 4u);
    EXPECT_EQ(controllers[0]->Resource(), "wood");
    EXPECT_FALSE(controllers[0]->IsPremium());
    EXPECT_EQ(controllers[1]->Amount(), 10);
    EXPECT_TRUE(controllers[2]->IsPremium());

    const auto& capacity = engine.GetContainer().Resolve<Prototype::IResourcesCapacityService>();
    EXPECT_EQ(capacity.GetCapacityForResource("wood"), 50);
    // A record without max_amount is unlimited, expressed as the largest double.
    EXPECT_EQ(capacity.GetCapacityForResource("xp"), std::numeric_limits<double>::max());
    // Adding beyond the maximum is cut off, not refused: 0 plus 70 ends at 50.
    Resources().Find(eResource::wood)->Add(70);
    EXPECT_EQ(Resources().Find(eResource::wood)->Amount(), 50);
}

TEST_F(ResourcesTest, ANullRecordAbortsTheCreation) {
    // One missing record stops the whole start-up with an exception instead of being skipped.
    StaticModel().resources.Set("food", nullptr);
    EXPECT_ANY_THROW(Resources().Initialize());
}

TEST_F(ResourcesTest, TheEmitterTellsEveryObserverInOrderAndForgetsThemWhenTheSystemStartsAgain) {
    struct Observer : Object, Prototype::IResourceObserver {
        Observer(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
        void OnResourceChanged(Prototype::IResourceController& resource, double delta) override {
            heard.push_back(fmt::format("{} {} {}", name, resource.Resource(), delta));
        }
        // A reference to the test's list, which is declared before the observers and so outlives
        // them.
        std::vector<std::string>& heard;
        std::string name;
    };
    std::vector<std::string> heard;
    auto first = std::make_shared<Observer>(heard, "first");
    auto second = std::make_shared<Observer>(heard, "second");
    Resources().AddObserver(first.get());
    Resources().AddObserver(second.get());
    // Observers are not deduplicated: first is registered twice and hears the change twice, each
    // time in its place in the order.
    Resources().AddObserver(first.get());
    Resources().Find(eResource::wood)->Add(2);
    EXPECT_THAT(heard, ElementsAre("first wood 2", "second wood 2", "first wood 2"));

    heard.clear();
    // Starting again drops the observers, so whoever still wants to listen has to register anew.
    Resources().Initialize();
    Resources().Find(eResource::wood)->Add(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ResourcesTest, ALocalSpendAnswersAtOnceWithItsResultAndShowsNoPopup) {
    auto& useCases = engine.GetContainer().Resolve<IDrovaneResourcesUseCases>();
    Resources().Find(eResource::wood)->Add(5);
    std::vector<bool> answers;
    // Of 5 wood the first spend takes 3. The second also wants 3, finds 2, answers false and
    // leaves the 2 untouched. Both callbacks run inside the call, before the next line.
    useCases.Spend(eResource::wood, 3, [&](bool spent) { answers.push_back(spent); });
    useCases.Spend(eResource::wood, 3, [&](bool spent) { answers.push_back(spent); });
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(Resources().Find(eResource::wood)->Amount(), 2);
    EXPECT_THAT(journal, IsEmpty());

    // Holding exactly the amount is enough. For a resource the table lacks, the answer is no even
    // when 0 is asked.
    EXPECT_TRUE(useCases.HasEnough(eResource::wood, 2));
    EXPECT_FALSE(useCases.HasEnough(eResource::food, 0)) << "no such resource here";
    // A caller waiting for this callback would wait forever: for an unknown resource there is no
    // answer at all, not a false one.
    useCases.Spend(eResource::food, 1, [&](bool spent) { answers.push_back(spent); });
    EXPECT_EQ(answers.size(), 2u) << "an unknown resource never calls back";
}

TEST_F(ResourcesTest, APremiumSpendBeyondWhatIsHeldIsRefusedAtOnceWithoutThePopup) {
    std::vector<bool> answers;
    // The table grants 80 money. Asking for 100 is refused locally, so no server is involved and
    // no popup is needed.
    engine.GetContainer().Resolve<IDrovaneResourcesUseCases>().Spend(eResource::money, 100,
                                                                     [&](bool spent) { answers.push_back(spent); });
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ResourcesTest, ExperienceInFlightIsNotYetCurrentAndWithoutAPlayerThereAreNoThresholds) {
    engine.LoadScene("- {name: Cache, ValueCacheSystem: {}}");
    auto& xp = engine.GetContainer().Resolve<IXpResourcesUseCases>();
    Resources().Find(eResource::xp)->Set(150.7);
    Prototype::ValueCacheSystem::Instance()->AddValue("xp", 20);
    // The 20 still in flight are held back from the 150.7, and the remaining 130.7 loses its
    // fraction.
    EXPECT_EQ(xp.GetCurrentXP(), 130);
    // The thresholds come from the player's data. Without a player they fall back to 0 instead of
    // failing.
    EXPECT_EQ(xp.GetXPRequiredForLevel(3), 0);
    EXPECT_EQ(xp.GetMinXP(), 0);
    EXPECT_EQ(xp.GetMaxXP(), 0);
    xp.ResetXP();
    EXPECT_EQ(Resources().Find(eResource::xp)->Amount(), 0);
}

/// The server's currency, whose answer the test gives.
struct PendingPremium : Prototype::IResourceController {
    double Amount() const override { return amount; }
    const Prototype::IResourceStaticModel& StaticModel() const override { return record; }
    const std::string& Resource() const override { return record.resource; }
    double MaxAmount() const override { return std::numeric_limits<double>::max(); }
    bool IsPremium() const override { return true; }
    void Add(double, Action<bool>) override {}
    void Set(double) override {}
    // Notes the amount and keeps the callback without taking anything from the balance. The spend
    // stays open until the test calls answer. One callback is held at a time, so a second spend
    // would replace the first.
    void Spend(double spent, Action<bool> onComplete) override {
        asked.push_back(spent);
        answer = std::move(onComplete);
    }

    // Built by a lambda that runs at once, because the record is a member whose resource name has
    // to be set before anyone asks for it.
    Prototype::ProtoResourceStaticModel record = [] {
        Prototype::ProtoResourceStaticModel money;
        money.resource = "money";
        return money;
    }();
    double amount = 80;
    std::vector<double> asked;
    Action<bool> answer;
};

// A resource system knowing money and nothing else, so a premium spend can be tested without game
// data or a server.
struct OneResource : Object, Prototype::IResourcesSystem {
    const Prototype::ResourceControllers& Resources() const override { return controllers; }
    void Initialize() override {}
    void Dispose() override {}
    void AddObserver(Ref<Prototype::IResourceObserver>) override {}
    void RemoveObserver(Ref<Prototype::IResourceObserver>) override {}
    using IResourcesSystem::Find;
    Ref<Prototype::IResourceController> Find(std::string_view id) const override {
        return id == "money" ? controllers.front().get() : nullptr;
    }
    Prototype::ResourcesSystemPersistentModel GenerateGlobalResourcesPersistentModel() const override { return {}; }
    Prototype::ResourcesSystemPersistentModel GenerateMapResourcesPersistentModel() const override { return {}; }
    void LoadPersistentModel(const std::optional<Prototype::ResourcesSystemPersistentModel>&) override {}

    Prototype::ResourceControllers controllers{std::make_shared<PendingPremium>()};
};

TEST(PremiumSpendTest, ThePopupCoversTheServersAnswerWhichReachesTheCallerOnceItHasClosed) {
    Testing::TestEngine engine{{Prototype::RegisterModulesTypes, RegisterSurvivalTypes}};
    Journal journal;
    auto resources = std::make_shared<OneResource>();
    engine.GetContainer().BindInstance(resources).As<Prototype::IResourcesSystem>();
    engine.GetContainer().BindInstance(std::make_shared<FakeScreens>(journal)).As<ISurvivalScreens>();
    auto useCases = engine.GetContainer().Create<DrovaneResourcesUseCases>();
    auto& money = static_cast<PendingPremium&>(*resources->controllers.front());

    std::vector<bool> answers;
    // The 30 asked for are covered by the 80 held, so this spend gets past the local refusal and
    // shows the popup first.
    useCases->Spend(eResource::money, 30, [&](bool spent) { answers.push_back(spent); });
    EXPECT_THAT(journal, ElementsAre("screens.ShowMenu WaitForServerPopup"));
    EXPECT_THAT(money.asked, IsEmpty()) << "not before the popup is shown";
    // A moment of engine time lets the popup appear, and only then is the resource asked for the
    // 30.
    engine.Run(0.05);
    EXPECT_THAT(money.asked, ElementsAre(30));

    // The test plays the server and refuses. The popup is told to hide at once, but the caller has
    // to wait for the next stretch of engine time, so its callback never runs underneath the
    // popup.
    money.answer(false);
    EXPECT_THAT(journal, ElementsAre("screens.ShowMenu WaitForServerPopup", "screens.HideMenu WaitForServerPopup"));
    EXPECT_THAT(answers, IsEmpty()) << "not before the popup is hidden";
    engine.Run(0.05);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(ResourcesTest, ThePlayersThresholdsFrameItsExperienceAndStopAtItsLastLevel) {
    engine.LoadScene("- {name: Cache, ValueCacheSystem: {}}");
    auto data = std::make_shared<DrovanePlayerStaticModel>();
    // Entry n - 1 is the experience needed for level n: level 2 needs 100 and level 3 needs 250.
    data->_neededXps = {0, 100, 250};
    data->SetAttackSpeedBonusesRAW({"0", "0", "0"});
    auto player = std::make_shared<NiceMock<MockPlayer>>();
    // The mock returns a bare pointer, so the shared pointer above has to stay alive as long as
    // the player is asked.
    ON_CALL(*player, PlayerStaticModel()).WillByDefault(Return(data.get()));
    auto characters = std::make_shared<FakeCharacters>(journal);
    characters->player = player;
    engine.GetContainer().BindInstance(characters).As<ICharactersSystem>();
    auto& xp = engine.Resolve<IXpResourcesUseCases>();

    // 120 lies between 100 and 250, and these become the lower and upper bounds.
    Resources().Find(eResource::xp)->Set(120);
    EXPECT_EQ(xp.GetXPRequiredForLevel(2), 100);
    EXPECT_EQ(xp.GetMinXP(), 100);
    EXPECT_EQ(xp.GetMaxXP(), 250);
    // 900 is past the last threshold. With no further level to aim at, both bounds stay at 250 and
    // nothing is read beyond the end of the list.
    Resources().Find(eResource::xp)->Set(900);
    EXPECT_EQ(xp.GetMinXP(), 250);
    EXPECT_EQ(xp.GetMaxXP(), 250) << "the data holds its last level";
}

TEST_F(ResourcesTest, ACollectedResourceFliesOneViewOfItsPickupToTheTargetAndIsGoneAfterTheJump) {
    Assets::Mount("test/log.yaml", "name: log\nBoxCollider: {}");
    // The settings have an entry for wood and none for food, so the food sent below has to borrow
    // the wood visual.
    Assets::Mount("settings/ConsumablesSettings.yaml", "_consumablesSettings: [{id: WOOD, visual3D: '@test/log'}]");
    engine.Resolve<IDrovaneResourcesUseCases>().SendConsumableViewsFlyingInWorldSpace(eResource::food, 5, Vec3(0, 0, 0),
                                                                                      Vec3(4, 0, 0), nullptr, nullptr);
    const Ref<SceneObject> view = Engine::Scenes::FindObject("log(Clone)");
    ASSERT_TRUE(view) << "food flies as wood";
    // Five food still make a single view. Inactive objects are counted too, so hidden extras would
    // be noticed.
    EXPECT_EQ(Engine::Scenes::FindComponents<Collider>(Search::IncludeInactive).size(), 1u)
        << "one view whatever the amount";
    // The collider is switched off for the flight, so the view cannot bump into anything on its
    // way.
    EXPECT_FALSE(view->GetComponent<Collider>()->IsEnabled());
    // Start and target both lie at height 0, so a positive height partway through proves an arc.
    // After 0.9 seconds in total the view has landed and its reference tests false.
    engine.Run(0.4);
    EXPECT_GT(view->GetTransform().Position().y, 0) << "it jumps";
    engine.Run(0.5);
    EXPECT_FALSE(view) << "destroyed once landed";
}

TEST_F(ResourcesTest, TheLivesAreTheAmountOfTheirResourceUpToItsMaximum) {
    Prototype::GlobalsModuleInstaller().InstallBindings(engine.GetContainer());
    engine.GetContainer().Bind<LivesDataService>();
    auto& lives = engine.Resolve<LivesDataService>();
    EXPECT_EQ(lives.GetLives(), 5);
    EXPECT_EQ(lives.GetMaxLives(), 5);
    EXPECT_TRUE(lives.HasMaxLives());
    std::vector<bool> spent;
    // Lives are a local resource here, so the answer comes within the call and the resource drops
    // from 5 to 4.
    lives.ConsumeLife([&](bool done) { spent.push_back(done); });
    EXPECT_THAT(spent, ElementsAre(true));
    EXPECT_EQ(Resources().Find(eResource::lives)->Amount(), 4);
    // 4 plus 3 would be 7, but the maximum of the resource holds it at 5.
    lives.AddLives(3);
    EXPECT_EQ(lives.GetLives(), 5);
}

// Reads the real table from the content folder instead of a scripted one, so a mistake in the data
// fails here. The path is relative and depends on the directory the tests run in.
TEST(ShippedResourcesTest, EveryRecordIsASurvivalResourceWithMoneyOnTheServerAndLivesStartingFull) {
    OrderedMap<std::string, std::shared_ptr<Prototype::ProtoResourceStaticModel>> records;
    Populate(records, Json::Parse(Files::Read("content/survival/game_data/resources.json")));
    // A name the code does not know turns into none, so each record has to map to a real resource.
    for (const auto& [id, record] : records)
        EXPECT_NE(ResourcesUtils::ToResource(record->Resource()), eResource::none) << id;
    for (const eResource needed : {eResource::chronometer, eResource::military_medal, eResource::xp, eResource::wood})
        EXPECT_TRUE(records.count(std::string(EnumName(needed)))) << EnumName(needed);
    EXPECT_TRUE(records.at("money")->Premium());
    const auto& lives = *records.at("lives");
    EXPECT_TRUE(lives.IsGlobal());
    // Checked ahead of the comparison below, which would also hold if both values were 0.
    EXPECT_GT(lives.MaxAmount(), 0);
    EXPECT_EQ(lives.Initial(), lives.MaxAmount());
}

// Case matters: "Wood" is not recognised and gives none. For an attribute id the part before the
// underscore counts, so "scraps_GENERATION" leads to scraps, and ToAttributeGenerationID builds an
// id of the same form.
TEST(ResourcesUtilsTest, NamesAreReadExactlyAndAttributeIdsByTheirFirstPart) {
    EXPECT_EQ(ResourcesUtils::ToResource("Wood"), eResource::none);
    EXPECT_EQ(ResourcesUtils::ToResource("wood"), eResource::wood);
    EXPECT_EQ(ResourcesUtils::ToResourceFromAttributeId("scraps_GENERATION"), eResource::scraps);
    EXPECT_EQ(ResourcesUtils::ToAttributeGenerationID(eResource::food), "food_GENERATION");
    EXPECT_TRUE(ResourcesUtils::IsConsumable(eResource::chronometer));
    EXPECT_TRUE(ResourcesUtils::IsConsumable(eResource::energy_drink));
    EXPECT_FALSE(ResourcesUtils::IsConsumable(eResource::wood));
}

} // namespace
} // namespace Velkaro::Drovane
