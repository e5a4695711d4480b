/*
 * Follows analytics events from the game to the places that receive them: journal files, one for
 * each analytics service, and the event store of a local server. The fixture opens a project with
 * the analytics tasks, and a test starts the tasks it needs by name. Service events are written to
 * the journals, which a test reads and empties; game events wait in a queue until a server call
 * takes them along. Much of this happens while the engine runs, so tests call Settle or step the
 * engine before they look at the results. Further tests cover attribution, goals and rankings.
 */
#include "devserver/store.h"
#include "engine/assets/assets.h"
#include "engine/reflect/reader.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_dynamic_model.h"
#include "model/records/progress_records.h"
#include "model/user_model.h"
#include "server/analytics/attribution_system.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/analytics/error_module.h"
#include "server/social/progress_goals.h"
#include "server/social/ranking_controller.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

constexpr const char* Variables = R"({
    "BI_GAME_EVENT_SYSTEM_ACTIVE": {"type": "string", "value": "true"},
    "try_to_attribute": {"type": "long", "value": "100"}})";

/// The shipped analytics objects, over a real local server.
class Reporting : public testing::Test {
protected:
    Reporting() { Open(); }

    // Used by the constructor and again after a relaunch, when the project has to be opened anew.
    // The step afterwards lets the engine take up the new objects before a test looks for them.
    void Open() {
        Assets::Mount("analytics_project.yaml", R"(
objects:
  - template: project/analytics
    TaskInitAnalytics: {}
    TaskTrackAppLaunch: {}
    TaskAuthenticate: {}
    TaskAppsflyerAttribution: {}
    TaskSetBiGameEventDataProvider: {}
    TaskSetUserAsIdentified: {}
    TaskSendBiGameEventSessionStart: {}
    TaskEnableBiGameEventAutoSend: {})");
        engine.GetRuntime().OpenProject("analytics_project");
        engine.Step();
    }

    // Starts a task by its type name. A name that is not among the tasks mounted in Open matches
    // nothing and passes silently, so a new task has to be added there first.
    void Run(std::string_view task) {
        for (Task* candidate : engine.Find("Analytics").GetComponents<Task>())
            if (candidate->GetType().name == task)
                candidate->WaitDependencies();
    }

    /// Until the calls under way have ended.
    void Settle() {
        // The condition is never true, so this runs for the full 0.5 seconds whatever happens.
        engine.RunUntil([] { return false; }, 0.5);
    }

    /// What a service has been sent since the last look.
    std::vector<Json> TakeJournal(const std::string& service) {
        // A service that was sent nothing has no file, which reads as an empty journal. The file
        // is deleted once it has been parsed, so the next call returns new lines only.
        const auto file = engine.DataFolder() / "analytics" / (service + ".jsonl");
        std::vector<Json> lines;
        for (const std::string& line : Strings::Split(Files::TryRead(file).value_or(""), '\n', Strings::Empties::Drop))
            lines.push_back(Json::Parse(line));
        std::filesystem::remove(file);
        return lines;
    }

    std::string TakeNames(const std::string& service) {
        Texts names;
        // A line without a name, such as the setting of a user id, is kept as ? so that its place
        // in the order still shows.
        for (const Json& line : TakeJournal(service))
            names.push_back(line.Contains("name") ? line["name"].AsText() : "?");
        return Strings::Join(names, ", ");
    }

    /// Each as its name, first parameter and first value.
    Texts EventsOnServer(const std::string& player) {
        Texts events;
        // Reads the server's own files, so an event is seen here once the server has stored it. An
        // empty player stands for reports made without a user.
        for (const Json& event : DevServer::Store(engine.DataFolder() / "server").ReadEvents(player)) {
            std::string& text = events.emplace_back(event["event_name"].AsText());
            if (text == "sink" || text == "error")
                text += " " + event["event_params"].Items()[0].AsText();
            if (text.starts_with("sink"))
                text += " " + event["event_values"].Items()[0].AsText();
        }
        return events;
    }

