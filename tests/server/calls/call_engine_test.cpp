/*
 * Plays scripted HTTP replies to the call engine and compares what went over the wire with what
 * the game got back. A test queues replies, sends calls and steps the engine until the outcome
 * shows; replies are used up in the order of queueing, so they must be queued in the order in
 * which the calls will meet them. Callbacks and bus events go into one string, which lets a test
 * check their order across both channels.
 */
#include "engine/core/error.h"
#include "kernel/bus/message_bus.h"
#include "kernel/scenes/kernel_settings.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/calls/call_echo.h"
#include "server/calls/call_engine.h"
#include "server/calls/call_events.h"
#include "server/catalogue/account_calls.h"
#include "server/catalogue/social_calls.h"
#include "server/catalogue/user_calls.h"
#include "server/clock/server_time_controller.h"
#include "server/social/ranking_controller.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::HttpPeer;
using testing::IsEmpty;
using testing::Not;
using Testing::ScriptedEngine;
using enum CallBase::ePriority;

// Leaves the behaviour of CallBase as it is, so it shows what a call does by default.
struct NamedCall : CallBase {
    NamedCall(std::string command, ePriority priority) : CallBase(std::move(command), 0, priority) {}
};

/// Notes callbacks and bus events in the order in which they come.
struct Witness : Object {
    explicit Witness(ScriptedEngine& scripted) : engine(scripted) {
        Hear<CallSuccessEvent>("Success");
        Hear<CallServerErrorEvent>("ServerError");
        Hear<CallClientErrorEvent>("ClientError");
        Hear<CallProxyErrorEvent>("ProxyError");
        Hear<OnCallAnotherDeviceError>("AnotherDevice");
    }

    template <class Event>
    void Hear(const char* name) {
        // The handler keeps the pointer and not the text, so name must outlive the subscription,
        // as a string literal does.
        engine.Resolve<IMessageBusGlobalSubscriber>().SubscribeToGlobalBus<Event>(
            {this, [this, name](const Event&) { story += name + std::string(" "); }});
    }

    CallBase::Callback Note(const char* word, bool throws = false) {
        return {this, [this, word, throws](CallBase&) {
                    // Written before the throw, so a callback that fails still shows in the story.
                    story += word + std::string(" ");
                    if (throws)
                        throw Error("a callback's own fault");
                }};
    }

    std::shared_ptr<CallEcho> Echo(bool okThrows = false, bool failThrows = false) {
        const auto call = engine.NewCall<CallEcho>();
        call->Call(Note("ok", okThrows), Note("fail", failThrows));
        return call;
    }

    // Waits for the first word, then steps on so that the rest of the ending, or a word too many,
    // is caught too. Taking the story out leaves it empty, as the next wait needs: a leftover word
    // would end that wait at once.
    std::string Await() {
        EXPECT_TRUE(engine.RunUntil([this] { return !story.empty(); }));
        engine.Step(3);
        return std::exchange(story, {});
    }

    ScriptedEngine& engine;
    std::string story;
};

