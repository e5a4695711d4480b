/*
 * Checks that an exception given debug data logs the path of the object concerned as soon as it is
 * constructed, without being thrown.
 */
#include "engine/scene/transform.h"
#include "survival/world/shared/debug_data.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using Testing::TestEngine;

TEST(DebugData, AnErrorWithDebugDataLogsThePathOfItsObjectFromTheRoot) {
    TestEngine engine;
    engine.LoadScene("- {name: A, children: [{name: B, children: [{name: C}]}]}");
    auto debugData = std::make_shared<DebugDataTransform>(engine.Find<Transform>("C"));

    const PellmoorBaseException error("The price area is taken", debugData);
    // Carries no debug data and adds nothing to the log, so the list below has one entry.
    const PellmoorBaseException quiet("Nothing to point at");

    EXPECT_STREQ(error.what(), "The price area is taken");
    EXPECT_EQ(debugData->GetTransformPath(), "/A/B/C");
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre("DebugData info: Transform path /A/B/C"));
}

} // namespace
} // namespace Velkaro::Drovane
