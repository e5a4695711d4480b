/*
 * Tests video, interstitial and banner ads and the consent sheet against simulated device
 * services. The ad tests share a fixture that allows two videos a day and collects the callbacks'
 * answers. Taken() hands these over and empties the list, so a later check sees just what came
 * after it. Flags on the device make loads or displays fail, and the tests move time themselves,
 * because answers, retries and the daily limit all depend on it.
 */
#include "engine/input/input_module.h"
#include "kernel/restart/restart_manager.h"
#include "model/game_static_model.h"
#include "model/records/configuration_records.h"
#include "platform/ad_mediation.h"
#include "platform/consent.h"
#include "services/ads/video_ad_system.h"
#include "tests/services/support/services_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {

namespace {

using namespace Core;
using Texts = std::vector<std::string>;

using Answers = std::vector<bool>;

struct Cinema : ServicesEngine {
    Cinema()
        : ServicesEngine(
              {.gameData =
                   R"({"config": {"config": {"video_ads_enabled": true, "max_daily_video_ads": 2, "video_ad_providers_order": ["IronSource", "AppLovinMax"]}}})",
               .variables =
                   R"({"SHOW_BANNER": {"type": "long", "value": "1"}, "SHOW_INTERSTITIAL": {"type": "long", "value": "1"}})"}) {
    }

    VideoAdSystem& Ads() { return Get<VideoAdSystem>(); }
    AdCallback Note() {
        return {this, [this](bool answer) { answers.push_back(answer); }};
    }
    // Runs 0.2 seconds longer than the ad lasts, so the answer is in when this returns. A refused
    // video goes the same way and just leaves its false answer.
    void Watch() {
        Ads().ShowVideo("VIP", Note());
        Run(Device().adSeconds + 0.2);
    }
    Answers Taken() { return std::exchange(answers, {}); }
    bool RestartChecksAreOn() { return !Get<RestartManager>().IsMinimizedCheckDisabled(); }

    Answers answers;
};

// Turns down input for every scene object, so the tap on Skip below proves that an open ad can
// still be closed while such a module is active.
struct RefusingModule : InputModule {
    bool Admits(const SceneObject&) const override { return false; }
};

TEST(Ads, AWatchedVideoRewardsAndCountsAndASkippedOneDoesNot) {
    Cinema cinema;
    cinema.Add<RefusingModule>();
    cinema.Ads().ShowVideo("", cinema.Note());
    cinema.Step(2);
    // Game time has to stand still behind the ad: a second is run, yet Time::Now() may not move.
    const double before = Time::Now();
    cinema.Ads().ShowVideo("", cinema.Note());
    cinema.Run(1);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_FALSE(cinema.RestartChecksAreOn());
    cinema.Tap("Skip");
    cinema.Step(2);
    // Two requests were made but one answer is expected, since the request made while the ad was
    // open gets none.
    EXPECT_EQ(cinema.Taken(), Answers{false});
    EXPECT_EQ(cinema.Ads().TotalVideosWatched(), 0);

    cinema.Analytics().Clear();
    cinema.Ads().SetTotalVideosWatched(12);
    cinema.Watch();
    EXPECT_EQ(cinema.Taken(), Answers{true});
    EXPECT_EQ(cinema.Ads().VideosWatchedToday(), 1);
    EXPECT_TRUE(cinema.RestartChecksAreOn());
    EXPECT_EQ(cinema.Steps("Video"),
              (Texts{"Video/applovin/Rewarded Video/VIP/Started", "Video/applovin/Rewarded Video/VIP/Rewarded",
                     "Video/applovin/Rewarded Video/VIP/Ended"}));
    EXPECT_TRUE(cinema.JournalOf("social").find("ad_watched_5") != std::string::npos);
    EXPECT_TRUE(cinema.JournalOf("social").find("ad_watched_10") == std::string::npos);
    EXPECT_TRUE(cinema.RunUntil([&] { return cinema.OnServer().Dump().find("VIEWED_ADS") != std::string::npos; }));
}

TEST(Ads, TheDailyLimitHoldsUntilAStartOnTheNextDay) {
    Cinema cinema;
    // With a limit of two, the third video is refused and answers false.
    for (int video = 0; video < 3; ++video)
        cinema.Watch();
    EXPECT_EQ(cinema.Taken(), (Answers{true, true, false}));
    cinema.StartAgain();
    // Thirteen hours lead into the next day, but the limit is lifted by a start on that day and
    // not by the clock alone.
    cinema.StepBy(13 * 3600);
    EXPECT_FALSE(cinema.Ads().IsVideoAvailable());
    EXPECT_FALSE(cinema.Ads().IsBannerAvailable());

    cinema.StartAgain();
    cinema.Watch();
    EXPECT_EQ(cinema.Taken(), Answers{true});
    // Two videos before the restarts and one after make three; the refused one is not counted.
    EXPECT_EQ(cinema.Ads().TotalVideosWatched(), 3);
}

TEST(Ads, AVideoThatCannotBeShownAnswersFalseOnce) {
    Cinema cinema;
    // The video loaded at the start fails on display. Its replacement then fails to load, which
    // leaves nothing to show for the second Watch().
    cinema.Device().failAdDisplay = cinema.Device().failAdLoads = true;
    cinema.Watch();
    EXPECT_EQ(cinema.Taken(), Answers{false});
    EXPECT_TRUE(cinema.RestartChecksAreOn());

    ASSERT_FALSE(cinema.Ads().IsVideoAvailable());
    cinema.Watch();
    EXPECT_EQ(cinema.Taken(), Answers{false});
}

TEST(Ads, AFailedLoadBacksOffUntilTheSystemStops) {
    Cinema cinema;
    std::vector<double> failures;
    cinema.Get<Platform::IAdMediationService>().rewarded.loadFailed.Add(
        {&cinema, [&](const auto&) { failures.push_back(Time::Now()); }});
    cinema.Device().failAdLoads = true;
    cinema.Watch();
    cinema.Get<RestartManager>().DisableRestart();
    cinema.Run(200);
    // The wait doubles up to 64 seconds and stays there. These seven waits add up to 190 seconds,
    // so a run of 200 holds eight failures, and the ninth would come only at about 254.
    const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(failures.size(), waits.size() + 1);
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i], 0.1);

    failures.clear();
    cinema.RunTask("StopVideoAds");
    // Longer than the longest wait of 64 seconds, so a retry still pending after the stop would
    // show up.
    cinema.Run(70);
    EXPECT_TRUE(failures.empty());
}