    std::string Player() { return engine.Resolve<UserModel>().id_user; }
    void Spend(double gold) {
        engine.Resolve<BiGameEventUseCases>().EnqueueResourceEvent(eResourceEventType::SINK, gold, "gold");
    }

    // Of the two resources gems is marked as premium and gold_2 is not; the test of event names
    // depends on that difference.
    Testing::LoggedInEngine engine{
        {.gameData = R"({"resources": {"gems": {"id": "gems", "premium": true}, "gold_2": {"id": "gold_2"}}})",
         .variables = Variables}};
};

TEST_F(Reporting, EachKindOfEventReachesEachServiceUnderItsName) {
    Run("TaskInitAnalytics");
    engine.Step(2);
    const Texts services{"game", "mobile", "social", "attribution"};
    // Starting up writes lines of its own; they are thrown away so that the first comparison sees
    // just its own event.
    for (const std::string& service : services)
        TakeJournal(service);
    // Sends one event and compares what the four journals received, in the order of services. The
    // result is checked separately, because false does not mean that nobody was told:
    // spent("gems") returns false and still reaches two services.
    const auto expect = [&](const IEvent& event, const Texts& names, bool result = true) {
        EXPECT_EQ(engine.Resolve<IAnalyticsProvider>().SendEvent(event), result);
        Texts heard;
        for (const std::string& service : services)
            heard.push_back(TakeNames(service));
        EXPECT_EQ(heard, names);
    };

    using enum VideoAdEvent::VIDEO_AD_EVENT_ACTION;
    const auto video = [](auto action) {
        return VideoAdEvent(action, "zone", "net", VideoAdEvent::VIDEO_AD_TYPE::Rewarded);
    };
    const auto spent = [](const char* id) {
        return ResourceEvent(ResourceEvent::EType::Substraction, "t", "i", 5, id);
    };
    // The categories come before the name, joined by colons, which turns A, B and N into A:B:N.
    expect(DesignEvent("N", {}, {"A", "B"}), {"A:B:N", "", "", ""});
    expect(DesignEvent("AWAKE"), {"AWAKE", "", "", "AWAKE"});
    expect(BusinessEvent("GEMS", "Pack & Go", 1, "1", "USD", "shop", "", ""),
           {"PackAndGo", "BUSSINESS_GEMS_PackAndGo", "USD", "af_purchase"});
    // Spending the premium gems also counts as spent credits for attribution, while gold_2 goes to
    // the game service alone and loses its number there.
    expect(spent("gems"), {"gems", "", "", "af_spent_credits"}, false);
    expect(spent("gold_2"), {"gold", "", "", ""}, false);
    expect(ErrorEvent("E", ErrorEvent::ESeverity::Critical, "m"), {"critical", "", "", ""});
    // One video action can become several game events: the design event first, then show if the ad
    // was seen or cancelled, then reward received if it was seen. NoVideos has no zone to tell of
    // and puts Statistics in its place.
    expect(video(Saw), {"Saw:net:zone:VIDEO, show, reward received", "V_Saw_net_zone_VIDEO", "", ""});
    expect(video(Cancelled), {"Cancelled:zone:VIDEO, show", "V_Cancelled_zone_VIDEO", "", ""});
    expect(video(Printed), {"Printed:zone:VIDEO", "AD_IMPRESSION", "", ""});
    expect(video(NoVideos), {"NoVideos:Statistics:VIDEO", "V_NoVideos_Stat_VIDEO", "", ""});
    expect(TutorialCompletionEvent("t"),
           {"", "TUTORIAL_COMPLETE", "fb_mobile_tutorial_completion", "af_tutorial_completion"});
    expect(CompleteRegistrationEvent(), {"", "", "fb_mobile_complete_registration", "af_complete_registration"});
    expect(CheckoutInitiatedEvent("t", "i", 1, "USD"), {"", "", "fb_mobile_initiated_checkout", ""});
    expect(RateEvent(5, 3), {"", "", "fb_mobile_rate", "af_rate"});
    expect(Analytics::AchievementUnlockedEvent("d"),
           {"", "", "fb_mobile_achievement_unlocked", "af_achievement_unlocked"});
    expect(LevelAchievedEvent(1, 2), {"", "", "", "af_level_achieved"}, false);
    expect(SocialShareEvent("d"), {"", "", "", "af_share"});
    expect(SocialInviteEvent("d"), {"", "", "", "af_invite"});
    expect(LoginEvent(), {"", "", "", "af_login"});
    expect(OpenedFromPushNotificationEvent(), {"", "", "", "af_opened_from_push_notification"});
    expect(ImpressionDataAdEvent("ad", "USD", 1, "", "", "", "", ""), {"", "", "", "ad"});
    expect(AdWatchEvent("ad", "USD", 1, "", "", "", "", ""), {"", "ad", "", ""});
    expect(AdImpressionEvent("ad", "", "", "", "", "USD", 1), {"", "ad", "", ""});
}

