/*
 * Mounts small CSV sheets as text and reads them back through the static Localization calls,
 * checking how folders merge, what stands in for an absent text and how a malformed row is
 * reported.
 */
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

TEST(Localization, MergesSheetsAndFallsBackOnEnglish) {
    TestEngine engine({}, {.contentFolders = {"harbour", "common"}});
    Assets::Mount("common/texts/UI.csv", "key,EN,ES\nok,OK,Vale\ntitle,Game,Juego\nnew,\"One,\\ntwo\",\n");
    // harbour stands before common in contentFolders, so its title wins over "Game", while ok
    // still comes from the common sheet.
    Assets::Mount("harbour/texts/menus/UI.csv", "key,EN\ntitle,Harbour\n");
    EXPECT_EQ(Localization::Get("title", "UI"), "Harbour");
    EXPECT_FALSE(Localization::Has("ok", "QUESTS"));
    EXPECT_EQ(Localization::Get("lost", "UI"), "lost");
    EXPECT_THAT(Localization::Missing(), testing::ElementsAre("UI/lost"));

    int changes = 0;
    Localization::LanguageChanged().Add({Unowned, [&] { ++changes; }});
    EXPECT_FALSE(Localization::SwitchLanguage("JA"));
    EXPECT_TRUE(Localization::SwitchLanguage("ES"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Get("ok", "UI"), "Vale");
    // The ES cell is empty, so the English text is given, its backslash and n turned into a line
    // break.
    EXPECT_EQ(Localization::Get("new", "UI"), "One,\ntwo");
}

TEST(Localization, ABrokenSheetIsReportedAndSparesTheOthers) {
    TestEngine engine({}, {.contentFolders = {"harbour"}});
    // The unquoted comma makes three cells under two headings, on the sheet's second line.
    Assets::Mount("harbour/texts/A.csv", "key,EN\nhello,Hello, sailor\n");
    Assets::Mount("harbour/texts/B.csv", "key,EN\nbye,Bye\n");
    EXPECT_EQ(Localization::Get("bye", "B"), "Bye");
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), testing::ElementsAre(testing::HasSubstr("A.csv:2")));
}

} // namespace
} // namespace Velkaro::Testing
