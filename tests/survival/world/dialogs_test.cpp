/*
 * Checks that dialog lines are spoken by the right character when their event arrives on the event
 * bus. The fixture loads a controller and two characters, and the tests register those as talkers,
 * publish events and read the spoken flag of each line. A line is spent only when it is really
 * said.
 */
#include "survival/characters/talk/character_talk.h"
#include "survival/types.h"
#include "survival/world/dialogs/dialogs_controller.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;

struct DialogsTest : testing::Test {
    DialogsTest() {
        engine.GetContainer().Bind<EventsService>();
        engine.LoadScene(R"(
- {name: Level, DialogsController: {}}
- {name: Player, CharacterTalk: {TalkerName: Player}}
- {name: Scout, CharacterTalk: {TalkerName: Scout}}
)");
        dialogs = &engine.Find<DialogsController>("Level");
        engine.Step();
    }

    void Lines(std::vector<DialogLine> lines) { dialogs->data.lines = std::move(lines); }

    std::vector<bool> Spoken() const {
        std::vector<bool> spoken;
        // Needs lines to have been set: a level without any leaves them empty, and this
        // dereferences them.
        for (const DialogLine& line : *dialogs->data.lines)
            spoken.push_back(line.HasBeenSpoken);
        return spoken;
    }

    EventsService& Events() { return engine.GetContainer().Resolve<EventsService>(); }

    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    DialogsController* dialogs = nullptr;
};

TEST_F(DialogsTest, LinesAreSaidOnceOnTheirEventByTheirTalkerWhenItIsThere) {
    // Two lines may share an event and both are said. The lower-case name matches nothing, because
    // names are compared exactly.
    Lines({{.EventName = "LEVEL_START", .Character = "Player", .MessageKey = "HELLO"},
           {.EventName = "LEVEL_START", .Character = "Player", .MessageKey = "AGAIN"},
           {.EventName = "GOAL_2_COMPLETED", .Character = "Scout", .MessageKey = "GOOD"},
           {.EventName = "level_start", .Character = "Player", .MessageKey = "NEVER"}});
    auto& player = engine.Find<CharacterTalk>("Player");
    dialogs->RegisterTalker(player);
    // Registering the same talker again must leave no second entry: one UnregisterTalker at the
    // end is enough to make the lookup return null.
    dialogs->RegisterTalker(player);

    Events().Publish(GameplayEvents::LEVEL_START);
    EXPECT_THAT(Spoken(), ElementsAre(true, true, false, false));
    EXPECT_TRUE(player.IsTalking());

    Goal first({.TargetAmount = 1});
    Goal second({.TargetAmount = 1});
    // Goals are counted from 0 but named from 1, so index 1 gives "GOAL_2_COMPLETED".
    second.Index = 1;
    Events().Publish(GameplayEvents::GOAL_COMPLETED, &first);
    Events().Publish(GameplayEvents::GOAL_COMPLETED, &second);
    // The scout has not joined yet: its line waits for the next time.
    EXPECT_THAT(Spoken(), ElementsAre(true, true, false, false));
    dialogs->RegisterTalker(engine.Find<CharacterTalk>("Scout"));
    // The scout is there now, but this is the first goal, so its line stays unsaid until the
    // second is published.
    Events().Publish(GameplayEvents::GOAL_COMPLETED, &first);
    EXPECT_THAT(Spoken(), ElementsAre(true, true, false, false));
    Events().Publish(GameplayEvents::GOAL_COMPLETED, &second);
    EXPECT_THAT(Spoken(), ElementsAre(true, true, true, false));

    dialogs->UnregisterTalker(player);
    EXPECT_EQ(dialogs->FindTalker("Player"), nullptr);
}

TEST_F(DialogsTest, ALevelWithoutLinesSaysNothingAndAGoneControllerLeavesTheBus) {
    dialogs->RegisterEvent("LEVEL_START");
    EXPECT_FALSE(dialogs->data.lines);
    // The controller listens even without lines, so it has to leave the bus when it is destroyed.
    EXPECT_TRUE(Events().HasListeners(GameplayEvents::ENEMY_KILLED));
    Destroy(Ref<Component>(dialogs));
    engine.Step();
    EXPECT_FALSE(Events().HasListeners(GameplayEvents::ENEMY_KILLED));
}

} // namespace
} // namespace Velkaro::Drovane