// Echo gets three attempts when the connection drops: two drops and a good reply end in ok, three
// drops in fail with errorCode 4. A readable body outweighs the HTTP status, so result 1 with
// status 500 is a success. Error 201 runs the callback before the event, while a body that cannot
// be used posts its event first. Code 200 runs fail yet posts Success, and 101 posts two events
// and runs no callback.
TEST(CallEngine, EachKindOfReplyEndsTheCallInItsOwnWay) {
    const HttpPeer::Reply dropped{.body = R"({"result": 1, "message": "never arrives whole"})", .dropped = true};
    const struct {
        std::vector<HttpPeer::Reply> replies;
        const char* story;
        int result, errorCode;
    } cases[] = {
        {{{R"({"result": 1})"}}, "ok Success ", 1, -1},
        {{{R"({"result": 1})", 500}}, "ok Success ", 1, -1},
        {{dropped, dropped, {R"({"result": 1})"}}, "ok Success ", 1, -1},
        {{dropped, dropped, dropped}, "fail ServerError ", 0, 4},
        {{{R"({"result": 2, "errorCode": 201})"}}, "fail ServerError ", 2, 201},
        {{{R"({"result": 2, "errorCode": 200})"}}, "fail Success ", 2, 200},
        {{{R"({"result": 2, "errorCode": 101})"}}, "AnotherDevice ServerError ", 2, 101},
        {{{R"( {"result": 1, "mess)"}}, "ClientError fail ", 0, -1},
        {{{R"({"result": 1, "message": {"a": []}})"}}, "ClientError fail ", 0, -1},
        {{{R"({"result": "yes"})"}}, "ClientError fail ", 0, -1},
        {{{"<!DOCTYPE html><HTML>Blocked</HTML>", 403}}, "ProxyError fail ", 0, 7},
        {{{""}}, "ServerError fail ", 0, 4},
        {{{"[1]"}}, "ServerError fail ", 0, 4},
        {{{"Bad gateway", 502}}, "ServerError fail ", 0, 4},
    };
    for (const char* settings : {"{}", "{encryptedCalls: true}"}) {
        ScriptedEngine engine({.settings = settings});
        Witness witness(engine);
        for (const auto& [replies, story, result, errorCode] : cases) {
            SCOPED_TRACE(settings + replies.back().body);
            // One engine serves the whole table, so requests are counted from here. Fewer requests
            // than replies would leave a reply over for the next row; more would mean an attempt
            // that the row does not expect.
            const std::size_t before = engine.Commands().size();
            for (const HttpPeer::Reply& reply : replies)
                engine.peer.Enqueue(reply);
            const auto call = witness.Echo();
            EXPECT_EQ(witness.Await(), story);
            EXPECT_EQ(std::pair(call->result, call->errorCode), std::pair(result, errorCode));
            EXPECT_EQ(engine.Commands().size() - before, replies.size());
        }
    }
}

// After a broken reply the change may or may not have been made, so the request is repeated: four
// unreadable bodies and a good one end in ok after five requests. Six lost replies use up the
// attempts. A reply that can be read as JSON is final, even if a field has the wrong type or the
// status is 500.
TEST(CallEngine, AReplyThatCannotBeReadToACallThatChangesTheServerIsAskedForAgain) {
    const HttpPeer::Reply lost{.body = R"({"result": 1})", .dropped = true};
    const struct {
        std::vector<HttpPeer::Reply> replies;
        const char* story;
        int result, errorCode;
    } cases[] = {
        {{{R"({"result": 1, "mess)"}, {"<html>Bad gateway</html>", 502}, {"", 500}, {"AAAA"}, {R"({"result": 1})"}},
         "ok Success ",
         1,
         -1},
        {{{R"({"result": 2, "errorCode": 201})", 500}}, "fail ServerError ", 2, 201},
        {{{R"({"result": "yes"})"}}, "ClientError fail ", 0, -1},
        {{lost, lost, lost, lost, lost, lost}, "fail ServerError ", 0, 4},
    };
    for (const char* settings : {"{}", "{encryptedCalls: true}"}) {
        ScriptedEngine engine({.settings = settings});
        Witness witness(engine);
        for (const auto& [replies, story, result, errorCode] : cases) {
            SCOPED_TRACE(settings + replies.front().body);
            const std::size_t before = engine.Commands().size();
            for (const HttpPeer::Reply& reply : replies)
                engine.peer.Enqueue(reply);
            const auto call = engine.GetContainer().Create<NamedCall>("change", PRIORITY_NORMAL);
            call->Call(witness.Note("ok"), witness.Note("fail"));
            EXPECT_EQ(witness.Await(), story);
            EXPECT_EQ(std::pair(call->result, call->errorCode), std::pair(result, errorCode));
            EXPECT_EQ(engine.Commands().size() - before, replies.size());
            // Repeats must equal the first request to the byte. The form holds a timestamp, so a
            // form built anew could differ and look like a second change. Here before doubles as
            // an index, as one command stands for one request.
            const auto bodies = engine.peer.Requests();
            for (std::size_t sent = before + 1; sent < bodies.size(); ++sent)
                EXPECT_EQ(bodies[sent].body, bodies[before].body);
        }
    }
}

TEST(CallEngine, ACallThatOnlyReadsEndsAtItsFirstUnreadableReply) {
    ScriptedEngine engine;
    const std::shared_ptr<CallBase> calls[] = {engine.NewCall<CallRefreshRanking>(), engine.NewCall<CallCheckLink>(),
                                               engine.NewCall<CallGetHistory>(), engine.NewCall<CallGameDataRefresh>()};
    for (const std::shared_ptr<CallBase>& call : calls) {
        SCOPED_TRACE(call->Command());
        const std::size_t before = engine.Commands().size();
        // The same kind of reply makes a call that changes the server try again; here it is final,
        // with errorCode 7 after one request.
        engine.peer.Enqueue({"<html>Bad gateway</html>", 502});
        EXPECT_FALSE(engine.Send(*call));
        EXPECT_EQ(call->errorCode, 7);
        EXPECT_EQ(engine.Commands().size() - before, 1u);
    }
}

TEST(CallEngine, ARefusedConnectionAndAnUndecipherableReplyFail) {
    ScriptedEngine engine({.settings = "{encryptedCalls: true}"});
    Witness witness(engine);
    engine.Reply("AAAA");
    witness.Echo();
    EXPECT_EQ(witness.Await(), "ClientError fail ");

    // This comes last because later calls of this engine go to the address that refuses them.
    // LeftTries at 0 shows that the attempts were used up before the call failed.
    engine.Resolve<CoreServerSettings>().UseServer(HttpPeer::RefusingUrl());
    const auto call = witness.Echo();
    EXPECT_EQ(witness.Await(), "fail ServerError ");
    EXPECT_EQ(call->errorCode, 4);
    EXPECT_EQ(call->LeftTries(), 0);
}

// The held reply keeps echo in flight while three more calls are made. PRIORITY_NOW goes out
// beside it, the other two wait, and after the release urgent goes before normal although it was
// made later.
TEST(CallEngine, FramesRunOnWhileAPeerIsSlowAndOnlyACallForNowOvertakes) {
    ScriptedEngine engine;
    Witness witness(engine);
    engine.peer.Enqueue({.body = R"({"result": 1})", .held = true});
    engine.peer.SetHandler([](const HttpPeer::Request&) { return HttpPeer::Reply{R"({"result": 1})"}; });
    witness.Echo();
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Commands().size() == 1; }));

    engine.GetContainer().Create<NamedCall>("/normal", PRIORITY_NORMAL)->Call();
    engine.GetContainer().Create<NamedCall>("urgent", PRIORITY_URGENT)->Call();
    engine.GetContainer().Create<NamedCall>("now", PRIORITY_NOW)->Call();
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Commands().size() == 2; }));
    // Gives a waiting call time to slip out too early; without this the check could pass before a
    // wrong request had its chance.
    engine.Run(5);
    EXPECT_THAT(engine.Commands(), ElementsAre("echo", "now"));

    engine.peer.Release();
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Commands().size() == 4; }));
    EXPECT_THAT(engine.Commands(), ElementsAre("echo", "now", "urgent", "normal"));
    EXPECT_THAT(witness.story, HasSubstr("ok"));
}

