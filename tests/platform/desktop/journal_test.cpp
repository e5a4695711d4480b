/*
 * Writes about three times a journal file's bound and checks that the folder holds just the
 * current file and the one before it, each close to the bound at most.
 */
#include "platform/desktop/journal.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Platform {
namespace {

TEST(Journal, KeepsOneLineForEachThingAndNeverMoreThanTwoFilesOfItsBound) {
    Testing::TestEngine engine;
    const Journal journal("test");
    const std::string text(1000, 'x');
    // Two files cannot hold this much, so the oldest lines have to be dropped.
    const std::size_t lines = 3 * Journal::MaxBytes / text.size();
    for (std::size_t line = 0; line < lines; ++line)
        journal.Write("event", {{"name", text}});

    const auto folder = engine.DataFolder() / "analytics";
    const std::uintmax_t current = std::filesystem::file_size(folder / "test.jsonl");
    const std::uintmax_t previous = std::filesystem::file_size(folder / "test.old.jsonl");
    // A file may pass the bound by its last entry, which is shorter than two texts. The previous
    // file has passed it, as that is what ended it.
    EXPECT_LE(current, Journal::MaxBytes + 2 * text.size());
    EXPECT_GT(previous, Journal::MaxBytes);
    EXPECT_LE(previous, Journal::MaxBytes + 2 * text.size());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

} // namespace
} // namespace Velkaro::Platform
