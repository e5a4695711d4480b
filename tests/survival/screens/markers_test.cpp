/*
 * Checks which markers the model lists for a level, how deposit ids are matched to a prefix, and
 * where a marker lands on the panel. The fixture fills the container with one player, a living and
 * a dead enemy and five deposits. Its tests change a fake first and then call Ids(), which builds
 * a new model from that container. The last two tests need no engine, because they call the id and
 * placement functions directly with tables of cases.
 */
#include "survival/economy/deposits/deposits_system.h"
#include "survival/screens/widgets/markers_widgets.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/economy/support/economy_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::NiceMock;
using testing::Return;

struct MockEnemy : MockCharacter, IDrovaneEnemyCharacterController {
    MOCK_METHOD(const IDrovaneEnemyStaticModel*, EnemyStaticModel, (), (const, override));
    MOCK_METHOD(eEnemyType, EnemyType, (), (const, override));
};

struct Roster : FakeCharacters {
    using FakeCharacters::FakeCharacters;
    std::vector<std::shared_ptr<ICharacterController>> Characters() const override { return all; }
    std::vector<std::shared_ptr<ICharacterController>> all;
};

struct Compass : FakeEffects {
    using FakeEffects::FakeEffects;
    // Entity id and effect type both have to match, so a query about another entity or another
    // effect reads as off even while the flag is set.
    bool HasEffectOfType(int entityId, eEffectType type) const override {
        return on && entityId == 7 && type == eEffectType::LEVEL_GOALS_COMPASS;
    }
    bool on = false;
};

/// The level's deposits, each with what it holds.
struct DepositsRegistry : Object, IDepositsSystem {
    const DepositsById& Deposits() const override { return all; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<IDepositController> Create(const std::string&, const std::string&,
                                               std::shared_ptr<DepositControllerConfig>, Engine::Component*) override {
        return nullptr;
    }
    std::shared_ptr<IDepositController> Find(const std::string& id) const override { return ValueOr(all, id); }
    void RemoveAll() override { all.clear(); }
    std::string GetNextAvailableID(const std::string&) const override { return {}; }
    bool AddDeposit(std::shared_ptr<IDepositController>) override { return false; }
    bool Transfer(const std::string&, const std::string&, const std::string&, int, bool) override { return false; }
    void Tick(float) override {}

    // The amounts go into a real deposit controller, so "filled" is judged by production code. The
    // list may be empty or hold a zero amount. Adding an id a second time replaces the earlier
    // deposit.
    void Add(const std::string& id, const std::vector<TransactionProduct>& amounts) {
        auto deposit = std::make_shared<MultipleProductDepositController>();
        deposit->Initialize(id, nullptr, nullptr);
        deposit->AddAmounts(amounts);
        all[id] = deposit;
    }
    DepositsById all;
};

class MarkersTest : public testing::Test {
protected:
    MarkersTest() {
        Container& container = engine.GetContainer();
        container.BindInstance(characters).As<ICharactersSystem>();
        container.BindInstance(effects).As<IEffectsSystem>();
        container.BindInstance(deposits).As<IDepositsSystem>();
        characters->player = player;
        // The player sits in the same list as the enemies, so the model has to leave out both the
        // player and the dead enemy by itself.
        characters->all = {player, living, dead};
        ON_CALL(*living, Id()).WillByDefault(Return(11));
        ON_CALL(*living, Brain()).WillByDefault(Return(&alive));
        ON_CALL(*dead, Id()).WillByDefault(Return(12));
        ON_CALL(*dead, Brain()).WillByDefault(Return(&gone));
        ON_CALL(alive, IsDead()).WillByDefault(Return(false));
        ON_CALL(gone, IsDead()).WillByDefault(Return(true));
        // The ids of the level's deposits, as the spawning hands them out.
        deposits->Add("AMMORELOAD_2", {{"wood", 3}});
        deposits->Add("deposit_ammoreload_001", {});
        deposits->Add("tree_1", {{"wood", 4}});
        // Has a product entry but zero units of it, unlike the deposits with an empty list. It
        // must still count as empty.
        deposits->Add("tree_2", {{"wood", 0}});
        deposits->Add("warehouse_1", {});
    }

    // Asks a newly created model on each call, so no state passes from one call to the next and a
    // test may switch the compass between calls.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        // Starts with a null entry to prove that Markers() replaces what the list held. A leftover
        // entry would be dereferenced in the loop below.
        std::vector<std::shared_ptr<IMarkerWidgetUIModel>> markers{nullptr};
        engine.GetContainer().Create<MarkersWidgetUIModel>()->Markers(markers);
        for (const auto& marker : markers)
            ids.push_back(marker->PointerId());
        return ids;
    }

    // Declared ahead of the fakes, because members are built in order and two of them take the
    // journal in their constructors.
    Journal journal;
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    std::shared_ptr<Roster> characters = std::make_shared<Roster>(journal);
    std::shared_ptr<Compass> effects = std::make_shared<Compass>(journal);
    std::shared_ptr<DepositsRegistry> deposits = std::make_shared<DepositsRegistry>();
    std::shared_ptr<NiceMock<MockPlayer>> player = std::make_shared<NiceMock<MockPlayer>>();
    std::shared_ptr<NiceMock<MockEnemy>> living = std::make_shared<NiceMock<MockEnemy>>();
    std::shared_ptr<NiceMock<MockEnemy>> dead = std::make_shared<NiceMock<MockEnemy>>();
    NiceMock<MockBrain> alive, gone;
};