// Echo loses its first reply, and the next request is second, not the repeat of echo. Stop then
// drops both the call in flight and the waiting retry, so neither is sent again and neither
// callback runs.
TEST(CallEngine, ARetryWaitsBehindOtherCallsAndStopDropsThemAll) {
    ScriptedEngine engine;
    Witness witness(engine);
    engine.peer.Enqueue({.body = "dropped", .dropped = true});
    engine.peer.Enqueue({.body = R"({"result": 1})", .held = true});
    witness.Echo();
    engine.GetContainer().Create<NamedCall>("second", PRIORITY_NORMAL)->Call(witness.Note("second"));
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Commands().size() == 2; }));

    engine.Resolve<IWebCallEngine>().Stop();
    // Released after Stop, the reply to second goes unheard. The one Success in the story belongs
    // to third, which shows that the engine still takes calls.
    engine.peer.Release();
    engine.ReplyOk();
    EXPECT_TRUE(engine.Send(*engine.GetContainer().Create<NamedCall>("third", PRIORITY_NORMAL)));
    EXPECT_THAT(engine.Commands(), ElementsAre("echo", "second", "third"));
    EXPECT_EQ(witness.story, "Success ");
}

// An ok callback that throws turns the call into a client error, so fail runs after it. A fail
// callback that throws is not run again, and ClientError takes the place of ServerError.
TEST(CallEngine, ACallbackThatThrowsRunsOnceAndTheLoopGoesOn) {
    ScriptedEngine engine;
    Witness witness(engine);
    engine.ReplyOk();
    witness.Echo(true, true);
    EXPECT_EQ(witness.Await(), "ok ClientError fail ");
    engine.ReplyError(11);
    witness.Echo(true, true);
    EXPECT_EQ(witness.Await(), "fail ClientError ");
    // One for ok and one for fail of the first call, one for fail of the second.
    EXPECT_EQ(engine.log.Take(LogLevel::Exception).size(), 3u);

    // With this off, error 101 runs the fail callback between the two events; in the table above,
    // where the setting is left alone, no callback runs.
    engine.Resolve<KernelSettings>().blockCallOnInvalidSession = false;
    engine.ReplyError(101);
    witness.Echo();
    EXPECT_EQ(witness.Await(), "AnotherDevice fail ServerError ");
}

