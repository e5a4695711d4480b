/*
 * Drives the effects system with fake screens, characters, goals and experience bound in its
 * container, and moves time by calling Tick. Creating an effect lists it under its entity;
 * applying it starts its clock and switches on what it does. A tick, a removal or Dispose ends it
 * later, while an instant effect is over as soon as it is applied. The outcome is read from the
 * fakes, from the entity's list or from a second service that derives a time factor from the
 * effects.
 */
#include "modules/rewards/value_cache_system.h"
#include "survival/characters/effects/character_effects_service.h"
#include "survival/economy/effects/effects_module.h"
#include "survival/types.h"
#include "survival/world/goals/goals.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/economy/support/economy_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::NiceMock;

// The journal is declared ahead of the fakes built on it, because members are initialised in order
// of declaration. Initialize comes last in the constructor, once the bindings and the player are
// in place.
struct TimedEffectsFixture : testing::Test {
    TimedEffectsFixture() {
        Container& container = engine.GetContainer();
        container.BindInstance(screens).As<ISurvivalScreens>();
        container.BindInstance(characters).As<ICharactersSystem>();
        container.BindInstance(goals).As<IGoalsService>();
        container.BindInstance(xp).As<IXpResourcesUseCases>();
        EffectsModuleInstaller().InstallBindings(container);
        characters->player = player;
        Effects().Initialize();
    }

    // Resolves anew at each call, so the tests depend on the container handing back the same
    // system every time.
    IEffectsSystem& Effects() { return engine.GetContainer().Resolve<IEffectsSystem>(); }

    // Applies what it creates, since Create alone leaves the remaining time at 0. A time of 0 sets
    // no clock: the effect stays until it is removed or, if instant, has ended by the time this
    // returns. Entity 7 is the one the tests treat as the player.
    std::shared_ptr<IEffectController> Apply(eEffectType type, float value, float time, int entity = 7) {
        auto effect =
            Effects().Create({.EntityId = entity, .EffectType = type, .EffectValue = value, .EffectTime = time});
        effect->ApplyEffect();
        return effect;
    }

    /// How many ticks of `step` it takes until the entity has no effect of that type left.
    int TicksUntilGone(int entity, eEffectType type, float step, int limit = 1000) {
        int ticks = 0;
        // The limit keeps an effect that never ends from hanging the test: the count then comes
        // back as the limit and the comparison fails.
        while (Effects().HasEffectOfType(entity, type) && ticks < limit) {
            Effects().Tick(step);
            ++ticks;
        }
        return ticks;
    }

    Testing::TestEngine engine{RegisterSurvivalTypes};
    Journal journal;
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>(journal);
    std::shared_ptr<FakeCharacters> characters = std::make_shared<FakeCharacters>(journal);
    std::shared_ptr<FakeGoals> goals = std::make_shared<FakeGoals>(journal);
    std::shared_ptr<FakeXp> xp = std::make_shared<FakeXp>();
    std::shared_ptr<NiceMock<MockPlayer>> player = std::make_shared<NiceMock<MockPlayer>>();
};