// AMMORELOAD_2 also holds wood, yet it appears once here: resource markers need the compass.
TEST_F(MarkersTest, WithoutTheCompassOnlyReloadPointsAreMarkedWhateverTheirPrefixCase) {
    EXPECT_THAT(Ids(), testing::ElementsAre("AMMORELOAD_2", "deposit_ammoreload_001"));
}

// AMMORELOAD_2 comes twice, once for its 3 wood and once as a reload point, while the empty
// deposit_ammoreload_001 gives its reload marker alone. Enemy 12 is dead and tree_2 holds 0 wood,
// so both are missing. The warehouse is marked although it holds nothing.
TEST_F(MarkersTest, TheCompassAddsLivingEnemiesWarehousesAndFilledDepositsAndKeepsEmptyReloadPoints) {
    effects->on = true;
    // Enemies first, then deposit by deposit its warehouse or resource marker before its reload marker.
    EXPECT_THAT(Ids(), testing::ElementsAre("11", "AMMORELOAD_2", "AMMORELOAD_2", "deposit_ammoreload_001", "tree_1",
                                            "warehouse_1"));
    effects->on = false;
    EXPECT_EQ(Ids().size(), 2u);
}

// The compass is on here, so the empty list comes from the missing player. Even the reload points,
// which need no compass, are gone.
TEST_F(MarkersTest, NoPlayerNoMarkers) {
    characters->player = nullptr;
    effects->on = true;
    EXPECT_TRUE(Ids().empty());
}

// The false cases cover an id with nothing left after "deposit_", a prefix that follows some other
// word, and an id shorter than the prefix, where the comparison must not run past the end.
TEST(MarkerIdPrefix, MatchesDirectlyOrAfterTheDepositPrefixIgnoringCase) {
    struct Case {
        std::string_view id, prefix;
        bool matches;
    };
    for (const Case& c :
         {Case{"ammoreload_001", "ammoreload", true}, Case{"deposit_ammoreload_001", "ammoreload", true},
          Case{"Deposit_AmmoReload_7", "ammoreload", true}, Case{"deposit_", "ammoreload", false},
          Case{"tree_ammoreload", "ammoreload", false}, Case{"WAREHOUSE", "warehouse", true},
          Case{"ware", "warehouse", false}})
        EXPECT_EQ(MarkersWidgetUIModel::HasIdPrefix(c.id, c.prefix), c.matches) << c.id;
}

TEST(MarkerPlacement, InViewSitsOnTheTargetAndOutOfViewIsPinnedInsideTheEdgeTurnedTowardsIt) {
    // Positions count from the panel's centre, so the edges lie at 500 and 1000. Less the border
    // of 50, pinned markers stop at 450 and 950.
    const Vec2 panel(1000, 2000);
    const float border = 50;
    struct Case {
        const char* what;
        Vec3 viewport;
        bool offScreen;
        Vec2 position;
        float rotation;
    };
    for (const Case& c : {
             // Offsets are viewport minus 0.5, times the panel: x = 1 gives 500 and is still in
             // view, x = 1.01 gives 510 and is pinned at 450. Rotation 0 points up and grows to
             // the left. For {-1, 2} each axis is clamped by itself, giving -450 and 950, and the
             // 45 degrees match the equal viewport offsets -1.5 and 1.5, not the pixel offsets
             // -1500 and 3000. A point behind the camera is pushed to the edge even when it
             // projects inside the panel.
             Case{"centre", {0.5f, 0.5f, 10}, false, {0, 0}, 0},
             Case{"on the right edge", {1, 0.5f, 10}, false, {500, 0}, 0},
             Case{"just past the right edge", {1.01f, 0.5f, 10}, true, {450, 0}, -90},
             Case{"straight below", {0.5f, -3, 10}, true, {0, -950}, -180},
             Case{"above on the left", {-1, 2, 10}, true, {-450, 950}, 45},
             // Behind the camera the projection is mirrored: a point projected below-left lies above-right.
             Case{"behind, projected below", {0.5f, 0.2f, -4}, true, {0, 950}, 0},
             Case{"behind, in the very middle", {0.5f, 0.5f, -4}, true, {0, -950}, -180},
         }) {
        const MarkerPlacement placement = PlaceMarker(c.viewport, panel, border);
        EXPECT_EQ(placement.offScreen, c.offScreen) << c.what;
        EXPECT_NEAR(placement.position.x, c.position.x, 0.01f) << c.what;
        EXPECT_NEAR(placement.position.y, c.position.y, 0.01f) << c.what;
        // Rotation has an expected value for pinned markers alone; for the others the last check
        // just asks that it is a number.
        if (c.offScreen) {
            EXPECT_NEAR(placement.rotation, c.rotation, 0.01f) << c.what;
        }
        // A point in the very middle has an offset of zero length and so no direction. Dividing by
        // that length would give NaN, which this catches.
        EXPECT_FALSE(std::isnan(placement.position.x) || std::isnan(placement.rotation)) << c.what;
    }
}

} // namespace
} // namespace Velkaro::Drovane