// A parameter that is replaced keeps its place, so resource stays ahead of amount although its
// value came last. The refused second amount leaves 1 standing. The signature is taken from the
// plain text even when data is encrypted.
TEST(CallEngine, TheFormHoldsTheParametersInOrderAndSignsThePlainText) {
    for (const bool encrypted : {false, true}) {
        ScriptedEngine engine({.settings = encrypted ? "{encryptedCalls: true}" : "{}"});
        // Minus three and a half hours must appear as -3 in the form: the fraction is cut toward
        // zero, where rounding down would give -4.
        engine.GetClock().SetZoneOffsetSeconds(-12'600);
        const auto call = engine.NewCall<CallUserConvertResource>();
        call->SetResource("wood");
        call->SetAmount(1);
        call->AddParameter("resource", "stone & clay");
        EXPECT_THROW(call->SetAmount(2), Error);
        engine.ReplyOk();
        ASSERT_TRUE(engine.Send(*call));

        const std::string plain = engine.LastParameters().Dump();
        EXPECT_THAT(plain, testing::MatchesRegex(
                               R"(\{"resource":"stone & clay","amount":1,"session":"scripted-session","version":0.1,)"
                               R"("protocol_version":2,"os":"ANDROID","ts":[0-9.]+,"time_zone_diff":-3\})"));
        const auto& settings = engine.Resolve<CoreServerSettings>();
        EXPECT_EQ(engine.peer.Requests().back().Form(),
                  (FormFields{{"data", encrypted ? settings.Encrypt(plain) : plain},
                              {"data2", CallSignature(plain, settings.ServerHash())}}));
    }
}

// Names in a reply that match the call's own state, the settings or the game data must not reach
// them through this call. The player object is merged into the user: nick changes, and device,
// which the reply lacks, is kept.
TEST(CallEngine, AReplySetsOnlyWhatItsCallDeclares) {
    ScriptedEngine engine;
    engine.Resolve<UserModel>().device = "kept";
    engine.ReplyOk(R"({"command": "x", "leftTries": 9, "serverSettings": {"entryPoint": "x"},
                       "gameData": {"resources": {"gold": {}}}, "player": {"nick": "Ada"}})");
    const auto call = engine.NewCall<CallUpdateNick>();
    ASSERT_TRUE(engine.Send(*call));
    EXPECT_EQ(engine.Resolve<UserModel>().nick.Get(), "Ada");
    EXPECT_EQ(engine.Resolve<UserModel>().device, "kept");
    EXPECT_EQ(call->Command(), "User/UpdateNick");
    EXPECT_EQ(engine.Resolve<CoreServerSettings>().EntryPoint(), "index");
    EXPECT_THAT(engine.Resolve<IGameStaticModel>().Resources(), IsEmpty());
}

