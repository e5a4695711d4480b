#include "engine/storage/preferences.h"
#include "kernel/bus/message_bus.h"
#include "platform/desktop/desktop_messaging.h"
#include "services/achievements/achievement_system.h"
#include "services/away/away_service.h"
#include "services/haptics/haptics_system.h"
#include "services/help/help_system.h"
#include "services/review/review_system.h"
#include "tests/services/support/services_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {

namespace {

using namespace Core;
using Texts = std::vector<std::string>;

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa", at 0 and at 1.
int Count(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Plays both the clock and the simulator. The start is fixed at 50,000 and the current time is
// that plus `seconds`, so the real time away equals `seconds`.
struct Absence : IAwayTimeService, IAwaySimulatorService {
    int GetCurrentTime() const override { return 50'000 + seconds; }
    int GetBaseTimeAwayLimit() const override { return AwaySettings::GetSettings()->baseTimeAwayLimit; }
    int CalculateTimeAwayStartTime() const override { return 50'000; }
    int GetCurrentTimeAwayLimit() const override { return GetBaseTimeAwayLimit(); }
    std::shared_ptr<IAwaySimulationResult> SimulateGame(int, int) override { return nullptr; }

    int seconds = 0;
};

TEST(Away, OnlyTheLimitedTimeIsClamped) {
    KernelEngine engine;
    // One object has to serve both interfaces and the direct Resolve below, or setting `seconds`
    // would not reach the service under test.
    engine.GetContainer().Bind<Absence>().As<IAwayTimeService, IAwaySimulatorService>();
    AwayDomainInstaller().InstallBindings(engine.GetContainer());
    // Three hours are cut to the limit of 7200 seconds, a minute passes unchanged, and a clock set
    // back by 30 seconds gives 0 as limited time but stays -30 as real time.
    for (const auto& [real, limited] : {std::pair{10'800, 7200}, {60, 60}, {-30, 0}}) {
        engine.Resolve<Absence>().seconds = real;
        EXPECT_EQ(engine.Resolve<IAwayService>().CalculateRealTimeAway(), real);
        EXPECT_EQ(engine.Resolve<IAwayService>().CalculateLimitedTimeAway(), limited);
    }
}

TEST(Haptics, AreThrottledAndCanBeSwitchedOff) {
    ServicesEngine engine;
    // The calls fall at 0.3, 0.4 and 0.7 seconds. The second comes 0.1 after the first and is
    // dropped, the third is far enough away, and the one after switching off adds nothing, which
    // leaves two.
    for (const double wait : {0.3, 0.1, 0.3}) {
        engine.Run(wait);
        HapticsSystem::LightFeedback();
    }
    HapticsSystem::ToogleVibration(false);
    engine.Run(1);
    HapticsSystem::LightFeedback();
    EXPECT_EQ(Count(engine.JournalOf("haptics"), "CONTEXT_CLICK"), 2);
}

TEST(Help, OpensItsSheetAndTakesOnlyItsOwnMessages) {
    ServicesEngine engine;
    engine.Get<IHelpSystem>().ShowFAQS();
    engine.Tap("HelpSheet/Panel/CloseButton");
    EXPECT_FALSE(engine.Sees("HelpSheet"));
    // Both messages arrive by the same push service, but the journal may show one origin, so the
    // other message was not passed on to the help desk.
    for (const char* origin : {"helpshift", "game"})
        engine.Get<Platform::DesktopPush>().Receive({"server", {{"origin", origin}}});

    const std::string journal = engine.JournalOf("help");
    EXPECT_EQ(Count(journal, R"("origin")"), 1);
    EXPECT_EQ(Count(journal, R"("enableContactUs":"after_viewing_faqs")"), 1);
    EXPECT_GT(Count(journal, "device token"), 0);
}

TEST(Help, WithoutAHelpDeskNothingOpensAndTheLogSaysWhy) {
    ServicesEngine engine;
    DummyProviderService none;
    none.ShowConversation();
    none.ShowFAQS();
    EXPECT_TRUE(engine.log.Contains("no conversation can be opened"));
    EXPECT_TRUE(engine.log.Contains("no questions can be shown"));
    EXPECT_FALSE(engine.Sees("HelpSheet"));
}

TEST(Review, FallsBackUnlessTheStoreShowsIt) {
    ServicesEngine engine;
    auto& review = engine.Get<IReviewSystem>();
    // Clears the log first, so the result tells about this request alone and not about an earlier
    // fallback.
    const auto fallsBack = [&] {
        engine.log.Clear();
        review.RequestReview();
        return engine.log.Contains("native review failed");
    };
    EXPECT_TRUE(fallsBack());
    review.PrepareReview({});
    engine.Step(2);
    EXPECT_FALSE(fallsBack());
    engine.Device().failReview = true;
    EXPECT_TRUE(fallsBack());
    // The store still fails here, but once the fallback reports that a review was shown, a request
    // no longer ends in it.
    engine.Get<ReviewFallback>().ReviewShown();
    EXPECT_FALSE(fallsBack());
}

struct OneAchievement : IAchievementsContainer {
    std::string GetAchivementNativeId(const std::string& id) const override { return id == "BUILDER" ? "n1" : ""; }
};

TEST(Achievements, ProgressAddsUpToAnUnlock) {
    KernelEngine engine;
    engine.GetContainer().Bind<OneAchievement>().As<IAchievementsContainer>();
    const auto achievements = engine.GetContainer().Create<AndroidAchievementSystem>();
    Texts heard;
    auto& bus = engine.Resolve<IMessageBus>();
    bus.Subscribe<AchievementProgressUpdatedEvent>(
        {achievements.get(), [&](const auto&) { heard.push_back("progress"); }});
    bus.Subscribe<AchievementUnlockedEvent>(
        {achievements.get(), [&](const auto& event) { heard.push_back(event.nativeId); }});

    // Before the sign-in even a known achievement cannot be unlocked.
    EXPECT_FALSE(achievements->Unlock("BUILDER"));
    engine.Resolve<Platform::ISignInService>().SignIn({});
    engine.Step(2);
    EXPECT_FALSE(achievements->Unlock("UNKNOWN"));
    // The first 60 is not enough, and the second brings the sum to 120 and unlocks it. Both
    // additions are heard as progress, and the unlock is heard once, after them.
    for (const bool unlocked : {false, true}) {
        EXPECT_TRUE(achievements->AddProgress("BUILDER", 60));
        engine.Step(8);
        EXPECT_EQ(achievements->IsUnlocked("BUILDER"), unlocked);
    }
    EXPECT_EQ(heard, (Texts{"progress", "progress", "n1"}));
}

} // namespace

} // namespace Velkaro::Testing