TEST_F(TimedEffectsFixture, TimedEffectsRunOutOnTheirOwnClocksAndUntimedOnesStay) {
    Apply(eEffectType::BULLET_TIME, 0.5f, 10);
    // A time of 10 in steps of 0.5 is 20 ticks, so the effect has to go on the tick that uses up
    // its time and not on the one after.
    EXPECT_EQ(TicksUntilGone(7, eEffectType::BULLET_TIME, 0.5f), 20);
    EXPECT_TRUE(Effects().GetEntityEffects(7).empty()) << "the entry of an entity whose last effect ran out is gone";

    // Two of a type side by side: the shorter ends alone, and the other keeps working.
    const auto longer = Apply(eEffectType::SPEED_BOOST, 2, 3);
    Apply(eEffectType::SPEED_BOOST, 1.5f, 1);
    // This takes the two clocks from 3 and 1 to 2 and 0.
    Effects().Tick(1);
    ASSERT_EQ(Effects().GetEntityEffects(7).size(), 1u);
    EXPECT_EQ(Effects().GetEntityEffects(7)[0], longer);
    EXPECT_FLOAT_EQ(longer->RemainingTime(), 2);

    // A time of 0 must not be taken for a clock that has run out, or this one would go at the
    // first of the 100 ticks.
    const auto forever = Apply(eEffectType::LEVEL_GOALS_COMPASS, 1, 0);
    for (int i = 0; i < 100; ++i)
        Effects().Tick(1);
    EXPECT_TRUE(Effects().HasEffectOfType(7, eEffectType::LEVEL_GOALS_COMPASS));
    EXPECT_FALSE(Effects().HasEffectOfType(8, eEffectType::LEVEL_GOALS_COMPASS));

    // Made but never applied: its remaining time is 0, so a timed one goes at the next tick.
    Effects().Create({.EntityId = 9, .EffectType = eEffectType::INFINITE_AMMO, .EffectValue = 1, .EffectTime = 5});
    EXPECT_TRUE(Effects().HasEffectOfType(9, eEffectType::INFINITE_AMMO));
    Effects().Tick(0.01f);
    EXPECT_FALSE(Effects().HasEffectOfType(9, eEffectType::INFINITE_AMMO));
}

TEST_F(TimedEffectsFixture, InstantEffectsGiveExperienceOrTimeAndEndWithinTheirOwnActivation) {
    GoalsGroup& group = SceneObject::Create("Goals").AddComponent<GoalsGroup>();
    group.TimeLimit = 100;
    goals->group = &group;

    // Refreshes are measured from here, so those made while setting up do not matter.
    const int before = screens->gameplayRefreshes;
    Apply(eEffectType::ADD_PLAYER_XP, 50, 0);
    EXPECT_FLOAT_EQ(xp->gained, 50);
    EXPECT_TRUE(Effects().GetEntityEffects(7).empty());
    EXPECT_EQ(screens->gameplayRefreshes - before, 2) << "its deactivation, then its activation";

    // 100 + 12.2 is 112.2, which the whole-number limit takes up to 113.
    Apply(eEffectType::ADD_LEVEL_TIME_LIMIT, 12.2f, 0);
    EXPECT_EQ(group.TimeLimit, 113u) << "rounded up";
    EXPECT_FALSE(Effects().HasEffectOfType(7, eEffectType::ADD_LEVEL_TIME_LIMIT));
}

TEST_F(TimedEffectsFixture, InfiniteStaminaEndsOnlyWithTheLastOfItsKind) {
    Apply(eEffectType::INFINITE_STAMINA, 1, 2);
    Apply(eEffectType::INFINITE_STAMINA, 1, 5);
    EXPECT_TRUE(player->stamina.infinite);
    // The clocks now stand at 0 and 3. Both effects share one flag on the player, so the first to
    // end must leave it on for the other.
    Effects().Tick(2);
    EXPECT_TRUE(player->stamina.infinite) << "the other one still runs";
    Effects().Tick(3);
    EXPECT_FALSE(player->stamina.infinite);

    // The debug removal of one of two still listed leaves the stamina to the other.
    const auto first = Apply(eEffectType::INFINITE_STAMINA, 1, 2);
    Apply(eEffectType::INFINITE_STAMINA, 1, 4);
    // Removal through the system takes the effect off the list at once, unlike RemoveEffect called
    // on the effect itself, which leaves it listed until a tick.
    Effects().RemoveEffect(7, first);
    EXPECT_TRUE(player->stamina.infinite);
    EXPECT_EQ(Effects().GetEntityEffects(7).size(), 1u);

    // Without a player nothing is switched and the heads-up menu is not refreshed.
    characters->player = nullptr;
    const int before = screens->gameplayRefreshes;
    Apply(eEffectType::INFINITE_STAMINA, 1, 1);
    EXPECT_EQ(screens->gameplayRefreshes, before);
}

