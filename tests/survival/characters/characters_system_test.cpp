/*
 * Exercises the characters system with fake navigators and brains that write their calls into one
 * shared list. Tests register a template for a type, create characters from it by that type, and
 * then compare the recorded calls, the lookups and the scene objects behind the characters.
 * Together they cover a character's life from creation through ticking and walking to despawning,
 * including changes made to the set while it is being ticked.
 */
#include "engine/core/error.h"
#include "tests/survival/characters/support/character_fixture.h"

namespace Velkaro::Drovane {
namespace {

using namespace CharacterFakes;
using testing::ElementsAre;
using testing::IsEmpty;

// The factory is asked with the template's ControllerType, "hero", while the tag comes from the
// template's type, "PLAYER". Both the controller and its scene component must carry that tag.
TEST_F(CharactersFixture, MakesTagsBindsAndTicksACharacterFromItsTemplate) {
    AddTemplate<FakeNavigator, FakeBrain>("PLAYER", "player");
    settings->Characters[0].ControllerType = "hero";

    const auto player = Characters().Create("PLAYER");
    ASSERT_TRUE(player);
    EXPECT_THAT(factory->asked, ElementsAre("hero"));
    EXPECT_EQ(player->GetTag(), "PLAYER");
    EXPECT_EQ(Characters().GetPlayerCharacter(), player);
    EXPECT_EQ(Characters().Find(player->Id()), player);
    auto* component =
        player->GetTransform(ICharacterPositions::ROOT).Owner().GetComponent<CharacterControllerBehaviour>();
    ASSERT_TRUE(component);
    EXPECT_EQ(component->Owner().Name(), "PLAYER " + std::to_string(player->Id()));
    EXPECT_EQ(component->Character(), player.get());
    EXPECT_EQ(component->GetTag(), "PLAYER");
    // An unassigned point is the component's own.
    EXPECT_EQ(&player->GetTransform(ICharacterPositions::HEAD), &component->GetTransform());

    // Cleared so that the list holds just the two ticks. The order is part of the contract: the
    // navigator ticks before the brain, and the brain gets no fixed tick.
    calls.clear();
    Characters().Tick(0.1f);
    Characters().FixedTick(0.02f);
    EXPECT_THAT(calls, ElementsAre("PLAYER.navigator.Tick", "PLAYER.brain.Tick", "PLAYER.navigator.FixedTick"));
}

// The two failures differ. A type with no settings entry quietly gives null, whereas an entry that
// has no template objects gives null and logs an error. Neither leaves anything behind in the
// character list.
TEST_F(CharactersFixture, UnknownOrEmptyTypesMakeNothing) {
    settings->Characters.push_back(Character2Template{.Type = "EMPTY"});
    EXPECT_FALSE(Characters().Create("NOBODY"));
    EXPECT_THAT(engine.log.Lines(LogLevel::Error), IsEmpty());
    EXPECT_FALSE(Characters().Create("EMPTY"));
    EXPECT_THAT(engine.log.Take(LogLevel::Error),
                ElementsAre(testing::HasSubstr("Unable in create character of type EMPTY")));
    EXPECT_THAT(Characters().Characters(), IsEmpty());
    EXPECT_FALSE(Characters().GetPlayerCharacter());
}

TEST_F(CharactersFixture, ACharacterWithoutPartsLivesAndAnUnboundComponentThrows) {
    // The template has neither navigator nor brain. Its own component was never bound to a
    // controller, since binding happens to created characters, so asking it for one throws.
    SceneObject& bare = AddTemplate<>("RABBIT", "bare");
    EXPECT_THROW(bare.GetComponent<CharacterControllerBehaviour>()->Character(), CharacterControllerNotFoundException);

    const auto rabbit = Characters().Create("RABBIT");
    ASSERT_TRUE(rabbit);
    Characters().Tick(0.1f);
    Characters().FixedTick(0.1f);
    // Cancelling must cope with a character that has no navigator and no brain to notify.
    rabbit->CancelWalk();
    Characters().DespawnAll();
    EXPECT_THAT(Characters().Characters(), IsEmpty());
}

TEST_F(CharactersFixture, AWalkEndsOnceWithArrivalOrCancellation) {
    AddTemplate<FakeNavigator, FakeBrain>("ZOMBIE", "zombie");
    const auto zombie = Characters().Create("ZOMBIE");
    auto& navigator = *dynamic_cast<FakeNavigator*>(zombie->Navigator());
    std::vector<std::string> ends;
    const auto walk = [&](std::string name) {
        // The name is captured by copy because the callback outlives the call to walk; the list is
        // captured by reference so that results reach the test.
        zombie->WalkTo(Vec3(1), Quat(1, 0, 0, 0),
                       [&ends, name](bool arrived) { ends.push_back(name + (arrived ? " arrived" : " cancelled")); });
    };

    // Not moving: nobody hears of the cancel.
    calls.clear();
    zombie->CancelWalk();
    EXPECT_THAT(calls, IsEmpty());

    walk("first");
    // Starting a second walk first ends the running one: its callback gets false, the brain hears
    // of the cancel, the navigator stops, and only then does the new MoveTo go out.
    walk("second");
    navigator.Arrive();
    // The repeated arrival still reaches the brain, hence two OnWalkCompleted entries, but the
    // walk's callback was used up by the first and is not called again.
    navigator.Arrive();
    EXPECT_THAT(ends, ElementsAre("first cancelled", "second arrived"));
    EXPECT_THAT(calls,
                ElementsAre("ZOMBIE.navigator.MoveTo", "ZOMBIE.brain.OnWalkCancelled", "ZOMBIE.navigator.CancelMove",
                            "ZOMBIE.navigator.MoveTo", "ZOMBIE.brain.OnWalkCompleted", "ZOMBIE.brain.OnWalkCompleted"));
}

TEST_F(CharactersFixture, TheFirstPlayerIsThePlayerAndDespawnReturnsObjectsToThePool) {
    SceneObject& original = AddTemplate<FakeNavigator>("PLAYER", "player");
    const auto first = Characters().Create("PLAYER");
    const auto second = Characters().Create("PLAYER");
    EXPECT_NE(first->Id(), second->Id());
    EXPECT_EQ(Characters().GetPlayerCharacter(), first);
    EXPECT_EQ(Characters().GetCharactersByType("PLAYER").size(), 2u);

    SceneObject& firstObject = first->GetTransform(ICharacterPositions::ROOT).Owner();
    calls.clear();
    Characters().Despawn(first->Id());
    // Despawning an id that is already gone does nothing, so Dispose is recorded once.
    Characters().Despawn(first->Id());
    EXPECT_THAT(calls, ElementsAre("PLAYER.navigator.Dispose"));
    EXPECT_FALSE(firstObject.IsActiveSelf());
    // With the first gone, the remaining character of the type takes over as the player, without
    // any new creation.
    EXPECT_EQ(Characters().GetPlayerCharacter(), second);

    // The freed slot goes to the next one, which the returned object serves again.
    engine.Step();
    const auto third = Characters().Create("PLAYER");
    EXPECT_EQ(&third->GetTransform(ICharacterPositions::ROOT).Owner(), &firstObject);
    // The newcomer becomes the player although the second is older, because the lookup goes by
    // slot and the newcomer took the first slot.
    EXPECT_EQ(Characters().GetPlayerCharacter(), third);
    EXPECT_FALSE(original.IsActiveSelf());

    Characters().DespawnAll();
    EXPECT_THAT(Characters().Characters(), IsEmpty());
    EXPECT_FALSE(Characters().GetPlayerCharacter());
}

// A boomer that dies in its own tick can complete a goal, which despawns and spawns enemies in mid-loop.
TEST_F(CharactersFixture, ATickOverCharactersThatDespawnAndSpawnOthersTicksEachLiveOneOnce) {
    AddTemplate<FakeBrain>("BOOMER", "boomer");
    AddTemplate<FakeBrain>("ZOMBIE", "zombie");
    auto boomer = Characters().Create("BOOMER");
    auto zombie = Characters().Create("ZOMBIE");
    // The ids are captured as values because both pointers are reset below, before this runs. The
    // callback removes the character that is ticking, removes one whose turn has not come, and
    // adds a third.
    dynamic_cast<FakeBrain*>(boomer->Brain())->onTick = [&, boomerId = boomer->Id(), zombieId = zombie->Id()] {
        Characters().Despawn(boomerId);
        Characters().Despawn(zombieId);
        Characters().Create("ZOMBIE");
    };
    // The test gives up its own references, so the system alone must keep the boomer alive until
    // its tick returns.
    boomer.reset();
    zombie.reset();
    calls.clear();
    Characters().Tick(0.1f);
    Characters().Tick(0.1f);
    // The boomer's own tick survives its despawn; the old zombie never ticks again, the new one from the next frame.
    std::vector<std::string> ticks;
    // Creation and disposal may add other entries, so only the ticks are kept; the leading dot in
    // the suffix also leaves out FixedTick.
    for (const std::string& call : calls)
        if (call.ends_with(".Tick"))
            ticks.push_back(call);
    EXPECT_THAT(ticks, ElementsAre("BOOMER.brain.Tick", "ZOMBIE.brain.Tick"));
    // Two were created up front and one in the loop, and two were despawned, which leaves the new
    // zombie.
    EXPECT_EQ(Characters().Characters().size(), 1u);
}

} // namespace
} // namespace Velkaro::Drovane