// Plays both the event system and its data provider. The batch stays in events until CleanEvents
// empties it, so a test reads events to learn whether the batch was given up.
struct OneBatch : BiGameEventSystem, CoreBiGameEventProvider {
    static void Describe(Type<OneBatch>&) {}
    bool SystemActive() const override { return true; }
    std::string SerializedEvents() const override { return events; }
    // The cast is valid because the test makes the object non-const; the method itself is const
    // but must return a writable pointer.
    IBiGameEventModelProvider* DataProvider() const override { return const_cast<OneBatch*>(this); }
    bool SendingEvents() const override { return sending; }
    void SetSendingFlag(bool flag) override { sending = flag; }
    void MarkEventsAsSending() override {}
    void CleanEvents() override { events.clear(); }
    std::string GetCurrentGoal() const override { return "GOAL"; }
    std::vector<std::string> GetCurrentSubGoals() const override { return {"SUB"}; }
    int GetAdsViewed() const override { return 2; }
    OrderedMap<std::string, double> GetCurrentResources() const override { return {{"wood", 1.5}}; }

    std::string events = "[1]";
    bool sending = false;
};

// Carrier takes the batch and fails. Follower is started before carrier has ended and goes without
// the events, so its success must not clear them. The success of the third call does.
TEST(CallEngine, ABatchOfEventsRidesOnOneCallAtATimeUntilOneSucceeds) {
    const auto batch = std::make_shared<OneBatch>();
    ScriptedEngine engine({.bind = [&](Container& to) { to.BindInstance(batch).As<IBiGameEventSystem>(); }});
    const auto carrier = engine.NewCall<CallEcho>(), follower = engine.NewCall<CallEcho>();
    engine.ReplyError(3);
    engine.ReplyOk();
    carrier->Call();
    ASSERT_TRUE(engine.Send(*follower));
    EXPECT_EQ(carrier->CallParameters()["analytics_events"].AsText(), "[1]");
    EXPECT_FALSE(follower->CallParameters().Contains("analytics_events"));
    EXPECT_EQ(follower->CallParameters()["current_resources"].AsText(), R"({"wood":1.5})");
    EXPECT_EQ(batch->events, "[1]");

    engine.ReplyOk();
    ASSERT_TRUE(engine.Send(*engine.NewCall<CallEcho>()));
    EXPECT_EQ(batch->events, "");
}

struct LoudEcho : CallEcho {};

TEST(CallFactory, ReportsMissingAndDoubledClassesAndTakesAReplacementQuietly) {
    ScriptedEngine engine;
    EXPECT_EQ(engine.NewCall<LoudEcho>(), nullptr);
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre(HasSubstr("doesn't contains definition for")));
    {
        Container scene(&engine.GetContainer());
        scene.Bind<CallFactoryOverwrite<CallEcho, LoudEcho>>().Eager();
        BindCalls<CallUpdateNick>(scene);
        scene.CreateEager();
        EXPECT_TRUE(std::dynamic_pointer_cast<LoudEcho>(engine.NewCall<CallEcho>()));
        // A single line is allowed: the doubled CallUpdateNick is reported, the replacement of
        // CallEcho is not. The line about LoudEcho was already taken out above.
        EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre(HasSubstr("already contains CallUpdateNick")));
    }
    // The first scene ended with its block. The binding that was reported there now passes without
    // a line, so a scene must leave nothing that clashes with the next.
    Container nextScene(&engine.GetContainer());
    BindCalls<CallUpdateNick>(nextScene);
    nextScene.CreateEager();
    EXPECT_THAT(engine.log.Take(LogLevel::Error), IsEmpty());
}

