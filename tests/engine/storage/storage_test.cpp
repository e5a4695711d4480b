/*
 * Checks that preferences and files survive restarts, kills and damage. The preference tests write
 * through the static calls, then relaunch the engine on the same data folder, so that what they
 * read back must have come from disk. Damage is done by overwriting the store's files with junk,
 * either before its first use or between two runs.
 */
#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

TEST(Preferences, OutlastTheRunWithTheirKinds) {
    TestEngine engine;
    // Large, with a zero byte, a byte that is not UTF-8 and a quote in it, so a store that cuts at
    // zero, checks the encoding or pastes values into its queries would fail.
    const std::string bundle = std::string(3'000'000, 'x') + '\0' + "\xFF'; --";
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("bundle", bundle);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    engine.Relaunch();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // A value keeps its kind: the float 1 read as an integer counts as absent and gives the
    // fallback 7.
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
    EXPECT_TRUE(Preferences::GetString("bundle") == bundle);
    // A stored empty string is still a value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    engine.Relaunch();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST(Preferences, AreOnDiskAsSoonAsTheyAreSet) {
    // A copy of the folder of a running game is what a kill would leave.
    TempFolder afterKill;
    {
        TestEngine engine;
        Preferences::SetString("player", "17");
        std::filesystem::copy(engine.DataFolder(), afterKill.Path());
    }
    TestEngine engine;
    // The copy comes before this engine's first preference call. It would throw on a file that is
    // already there.
    std::filesystem::copy(afterKill.Path(), engine.DataFolder());
    EXPECT_EQ(Preferences::GetString("player"), "17");
}

TEST(Preferences, ADamagedStoreIsSetAside) {
    TestEngine engine;
    const std::string rubbish(5000, '?');
    Files::Replace(engine.DataFolder() / "preferences.db", rubbish);

    Preferences::SetInt("count", 2);
    EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 1u);
    EXPECT_EQ(Files::Read(engine.DataFolder() / "preferences.db.damaged"), rubbish);
    engine.Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
}

TEST(Preferences, AVitalValueOutlastsADamagedStoreOrCopyAndTheLossOfBothIsToldUntilForgotten) {
    TestEngine engine;
    std::vector<std::string> damaged;
    engine.betweenRuns = [&] {
        // The exchange empties the list, so the damage is done in one relaunch and later ones
        // leave the files alone.
        for (const std::string& name : std::exchange(damaged, {}))
            Files::Replace(engine.DataFolder() / name, std::string(5000, '?'));
    };
    Preferences::SetVitalString("player", "17");
    Preferences::SetInt("count", 2);
    // The store comes twice on purpose. In the third round the value can only come from the copy
    // that was itself damaged in the second, which proves that the copy is written anew after a
    // loss.
    for (const char* file : {"preferences.db", "preferences.vital.json", "preferences.db"}) {
        SCOPED_TRACE(file);
        damaged = {file};
        engine.Relaunch();
        EXPECT_EQ(Preferences::GetVitalString("player"), "17");
        EXPECT_FALSE(Preferences::WasLost());
        EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 1u);
    }
    // An ordinary value has no second copy, so it went with the first damaged store.
    EXPECT_EQ(Preferences::GetInt("count"), 0);

    damaged = {"preferences.db", "preferences.vital.json"};
    engine.Relaunch();
    EXPECT_EQ(Preferences::GetVitalString("player"), "");
    EXPECT_TRUE(Preferences::WasLost());
    // Nothing is damaged this time, yet the loss is still told, so it must be kept on disk.
    engine.Relaunch();
    EXPECT_TRUE(Preferences::WasLost());
    Preferences::ForgetLoss();
    engine.Relaunch();
    EXPECT_FALSE(Preferences::WasLost());

    Preferences::SetVitalString("player", "18");
    // Deleting must clear the copy too, or the damaged store below would bring "18" back.
    Preferences::DeleteAll();
    damaged = {"preferences.db"};
    engine.Relaunch();
    EXPECT_EQ(Preferences::GetVitalString("player"), "");
}

TEST(Files, AFailedReplaceLeavesTheOldBytes) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Save" / "slot";
    EXPECT_FALSE(Files::TryRead(file));
    Files::Replace(file, "a longer first save");
    // Shorter than the first save, so bytes left over from it would show.
    Files::Replace(file, "second");

    // A folder under this name gets in the way of the new file, which makes the next replace fail
    // before the old one is touched.
    std::filesystem::create_directory(file.string() + ".new");
    EXPECT_THROW(Files::Replace(file, "third"), Error);
    EXPECT_EQ(Files::Read(file), "second");
    EXPECT_THROW(Files::Read(folder.Path()), Error);
}

} // namespace
} // namespace Velkaro::Testing
