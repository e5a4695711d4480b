/*
 * Tests the speech bubble of a character: lines said one after another, a line that comes during
 * the fade-out, and an object switched off in mid-line. The scene sets ten characters per second,
 * half a second for a fade and one second after a line, and the run times are sums of these. The
 * start and end events show where one talk stops and the next begins.
 */
#include "engine/ui/label.h"
#include "survival/characters/talk/character_talk.h"
#include "survival/types.h"
#include "survival/world/events/events_service.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using Testing::TestEngine;

struct TalkFixture : testing::Test {
    CharacterTalk& LoadedTalk() {
        // Bound before the scene loads, because the talk in it sends its events through this
        // service.
        engine.GetContainer().BindInstance(events);
        engine.LoadScene(R"(
- name: Player
  CharacterTalk: {dialog: Bubble, label: Bubble/Text, charsPerSecond: 10, fadeDuration: 0.5, delayAfterLine: 1}
  children:
  - name: Bubble
    RectTransform: {size: [200, 50]}
    Canvas: {}
    CanvasGroup: {}
    children: [{name: Text, RectTransform: {size: [200, 50]}, Label: {}}]
)");
        return engine.Find<CharacterTalk>("Player");
    }

    TalkFixture() {
        for (const std::string& name : {GameplayEvents::DIALOG_START, GameplayEvents::DIALOG_END})
            events->Subscribe(name, {Unowned, [this, name](const std::any&) { heard.push_back(name); }});
    }

    Label& Text() { return engine.Find<Label>("Player/Bubble/Text"); }

    TestEngine engine{RegisterSurvivalTypes};
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    // Has to stay below `engine` and `events`: members are initialized in the order of
    // declaration, and LoadedTalk() uses both.
    CharacterTalk& talk = LoadedTalk();
    std::vector<std::string> heard;
};

TEST_F(TalkFixture, LinesQueuedTogetherAreSaidInOneTalk) {
    talk.Talk("abcd");
    talk.Talk("ef");
    EXPECT_TRUE(engine.Find("Bubble").IsActiveSelf());
    // The fade-in takes 0.5 and four characters 0.4, so the first line is complete, with 0.2 to
    // spare.
    engine.Run(0.5 + 0.4 + 0.2);
    EXPECT_EQ(Text().Text(), "abcd");
    engine.Run(1);
    EXPECT_EQ(Text().Text(), "ef");
    EXPECT_THAT(heard, ElementsAre("DIALOG_START"));
    // Rest of the second line, the delay after it, and a fade-out of 0.5 with a little over.
    engine.Run(0.2 + 1 + 0.6);
    EXPECT_THAT(heard, ElementsAre("DIALOG_START", "DIALOG_END"));
    EXPECT_FALSE(engine.Find("Bubble").IsActiveSelf());
    EXPECT_FALSE(talk.IsTalking());
}

// A line that comes while the bubble fades out is said by a new talk at once, not at some later line.
TEST_F(TalkFixture, ALineDuringTheFadeOutStartsTheNextTalk) {
    talk.Talk("ab");
    // The fade-out begins at 1.7 and ends at 2.2, so at 1.9 the bubble is half gone and the end
    // has not been sent.
    engine.Run(0.5 + 0.2 + 1 + 0.2);
    ASSERT_THAT(heard, ElementsAre("DIALOG_START"));
    talk.Talk("cd");
    engine.Run(0.5);
    EXPECT_THAT(heard, ElementsAre("DIALOG_START", "DIALOG_END", "DIALOG_START"));
    engine.Run(0.5 + 0.3);
    EXPECT_EQ(Text().Text(), "cd");
    EXPECT_TRUE(talk.IsTalking());
}

// A player pooled in mid-line speaks again when it comes back.
TEST_F(TalkFixture, AChangeOfObjectInMidLineForgetsTheTalk) {
    talk.Talk("abcdefgh");
    talk.Talk("later");
    // Two of eight characters into the line, with another line waiting.
    engine.Run(0.7);
    talk.Owner().SetActive(false);
    EXPECT_FALSE(engine.Find("Bubble").IsActiveSelf());
    talk.Owner().SetActive(true);
    EXPECT_FALSE(talk.IsTalking());

    heard.clear();
    talk.Talk("again");
    EXPECT_THAT(heard, ElementsAre("DIALOG_START"));
    engine.Run(0.5 + 0.6);
    // Neither the broken line nor the queued "later" may come back.
    EXPECT_EQ(Text().Text(), "again");
}

} // namespace
} // namespace Velkaro::Drovane