/// The unreadable replies below end a call only when it asks the server for something, without changing it.
struct ReadingNick : CallUpdateNick {
    bool ChangesServerState() const override { return false; }
};

// Seven replies give six outcomes, because one of the three server errors adds no line to the
// list.
TEST(CallAnalytics, NamesEachStageAndNeverShowsASession) {
    ScriptedEngine engine;
    for (const char* reply : {R"({"session": "secret", "result": 1})", R"({"result": 2, "errorCode": 201})",
                              R"({"result": 2, "errorCode": 4242})", R"({"result": 2, "errorCode": 1901})",
                              R"({"session" : "secret", "res)", R"({"result": 1, "session":"secre)", "<html>"}) {
        engine.Reply(reply);
        engine.Send(*engine.GetContainer().Create<ReadingNick>());
    }

    std::vector<std::string> outcomes;
    std::string everything;
    for (const DesignEvent& event : engine.Analytics().Sent<DesignEvent>()) {
        if (event.categories.back() != "Started")
            outcomes.push_back(fmt::format("{}: {}", event.name, fmt::join(event.categories, "/")));
        // The condition covers just the line above, so Started events are searched for the session
        // too, though they are no outcomes.
        everything += event.parameters.begin()->second;
    }
    for (const ErrorEvent& event : engine.Analytics().Sent<ErrorEvent>())
        everything += event.message;
    EXPECT_THAT(outcomes, ElementsAre("USER_UPDATENICK: Server/Calls/Success",
                                      "BuildingsNoResources: Server/Calls/Server Failure/USER_UPDATENICK",
                                      "Unknown: Server/Calls/Server Failure/USER_UPDATENICK",
                                      "USER_UPDATENICK: Server/Calls/Client Critical Failure",
                                      "USER_UPDATENICK: Server/Calls/Client Critical Failure",
                                      "PROXY_ERROR: Server/Calls/Proxy Error/USER_UPDATENICK"));
    EXPECT_THAT(everything, HasSubstr("Client failed to process reply for call User/UpdateNick."));
    // One reply is cut inside the session value, so a search for the whole word would miss that
    // piece.
    EXPECT_THAT(everything, Not(HasSubstr("secre")));
    EXPECT_THAT(everything, Not(HasSubstr(ScriptedEngine::Session)));
}

TEST(ServerClock, FollowsTheDeviceFromItsReferenceAndTicksAboutOnceASecond) {
    ScriptedEngine engine;
    auto& clock = engine.Resolve<ServerTimeController>();
    EXPECT_EQ(clock.Time(), ScriptedEngine::StartUtc);
    clock.SetServerReferenceTime(1'700'000'000);

    using Tick = ServerTimeController::SecondElapsedEvent;
    std::vector<int> ticks;
    engine.Resolve<IMessageBus>().Subscribe<Tick>({&engine, [&](const Tick& tick) { ticks.push_back(tick.time); }});
    // Twelve steps of 0.25 make three seconds, yet two ticks are expected while the clock reaches
    // 1'700'000'003. Counting ticks therefore does not measure time; a listener must read the time
    // that the tick carries.
    for (int frame = 0; frame < 12; ++frame)
        engine.StepBy(0.25);
    EXPECT_THAT(ticks, ElementsAre(1'700'000'001, 1'700'000'002));
    EXPECT_EQ(clock.GetServerTime(), DateTime::FromUnixSeconds(1'700'000'003));
}

} // namespace
} // namespace Velkaro::Core