TEST_F(TimedEffectsFixture, ADebugRemovalEndsATimedEffectNowAndAgainAtTheNextTick) {
    int deactivations = 0;
    const auto effect = Apply(eEffectType::INFINITE_AMMO, 1, 10);
    // Set after the effect is applied, so the refresh of its activation is not counted and each
    // count is a deactivation.
    screens->onGameplayRefresh = [&] { ++deactivations; };
    effect->RemoveEffect();
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(Effects().HasEffectOfType(7, eEffectType::INFINITE_AMMO)) << "it stays listed";
    // A step of 0.1 is far short of the 10 the effect was given, so it goes because of the
    // removal, not its clock. The tick deactivates it a second time, which means that ending this
    // effect twice has to be harmless.
    Effects().Tick(0.1f);
    EXPECT_EQ(deactivations, 2);
    EXPECT_FALSE(Effects().HasEffectOfType(7, eEffectType::INFINITE_AMMO));
}

// The enemies' time factor is kept between changes of the player's effects: each way an effect comes or goes shows.
TEST_F(TimedEffectsFixture, TheBulletTimeFactorFollowsEveryEffectThatComesOrGoes) {
    engine.GetContainer().Bind<CharacterEffectsService>().As<ICharacterEffectsService>();
    // Resolved and read before there are effects, so the later values prove that the service does
    // not hold on to its first answer of 1.
    const ICharacterEffectsService& service = engine.GetContainer().Resolve<ICharacterEffectsService>();
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 1);
    Apply(eEffectType::BULLET_TIME, 0.5f, 1);
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 0.5f);
    const auto untimed = Apply(eEffectType::BULLET_TIME, 0.4f, 0);
    Apply(eEffectType::BULLET_TIME, 0.1f, 0, 8);
    Apply(eEffectType::SPEED_BOOST, 2, 0);
    // The factors of one entity multiply: 0.5 times 0.4 is 0.2.
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 0.2f) << "another entity's or another kind's count for nothing";
    Effects().Tick(2);
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 0.4f) << "the timed one ran out";
    Effects().RemoveEffect(7, untimed);
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 1);

    Apply(eEffectType::BULLET_TIME, 0.5f, 0);
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 0.5f);
    // No effect comes or goes here, only the player's id changes, so a factor kept from before
    // must not be reused for another id.
    ON_CALL(*player, Id()).WillByDefault(testing::Return(8));
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 0.1f) << "the player's own, whoever that is";
    ON_CALL(*player, Id()).WillByDefault(testing::Return(7));
    // Dispose drops all effects, and Initialize makes the system usable again. The service is the
    // same object throughout and has to pick up the new 0.25 as well.
    Effects().Dispose();
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 1);
    Effects().Initialize();
    Apply(eEffectType::BULLET_TIME, 0.25f, 0);
    EXPECT_FLOAT_EQ(service.GetTimescaleFactor(), 0.25f);
}

TEST_F(TimedEffectsFixture, QuittingWithEffectsRunningEndsThemAfterTheValueCacheHasGone) {
    auto& cache = SceneObject::Create("Cache").AddComponent<Prototype::ValueCacheSystem>();
    cache.Initialize();
    cache.AddValue("xp", 30);
    Apply(eEffectType::INFINITE_STAMINA, 1, 0);
    Apply(eEffectType::BULLET_TIME, 0.5f, 10);

    std::vector<double> read;
    screens->onGameplayRefresh = [&] { read.push_back(cache.GetValue("xp")); };
    // The order is the point: each refresh made while effects end reads a cache already disposed
    // of, which must answer 0 and not the 30 put in. The two zeros belong to the two effects, the
    // untimed one included.
    cache.Dispose();
    Effects().Dispose();
    EXPECT_EQ(read, (std::vector<double>{0, 0}));
    EXPECT_FALSE(player->stamina.infinite);
    EXPECT_TRUE(Effects().GetEntityEffects(7).empty());
}

} // namespace
} // namespace Velkaro::Drovane