TEST_F(Reporting, TheLaunchIsReportedOnceADay) {
    for (int launch = 0; launch < 2; ++launch)
        Run("TaskTrackAppLaunch");
    // Two launches leave one event, so the second run must find that the day has already been
    // reported.
    EXPECT_EQ(TakeNames("game"), "CPU:64Bits");
    // Between the two settings of the user id.
    EXPECT_EQ(TakeNames("attribution"), "?, SESSION, ?");
}

TEST_F(Reporting, PricesRoundToTheNearestCentAndLongMessagesAreCut) {
    IAnalyticsProvider& analytics = engine.Resolve<IAnalyticsProvider>();
    // As a float 4.99 is stored slightly below its value, so cutting off the fraction of 498.99...
    // cents would give 498 where 499 is expected.
    analytics.SendEvent(BusinessEvent("GEMS", "p", 4.99f, "4.99", "USD", "shop", "", ""));
    // A message of 8192 characters passes whole. One more and it is cut to 8191, not to 8192.
    for (const int length : {8192, 8193})
        analytics.SendEvent(ErrorEvent("E", ErrorEvent::ESeverity::Info, std::string(length, 'x')));
    const std::vector<Json> lines = TakeJournal("game");
    EXPECT_EQ(lines.at(0)["cents"], 499);
    EXPECT_EQ(lines.at(1)["message"].AsText().size(), 8192u);
    EXPECT_EQ(lines.at(2)["message"].AsText().size(), 8191u);
}

TEST_F(Reporting, EventsRideOnCallsAndOneThatComesMeanwhileIsNotLost) {
    Run("TaskSetBiGameEventDataProvider");
    Spend(1);
    Spend(2);
    engine.NewCall<CallRefreshRanking>()->Call();
    // The call above has already taken the queue with it, so this 10 must neither join the 3 under
    // way nor vanish when that call succeeds. The two earlier amounts were still waiting together
    // and were merged into one sink of 3.
    Spend(10);
    Settle();
    EXPECT_THAT(EventsOnServer(Player()), ElementsAre("sink gold 3"));

    // Until now the 10 has been waiting for another call. Automatic sending delivers it within the
    // minute, and the empty queue shows that nothing is left to be sent twice.
    Run("TaskEnableBiGameEventAutoSend");
    engine.Run(60);
    Settle();
    EXPECT_THAT(EventsOnServer(Player()), ElementsAre("sink gold 3", "sink gold 10"));
    EXPECT_EQ(engine.Resolve<IBiGameEventSystem>().SerializedEvents(), "[]");
}

