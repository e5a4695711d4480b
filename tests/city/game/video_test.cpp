/*
 * Plays a rewarded video twice, once skipped and once watched to the end. It checks that exactly
 * the matching callback is heard, that the restart check is off only while the video runs, and
 * that a building site gains the lost time afterwards.
 */
#include "city/simulation/video/video_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "kernel/restart/restart_manager.h"
#include "platform/desktop/desktop_settings.h"
#include "platform/desktop/desktop_sheet.h"
#include "tests/city/support/city_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Kelm {
namespace {

TEST(RewardedVideo, HoldsOffTheRestartAndLetsTheCityCatchUpAfterTheOutcome) {
    Testing::CityEngine city;
    Platform::DesktopSettings::Get()->adSeconds = 6;
    IVideoSystem& videos = city.Resolve<IVideoSystem>();
    const auto& restart = city.Resolve<Core::RestartManager>();
    const ZoneModel& site = city.Place("MARKET", {3, 2}).Model();

    Object screen;
    std::string outcome;
    float timeAtOutcome = 0;
    const auto hear = [&](const char* what) {
        return Action<>(&screen, [&, what] {
            outcome = what;
            // Taken inside the callback, before the city catches up, so the difference checked
            // later is the catch-up alone.
            timeAtOutcome = site.BuildingTime();
        });
    };

    for (const bool skips : {true, false}) {
        ASSERT_TRUE(city.RunUntil([&] { return videos.IsVideoAvailable(); }));
        outcome.clear();
        videos.ShowVideo("TEST", hear("watched"), hear("cancelled"));
        city.Run(2);
        EXPECT_TRUE(restart.IsMinimizedCheckDisabled());
        if (skips)
            Scenes::FindComponent<Platform::DesktopSheet>()->Answer(false);
        ASSERT_TRUE(city.RunUntil([&] { return !outcome.empty(); }));

        EXPECT_EQ(outcome, skips ? "cancelled" : "watched");
        // Skipped after 2 seconds, the site gains about 2; watched in full, it gains the 6 set in
        // adSeconds. The tolerance covers the steps run around the outcome.
        EXPECT_NEAR(site.BuildingTime() - timeAtOutcome, skips ? 2 : 6, 1.1);
        EXPECT_FALSE(restart.IsMinimizedCheckDisabled());
    }
}

} // namespace
} // namespace Velkaro::Kelm
