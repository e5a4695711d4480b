/*
 * Follows text from markup to vertices: which tags are stripped, which styles they leave, how the
 * text is fitted into its box and how many corners are drawn. The label tests load a one-object
 * scene and read the label back after SetText or Draw, while the style test calls the parser
 * directly.
 */
#include "engine/runtime/runtime.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"
#include "tests/engine/support/test_canvas.h"

namespace Velkaro::Testing {
namespace {

using LabelTest = CanvasTest;

TEST_F(LabelTest, BrokenTagsDoNoHarm) {
    Load("{name: Text, Label: {}}");
    Label& label = engine.Find<Label>("Text");
    // Tags match in either case and need no partner, and what cannot be read as a tag stays in the
    // plain text as typed.
    for (const auto& [text, plain] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"<b>a</b><I>b</I><nobr>c", "abc"},
             {"</color></b>a</size>", "a"},
             {"1 < 2 <b>> 0", "1 < 2 > 0"},
             {"<color=nonsense>a<size=>", "<color=nonsense>a<size=>"},
             {"<><sprite name=\"\"><b", "<><sprite name=\"\"><b"},
             {"a<sprite name=\"gold\">b<sprite name=\"gems\"/>c<br>", "abc\n"}}) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
        EXPECT_EQ(label.Text(), text);
        Draw();
    }
    EXPECT_TRUE(engine.log.Lines(LogLevel::Warning).empty());
}

// A label that is not shown yet makes its letters when asked, so that its first drawing finds them made.
TEST_F(LabelTest, AHiddenLabelMakesTheGlyphsOfItsTextWhenAsked) {
    // The letter b occurs only inside the tag, so its missing image below shows that glyphs come
    // from the parsed text and not from the markup.
    Load("{name: Text, active: false, Label: {text: \"<b>Q</b>\u00e6\"}}");
    Font& font = Runtime::Get<Font>();
    ASSERT_FALSE(font.Find(U'Q').image);
    engine.Find<Label>("Text").PrepareGlyphs();
    EXPECT_TRUE(font.Find(U'Q').image);
    EXPECT_TRUE(font.Find(U'\u00e6').image);
    EXPECT_FALSE(font.Find(U'b').image);
}

TEST(RichTextTest, StylesNest) {
    // With a base size of 40, +20 gives d a scale of (40 + 20) / 40 = 1.5. Closing the green
    // brings back the red beneath it, and the b tag, never closed, still holds for d.
    const auto text = ParseRichText("<color=#f00>a<size=50%><color=#00FF00><b>b</color>c</size><size=+20>d", 40);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, (Color{0, 1, 0}));
    EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(text[2].scale, 0.5f);
    EXPECT_EQ(text[3].scale, 1.5f);
    EXPECT_TRUE(!text[0].bold && text[3].bold);
    EXPECT_EQ(ParseRichText("<size=%30>LV</size>2", 40).front().scale, 0.3f);
}

TEST_F(LabelTest, WrapsAtBlanksThenShrinksButNotBelowItsLeast) {
    Load("{name: Text, RectTransform: {size: [200, 100]}, Label: {size: 40, minSize: 20}}");
    Label& label = engine.Find<Label>("Text");

    label.SetText("Sunny harbour");
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_EQ(label.FittedFontSize(), 40);

    label.SetText("<nobr>Sunny harbour</nobr>");
    EXPECT_EQ(label.LineCount(), 1);
    // PreferredWidth is measured at size 40, so it is scaled to the fitted size. The shrunk line
    // must nearly fill the 200 units and may pass them by 0.1 at most.
    EXPECT_NEAR(label.PreferredWidth() * label.FittedFontSize() / 40, 195, 5.1);

    label.SetText(std::string(200, 'm'));
    // A word without blanks is broken inside. The size stops at 20 even though that many lines
    // overflow the height of 100.
    EXPECT_EQ(label.FittedFontSize(), 20);
    EXPECT_GT(label.LineCount(), 10);

    // A list mark is never left alone at the end of a line: the label shrinks rather than part it from its word.
    label.SetText("- Harbourmaster");
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_LT(label.FittedFontSize(), 40);
}

TEST_F(LabelTest, TheVisibleCountCountsCharactersAndMovesNothing) {
    Load("{name: Text, RectTransform: {size: 500}, Label: {text: '<b>é</b>Ж<sprite name=\"gold\">z'}}");
    Label& label = engine.Find<Label>("Text");
    // The two letters take two bytes each in UTF-8 but count once, and so does the sprite. Four
    // characters of four corners make the 16 vertices.
    EXPECT_EQ(label.CharacterCount(), 4);
    ASSERT_EQ(Draw().Vertices().size(), 16u);
    const Vec3 firstCorner = Draw().Vertices()[0].position;

    label.SetMaxVisibleCharacters(2);
    ASSERT_EQ(Draw().Vertices().size(), 8u);
    EXPECT_EQ(Draw().Vertices()[0].position, firstCorner);
}

} // namespace
} // namespace Velkaro::Testing