TEST_F(Reporting, EventsOutliveAnOutageAndARelaunchAndNeverShowTheSession) {
    Run("TaskSetBiGameEventDataProvider");
    const std::string session = engine.Resolve<CoreServerSettings>().Session();
    engine.StopServer();
    Spend(5);
    engine.GetRuntime().SetFocus(false);
    // With the server stopped the call fails, and the event has to stay in the queue. The queued
    // events do contain the session, so the next checks prove something: it must not turn up in
    // the log or in the game journal.
    EXPECT_FALSE(engine.Send(*engine.NewCall<CallRefreshRanking>()));
    EXPECT_THAT(engine.Resolve<IBiGameEventSystem>().SerializedEvents(), HasSubstr(session));
    EXPECT_FALSE(engine.log.Contains(session));
    for (const Json& line : TakeJournal("game"))
        EXPECT_THAT(line.Dump(), testing::Not(HasSubstr(session)));

    engine.Relaunch();
    Open();
    Run("TaskSetBiGameEventDataProvider");
    Run("TaskSendBiGameEventSessionStart");
    // The second run must add nothing: session_start is expected once in the list below.
    Run("TaskSendBiGameEventSessionStart");
    Settle();
    EXPECT_THAT(EventsOnServer(Player()), ElementsAre("sink gold 5", "ingoal_time", "session_start", "playtime"));
}

TEST_F(Reporting, ErrorsGoAnonymouslyAtFirstAndAsEventsAfterwards) {
    Run("TaskSetBiGameEventDataProvider");
    Spend(1);
    // Leaves the sink marked as being sent although no call carries it. The last check expects it
    // on the server all the same, once, with the next call that goes through.
    engine.Resolve<IBiGameEventSystem>().MarkEventsAsSending();
    // A warning is not reported. The error after it goes out under no player, since the user has
    // not been identified yet; once that has happened, errors wait in the queue like other events.
    Log::Warning("harmless");
    Log::Error("early");
    Settle();
    EXPECT_THAT(EventsOnServer(""), ElementsAre("error early"));

    Run("TaskSetUserAsIdentified");
    Log::Error("late");
    engine.Send(*engine.NewCall<CallRefreshRanking>());
    EXPECT_THAT(EventsOnServer(Player()), ElementsAre("sink gold 1", "error late"));
}

TEST_F(Reporting, TheQueueKeepsTheNewestErrorsOnly) {
    Run("TaskSetBiGameEventDataProvider");
    Run("TaskSetUserAsIdentified");
    for (int error = 0; error < 100; ++error)
        Log::Error("error number {}", error);
    engine.Send(*engine.NewCall<CallRefreshRanking>());
    const std::vector<std::string> events = EventsOnServer(Player());
    // 100 errors go in and 32 are kept. A queue that turned newcomers away when full would hold
    // the same number but end with error 31 instead of 99.
    EXPECT_EQ(events.size(), 32u);
    EXPECT_EQ(events.back(), "error error number 99");
}

TEST_F(Reporting, AnErrorDuringAReportIsNotReportedAgain) {
    struct FailingReporter : IAnonymousErrorReporter {
        void ReportError(const std::string&, const std::string&, const std::string&) override {
            // Logging an error from inside the reporter would call the reporter again, and so on
            // without end, unless the handler ignores errors that arise while it is reporting. The
            // count of 1 shows that it does.
            Log::Error("report {} failed", ++reports);
        }
        int reports = 0;
    };
    const auto reporter = std::make_shared<FailingReporter>();
    engine.GetContainer().BindInstance(reporter).As<IAnonymousErrorReporter>();
    // The handler was set up before the new binding, so it has to be injected again to pick up the
    // failing reporter.
    engine.GetContainer().Inject(engine.Resolve<ErrorHandler>());
    Log::Error("first");
    EXPECT_EQ(reporter->reports, 1);
}

