/*
 * Checks how enemies get into and out of the world: by direct calls to the use cases and by spawn
 * regions that wait for a named game event. The tests place regions in the scene, publish events,
 * and look at the resulting characters' positions, brains and states. A last test needs no engine
 * and works out spawn amounts and weights from the progress.
 */
#include "survival/characters/enemies/enemies.h"
#include "survival/world/regions/region_elements.h"
#include "tests/survival/characters/support/enemy_fixture.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using State = eSpecialCharacterState;
using testing::Optional;

struct EnemiesTest : EnemyFakes::EnemiesFixture {
    EnemiesTest() {
        EnemiesInstaller().InstallBindings(engine.GetContainer());
        // Despawning has to be announced as an event; the counter shows that it happens once per
        // enemy.
        events->Subscribe(GameplayEvents::ENEMY_DESPAWNED, {Unowned, [this](const std::any&) { ++despawns; }});
    }

    EnemiesUseCases& Enemies() { return engine.GetContainer().Resolve<EnemiesUseCases>(); }
    // The event name and groups are set before the injection and the step, so they are in place
    // when the region starts to run. The returned reference belongs to the scene object, not to
    // the caller.
    EnemySpawnRegionWorldElement& Region(Vec3 position, std::string event,
                                         std::vector<EnemySpawnRegionWorldElement::EnemySetup> groups) {
        SceneObject& object = SceneObject::Create("EnemySpawn");
        object.GetTransform().SetPosition(position);
        auto& region = object.AddComponent<EnemySpawnRegionWorldElement>();
        region.eventToSpawn = std::move(event);
        region.EnemiesToSpawn = std::move(groups);
        engine.GetContainer().InjectTree(object);
        engine.Step();
        return region;
    }
    // Returns its own vector, so a loop over it is not disturbed if the system's characters
    // change.
    std::vector<std::shared_ptr<ICharacterController>> Zombies() {
        return Characters().GetCharactersByType("ZOMBIE_NORMAL");
    }

    int despawns = 0;
};

TEST_F(EnemiesTest, AnEnemyComesNearItsRegionAndGoesWithAnAnnouncement) {
    Region(Vec3(4, 0, -2), "NEVER", {});
    auto& region = *Scenes::FindComponent<EnemySpawnRegionWorldElement>();
    // Repeated because one placement could fall within the bounds by luck: each of the twenty must
    // stay within 1.5 of the region on x and z, at the region's height.
    for (int i = 0; i < 20; ++i) {
        const auto enemy = Enemies().SpawnEnemyAt(eEnemyType::ZOMBIE_NORMAL, region);
        ASSERT_NE(enemy, nullptr);
        const Vec3 offset = enemy->GetPosition(ICharacterPositions::ROOT) - Vec3(4, 0, -2);
        EXPECT_LE(std::abs(offset.x), 1.5f);
        EXPECT_LE(std::abs(offset.z), 1.5f);
        EXPECT_EQ(offset.y, 0);
    }
    // The fixture has no template for this kind, so the direct call gives null instead of
    // throwing.
    EXPECT_EQ(Enemies().SpawnEnemy(eEnemyType::TUTORIAL_RABBIT), nullptr);

    const auto enemy = Enemies().SpawnEnemy(eEnemyType::ZOMBIE_NORMAL);
    // The id is read beforehand, so the lookup after the despawn does not depend on the enemy.
    const int id = enemy->Id();
    Enemies().DespawnEnemy(*enemy);
    EXPECT_EQ(Characters().Find(id), nullptr);
    EXPECT_EQ(despawns, 1);
}

TEST_F(EnemiesTest, AGroupOfTheLevelsLoadStartsWithTheLevelAndALateOneGoesStraightForThePlayer) {
    // The player stands 20 away from the first region, whose zombies must not have noticed anyone
    // at the start of the level.
    SpawnPlayer(Vec3(0, 0, 20));
    Region(Vec3(0), "LEVEL_LOADED", {{eEnemyType::ZOMBIE_NORMAL, 3}});
    Region(Vec3(10, 0, 0), "GOAL_2_COMPLETED", {{eEnemyType::ZOMBIE_NORMAL, 2}});
    events->Publish(GameplayEvents::LEVEL_LOADED);
    ASSERT_EQ(Zombies().size(), 3u);
    for (const auto& zombie : Zombies()) {
        // This region lies at the origin, so the length of the position is the distance from it.
        // The limit is 1, with a little room for rounding.
        EXPECT_LE(glm::length(zombie->GetPosition(ICharacterPositions::ROOT)), 1.0001f);
        EXPECT_FALSE(BrainOf(zombie).HasDetectedTarget());
    }

    events->Publish("GOAL_2_COMPLETED");
    ASSERT_EQ(Zombies().size(), 5u);
    // The loop covers all five zombies, and the count of two shows that the late event alerted
    // only its own group, not the three already there.
    int late = 0;
    for (const auto& zombie : Zombies())
        if (BrainOf(zombie).HasDetectedTarget()) {
            ++late;
            EXPECT_TRUE(BrainOf(zombie).IsAlerted());
            // Its spawn animation ends with the start.
            zombie->Brain()->SendEvent("Starter");
            EXPECT_THAT(StateOf(zombie), Optional(State::FOLLOWING_TARGET));
        }
    EXPECT_EQ(late, 2);
}

TEST_F(EnemiesTest, AKindWithoutATemplateStopsItsGroupThere) {
    // The failing kind stands in the middle on purpose: the zombie before it stays, the one after
    // it is never made, and the error is logged once instead of leaving Publish.
    Region(Vec3(0), "LEVEL_LOADED",
           {{eEnemyType::ZOMBIE_NORMAL, 1}, {eEnemyType::TUTORIAL_RABBIT, 1}, {eEnemyType::ZOMBIE_NORMAL, 1}});
    events->Publish(GameplayEvents::LEVEL_LOADED);
    EXPECT_EQ(Zombies().size(), 1u);
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), testing::ElementsAre(testing::HasSubstr("TUTORIAL_RABBIT")));
}

TEST(EnemiesSpawnerSettingsTest, TheAmountAndWeightRiseBetweenTheMarks) {
    EnemiesSpawnerSettings settings;
    settings._spawnSetupByEnemy = {{.enemyType = eEnemyType::ZOMBIE_FAST,
                                    ._progressToStart = 20,
                                    .initialWeight = 1,
                                    .initialAmount = 1,
                                    ._progressToReachFinal = 60,
                                    .finalWeight = 3,
                                    .finalAmount = 4},
                                   {.enemyType = eEnemyType::ZOMBIE_FAST, .initialAmount = 9}};
    // Two entries name the same kind; the first one wins, so the initial amount is 1 and not 9.
    const auto* setup = settings.FindSpawnSetup(eEnemyType::ZOMBIE_FAST);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->initialAmount, 1);
    EXPECT_EQ(settings.FindSpawnSetup(eEnemyType::ZOMBIE_NORMAL), nullptr);
    const struct {
        float progress;
        int amount;
        float weight;
    } cases[] = {{0.1f, 0, 0}, {0.2f, 1, 1}, {0.4f, 2, 2}, {0.6f, 4, 3}, {0.9f, 4, 3}};
    for (const auto& each : cases) {
        EXPECT_EQ(setup->GetAmount(each.progress), each.amount) << each.progress;
        EXPECT_FLOAT_EQ(setup->GetWeight(each.progress), each.weight) << each.progress;
    }
}

} // namespace
} // namespace Velkaro::Drovane
