/*
 * Checks the win streak at two levels: the streak system as the container builds it, and the bare
 * settings object that turns a count into a tier. The fixture mounts a three-tier settings asset,
 * binds a fake level source and a fixed unlock level of 3, then resolves and initializes the
 * system. Tests steer it by writing to the shared fake's level and by loading saved models, and
 * read back count, tier and rewards. A tier is an index into the settings list, with -1 for none.
 */
#include "engine/assets/assets.h"
#include "engine/ui/sprite.h"
#include "modules/globals/globals.h"
#include "survival/types.h"
#include "survival/world/streak/streak_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;

// Answers a single integer id with the given level; other integers read 0, and strings, floats,
// arrays and flags come back empty, zero or false.
struct UnlockAt : Object, Prototype::IGlobalsSystem {
    explicit UnlockAt(int level) : level(level) {}

    void Initialize() override {}
    void Dispose() override {}
    std::string GetString(std::string_view) const override { return {}; }
    int GetInt(std::string_view id) const override { return id == "WIN_STREAK_UNLOCK_LEVEL" ? level : 0; }
    float GetFloat(std::string_view) const override { return 0; }
    std::optional<std::vector<std::string>> GetStringArray(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }

    int level;
};

struct StreakTest : testing::Test {
    StreakTest() {
        // Indexes 0, 1 and 2 start at counts 2, 5 and 10, so a count of 7 gives index 1.
        Engine::Assets::Mount("shared/settings/StreakSettings.yaml", R"(
data:
  - {threshold: 2, rewardsIds: [BULLET_TIME], rewardsAmounts: [1]}
  - {threshold: 5, rewardsIds: [SPEED_UP, MONEY_SMALL], rewardsAmounts: [1, 2]}
  - {threshold: 10, rewardsIds: [MG5], rewardsAmounts: [1]}
)");
        Container& container = engine.GetContainer();
        // The container gets the same object the fixture holds, so a test changes the level the
        // system sees by assigning levels->level.
        container.BindInstance(levels).As<ILevelsSystem>();
        container.BindInstance(std::make_shared<UnlockAt>(3)).As<Prototype::IGlobalsSystem>();
        StreakModuleInstaller().InstallBindings(container);
        streak = &container.Resolve<IStreakSystem>();
        streak->Initialize();
    }

    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    Journal journal;
    // Has to follow journal, because its initializer passes that member on by reference.
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>(journal);
    IStreakSystem* streak = nullptr;
};

TEST_F(StreakTest, TheStreakGrowsFromItsUnlockLevelAndItsTierIsTheLastOneReached) {
    // One below the unlock level, so the increase leaves the count at 0; level 3 itself already
    // counts.
    levels->level = 2;
    streak->Increase();
    EXPECT_EQ(streak->StreakCount(), 0);
    levels->level = 3;
    streak->Increase();
    EXPECT_EQ(streak->StreakCount(), 1);
    EXPECT_EQ(streak->GetCurrentTier(), -1);
    EXPECT_TRUE(streak->GetCurrentRewards().rewardsIds.empty());

    const StreakPersistentModel seven{.streakCount = 7};
    streak->LoadPersistentModel(&seven);
    EXPECT_EQ(streak->GetCurrentTier(), 1);
    EXPECT_EQ(streak->GetCurrentRewards().rewardsAmounts, std::vector<int>({1, 2}));

    // Locked, the tier is none, yet the rewards are still those of the count.
    levels->level = 1;
    EXPECT_EQ(streak->GetCurrentTier(), -1);
    EXPECT_EQ(streak->GetCurrentRewards().threshold, 5);

    streak->Reset();
    EXPECT_EQ(streak->GeneratePersistentModel().streakCount, 0);
    // Reset has just left 0, so 7 is loaded again to give the null load something to clear.
    streak->LoadPersistentModel(&seven);
    streak->LoadPersistentModel(nullptr);
    EXPECT_EQ(streak->StreakCount(), 0);
}

TEST(StreakSettingsTest, TheListsOrderPicksTheTierAndEveryIndexWithoutAPictureGetsTheNoTierOne) {
    StreakSettings settings;
    EXPECT_EQ(settings.GetCurrentTier(3), -1);
    // The thresholds descend here: 6 reaches both, and the later entry wins although its threshold
    // is the smaller.
    settings.data = std::vector<StreakTierData>{{.threshold = 5}, {.threshold = 2}};
    EXPECT_EQ(settings.GetCurrentTier(6), 1);
    EXPECT_EQ(settings.GetCurrentTier(1), -1);
    EXPECT_EQ(&settings.GetDataForStreakCount(1), &StreakSettings::Empty);
    // Three null sprites make 0 to 2 the valid indexes, so -1 and 3 probe just outside both ends.
    settings.tierSprites.resize(3);
    settings.noTierSprite = std::make_shared<Engine::Sprite>();
    for (const int tier : {-1, 3})
        EXPECT_EQ(settings.GetTierSprite(tier), settings.noTierSprite);
    // An index in range returns its entry even when that is null; noTierSprite does not stand in
    // for it.
    EXPECT_EQ(settings.GetTierSprite(2), nullptr);
}

} // namespace
} // namespace Velkaro::Drovane
