/*
 * Runs server replies through a debug entry and checks the two codes it takes from them, and
 * whether it logs a warning. Both codes start at -99, which stays wherever a reply gives no value.
 */
#include "app/debug/server_call_debug.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::App {
namespace {

// A number in quotes is accepted, so "1" gives 1. With "yes" as the result both codes stay at -99,
// although the error code beside it is a valid 5. An array parses but has no codes, so it does not
// warn.
TEST(ServerCallDebug, AReplyGivesItsCodesOnlyWhenItIsAnObjectThatReads) {
    Testing::TestEngine engine;
    const struct {
        const char* reply;
        int result, error;
        bool warns;
    } cases[] = {
        {R"({"result": "1", "errorCode": 0})", 1, 0, false},
        {R"({"result": 2, "errorCode": 117, "player": {}})", 2, 117, false},
        {R"({"errorCode": 5})", -99, 5, false},
        {R"([1, 2])", -99, -99, false},
        {R"({"result": "yes", "errorCode": 5})", -99, -99, true},
        {R"({"result": 1,)", -99, -99, true},
    };
    for (const auto& [reply, result, error, warns] : cases) {
        ServerCallDebugEntry entry;
        EXPECT_EQ(entry.resultCode, -99);
        EXPECT_EQ(entry.errorCode, -99);
        entry.SetResponse(reply);
        EXPECT_EQ(entry.response(), reply);
        EXPECT_EQ(entry.resultCode, result) << reply;
        EXPECT_EQ(entry.errorCode, error) << reply;
        const auto warnings = engine.log.Take(LogLevel::Warning);
        EXPECT_EQ(!warnings.empty(), warns) << reply;
        if (warns) {
            EXPECT_TRUE(warnings.front().starts_with("Unable to deserialize server reply:\n")) << warnings.front();
        }
    }
}

} // namespace
} // namespace Velkaro::App