TEST(Ads, StoppingAndStartingBeforeTheServiceIsReadyCountsNothingTwice) {
    Cinema cinema;
    cinema.Ads().Dispose();
    cinema.Ads().Initialize();
    cinema.Ads().Dispose();
    cinema.Step(5);
    EXPECT_FALSE(cinema.Ads().IsVideoAvailable());

    cinema.Ads().Initialize();
    cinema.Ads().Initialize();
    EXPECT_TRUE(cinema.log.Contains("is already initialized"));
    cinema.Step(5);
    cinema.Watch();
    // A subscription left over from the repeated starts would count this one video twice.
    EXPECT_EQ(cinema.Ads().TotalVideosWatched(), 1);
}

TEST(Ads, AnInterstitialWaitsForItsQuietTime) {
    Cinema cinema;
    // The first request comes too early, the one 6 seconds later is shown, and the third follows
    // the closed ad at once and is refused again.
    for (const double wait : {40, 6, 0}) {
        cinema.StepBy(wait);
        cinema.Ads().ShowInterstitial("", cinema.Note());
        cinema.RunUntil([&] { return !cinema.Ads().IsShowingInterstitial(); });
    }
    EXPECT_EQ(cinema.Taken(), (Answers{false, true, false}));
    EXPECT_EQ(cinema.Ads().TotalVideosWatched(), 0);
}

TEST(Ads, ABannerThatCollapsedCanStillBeHidden) {
    Cinema cinema;
    cinema.Ads().ShowBanner("", EBannerPosition::TOP, cinema.Note());
    EXPECT_EQ(cinema.Taken(), Answers{true});
    EXPECT_TRUE(cinema.Sees("Strip"));
    // The network reports the collapse by itself, and HideBanner() must still remove the strip
    // afterwards.
    cinema.Get<Platform::IAdMediationService>().banner.collapsed.Emit(std::nullopt);
    cinema.Ads().HideBanner();
    EXPECT_FALSE(cinema.Sees("Strip"));
}

TEST(Ads, ConsentIsAskedForOnlyWhereRequiredAndOnlyOnce) {
    bool required = false;
    // The hook reads the captured flag at each start, so a change to it takes effect with the next
    // StartAgain().
    ServicesEngine engine({}, [&](ServicesEngine& started) { started.Device().consentRequired = required; });
    EXPECT_FALSE(engine.Sees("ConsentSheet"));
    required = true;
    engine.StartAgain();
    engine.Tap("Accept");
    engine.StartAgain();
    EXPECT_FALSE(engine.Sees("ConsentSheet"));
    EXPECT_EQ(engine.Get<Platform::IConsentService>().Status(), Platform::ConsentStatus::Obtained);
}

} // namespace

} // namespace Velkaro::Testing