TEST_F(Reporting, SignInLinksTheAccountAndAttributionFindsTheCampaign) {
    Run("TaskAuthenticate");
    engine.Step(2);
    ASSERT_TRUE(engine.LogIn());
    Settle();
    EXPECT_TRUE(engine.Resolve<UserModel>().IsUserModelLinked());

    // That log-in began the second session, which is too late for attribution.
    Run("TaskAppsflyerAttribution");
    Settle();
    EXPECT_EQ(engine.Resolve<UserModel>().Campaign, "");
    // Calling the system directly finds the campaign in the same session in which the task did
    // nothing, so the limit to the first session lies with the task and not with the system.
    engine.Resolve<AppsflyerAttributionSystem>().Initialize();
    Settle();
    EXPECT_EQ(engine.Resolve<UserModel>().Campaign, "organic");
}

TEST(Attribution, AsksEveryThirtySecondsWithinItsBudgetWhileNoCampaignIsKnown) {
    Testing::ScriptedEngine engine;
    // Answers every call with success but names no campaign, so the system has a reason to keep
    // asking.
    engine.peer.SetHandler(
        [](const Testing::HttpPeer::Request&) { return Testing::HttpPeer::Reply{R"({"result": 1})"}; });
    Assets::Mount("attribution_project.yaml", "objects:\n  - template: project/analytics\n");
    engine.GetRuntime().OpenProject("attribution_project");
    engine.Step();
    Reader().Read(Reflect(engine.Resolve<IGameDynamicModel>()),
                  Json::Parse(R"({"gameVariables": {"try_to_attribute": {"type": "long", "value": "100"}}})"));

    // The budget of 100 seconds leaves room for requests at 0, 30, 60 and 90. One at 120 would
    // exceed it, so running for 150 seconds still gives 4.
    engine.Resolve<AppsflyerAttributionSystem>().Initialize();
    engine.Run(150);
    EXPECT_EQ(std::ranges::count(engine.Commands(), "User/ResolveAttribution"), 4);
}

TEST_F(Reporting, TheServerTakesMilestonesAndCountsTheAdsWatched) {
    IProgressGoalsSystem& goals = engine.Resolve<IProgressGoalsSystem>();
    std::vector<std::string> answered;
    // Builds a callback that writes down its own label. Passing different labels for success and
    // failure shows which of the two was called, and in which order the answers came.
    const auto note = [&](const char* what) {
        return CallBase::Callback{&engine, [&, what](CallBase&) { answered.push_back(what); }};
    };
    goals.SendGoalWithExtraData("CORE_GOAL", {.tag2 = "t"}, note("goal"), note("goal failed"));
    goals.SendEventCompletedWithExtraData("EVENT", {}, note("event"), note("event failed"));
    goals.SendAdViewed(0.5, "{}");
    goals.SendNoAdsConverted();
    Settle();
    EXPECT_THAT(answered, ElementsAre("goal", "event"));
    const auto viewed = engine.Resolve<IGameDynamicModel>().GetStatistic("VIEWED_ADS");
    ASSERT_TRUE(viewed);
    // One ad was viewed; SendNoAdsConverted must not raise the count to 2.
    EXPECT_EQ(viewed->int_value, 1);
}

TEST_F(Reporting, ARankingIsFreshForHalfAnHour) {
    IRankingController& rankings = engine.Resolve<IRankingController>();
    // A ranking that was never fetched counts as expired, so a first look leads to a refresh.
    EXPECT_TRUE(rankings.IsRankingExpired("elo"));
    bool refreshed = false;
    rankings.RefreshRanking("elo", {&engine, [&] { refreshed = true; }});
    ASSERT_TRUE(engine.RunUntil([&] { return refreshed; }));
    EXPECT_EQ(rankings.GetRanking("elo")->position, 1);
    EXPECT_EQ(rankings.GetRanking("elo")->GetRankingItem(0).Id(), Player());
    // The limit is 1800 seconds: 1799.5 is still fresh, and 0.6 more makes 1800.1, which is over
    // it.
    engine.GetClock().Advance(1799.5);
    EXPECT_FALSE(rankings.IsRankingExpired("elo"));
    engine.GetClock().Advance(0.6);
    EXPECT_TRUE(rankings.IsRankingExpired("elo"));
}

} // namespace
} // namespace Velkaro::Core
