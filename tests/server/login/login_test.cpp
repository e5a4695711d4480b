/*
 * Takes the login from first registration to lost accounts, partly against a running server and
 * partly against scripted replies. The stored user id decides whether a launch registers or logs
 * in, and game data comes from a static host with the game server as fallback. Relaunches keep
 * what is stored on the device, so tests change the server, the static host or the files between
 * two launches and check which calls follow.
 */
#include "engine/reflect/codec.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/records/game_variable_model.h"
#include "model/user_model.h"
#include "rules/error_codes.h"
#include "server/calls/call_echo.h"
#include "server/catalogue/premium_calls.h"
#include "server/clock/server_time_controller.h"
#include "server/login/call_user_controller.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::HttpPeer;
using testing::IsEmpty;
using Testing::LoggedInEngine;
using Testing::ScriptedEngine;

constexpr const char* GameData =
    R"({"resources": {"gems": {"id": "gems", "premium": true, "initial": 50}, "wood": {}}})";

/// The parameter is the settings: plain, or with both ciphers on.
class Login : public testing::TestWithParam<const char*> {
protected:
    /// Of this launch.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        // The names come from analytics, so a call is listed once it has started, whether or not
        // it succeeds. The check for empty must come before back().
        for (const DesignEvent& event : engine.Analytics().Sent<DesignEvent>())
            if (!event.categories.empty() && event.categories.back() == "Started")
                calls.push_back(event.name);
        return calls;
    }

    bool LogInWithStaticHost(const std::string& url) {
        engine.RelaunchLoggedOut();
        // Set between the relaunch and the login: the relaunch makes the settings that this call
        // uses, and the login reads the address from them.
        Populate(engine.Resolve<CoreServerSettings>(), Json::MakeObject({{"S3BucketURL", url}}));
        return engine.LogIn();
    }

    std::vector<std::string> Resources() { return engine.Resolve<IGameStaticModel>().Resources(); }

    // Declared before the engine, so it is destroyed after it and outlasts the requests that the
    // engine may send.
    HttpPeer staticHost;
    LoggedInEngine engine{{.gameData = GameData,
                           .variables = R"({"motd": {"type": "string", "value": "Hello"}})",
                           .settings = GetParam()}};
};

// The fixture has already logged in, so the first half looks at that launch. The single resource
// event is for the 50 gems; wood has no initial amount. The static host stays unasked in the
// second launch because the bundle of the first was kept.
TEST_P(Login, TheFirstStartRegistersAndDownloadsAndTheSecondDownloadsNothing) {
    EXPECT_THAT(Calls(), ElementsAre("USER_REGISTER"));
    EXPECT_THAT(Resources(), ElementsAre("gems", "wood"));
    EXPECT_EQ(engine.Resolve<IGameDynamicModel>().GetVariableString("motd", ""), "Hello");
    EXPECT_TRUE(engine.Resolve<UserModel>().isfirstSessionOfDay);
    const std::string id = engine.Resolve<UserModel>().id_user;
    EXPECT_EQ(Preferences::GetString("lpid"), id);
    ASSERT_EQ(engine.Analytics().Sent<ResourceEvent>().size(), 1u);
    EXPECT_EQ(engine.Analytics().Sent<ResourceEvent>()[0].resourceAmount, 50);

    ASSERT_TRUE(LogInWithStaticHost(staticHost.Url()));
    EXPECT_THAT(Calls(), ElementsAre("USER_LOGIN"));
    EXPECT_THAT(staticHost.Requests(), IsEmpty());
    EXPECT_THAT(Resources(), ElementsAre("gems", "wood"));
    EXPECT_EQ(engine.Resolve<UserModel>().id_user, id);
    EXPECT_FALSE(engine.Resolve<UserModel>().isfirstSessionOfDay);
    EXPECT_FALSE(engine.log.Contains(engine.Resolve<CoreServerSettings>().Session()));
}

TEST_P(Login, AChangedBundleIsFetchedAgain) {
    engine.setup.gameData = R"({"resources": {"stone": {"initial": 4}}})";
    engine.Relaunch();
    EXPECT_THAT(Calls(), ElementsAre("USER_LOGIN"));
    // No GAMEDATA_REFRESH is among the calls, so the new bundle came by download and not through
    // the fallback.
    EXPECT_THAT(Resources(), ElementsAre("stone"));
    // The account is older than this resource, yet it gets the initial amount.
    EXPECT_EQ(engine.Resolve<UserModel>().ResourceAmount("stone"), 4);
}

TEST_P(Login, TheServerStandsInForAStaticHostThatIsDownOrServesRubbish) {
    engine.setup.gameData = R"({"resources": {"stone": {}}})";
    staticHost.Enqueue({"<html>Sign in to this network</html>"});
    staticHost.Enqueue({"AAAA"});
    // The two queued bodies serve the second and third pass, one each. Data that came through the
    // fallback does not stand in for the bundle, so each pass tries the static host first and then
    // asks the server again.
    for (const std::string& host : {HttpPeer::RefusingUrl(), staticHost.Url(), staticHost.Url()}) {
        ASSERT_TRUE(LogInWithStaticHost(host));
        EXPECT_THAT(Calls(), ElementsAre("USER_LOGIN", "GAMEDATA_REFRESH"));
        EXPECT_THAT(Resources(), ElementsAre("stone"));
    }
    EXPECT_TRUE(engine.log.Contains("Retries left: 3") && engine.log.Contains("Retries left: 1"));
    EXPECT_EQ(staticHost.Requests().back().path,
              engine.Resolve<CoreServerSettings>().EncryptedBundle() ? "/game_data-v2" : "/game_data");
}

TEST_P(Login, EchoAndThePremiumCallsAreServed) {
    const auto echo = engine.NewCall<CallEcho>();
    // The ampersand, percent and plus signs have a meaning of their own in a form, so they come
    // back intact just if they are escaped on the way.
    echo->SetVoice("höi & 100% + more");
    ASSERT_TRUE(engine.Send(*echo));
    EXPECT_EQ(echo->message, "höi & 100% + more");

    const auto add = engine.GetContainer().Create<CallAddPremium>();
    add->SetCurrency("gems");
    add->SetAmount(10);
    EXPECT_TRUE(engine.Send(*add));
    // 50 and 10 make 60 gems. The first 35 leave 25; the second cannot be paid and must leave the
    // 25 untouched.
    for (const bool affordable : {true, false}) {
        const auto use = engine.GetContainer().Create<CallUsePremium>();
        use->SetCurrency("gems");
        use->SetAmount(35);
        EXPECT_EQ(engine.Send(*use), affordable);
        EXPECT_EQ(engine.Resolve<UserModel>().ResourceAmount("gems"), 25);
    }
}

INSTANTIATE_TEST_SUITE_P(Ciphers, Login, testing::Values("{}", "{encryptedCalls: true, encryptedBundle: true}"));

TEST(LoginTask, AFailureIsPostedAndLeavesSessionAndUserIdAlone) {
    ScriptedEngine engine;
    engine.ReplyError(12);
    EXPECT_FALSE(engine.LogIn());
    ASSERT_TRUE(engine.loginError);
    EXPECT_EQ(std::pair(engine.loginError->result, engine.loginError->errorCode), std::pair(2, 12));
    EXPECT_EQ(engine.Resolve<CoreServerSettings>().Session(), ScriptedEngine::Session);
    EXPECT_FALSE(Preferences::HasKey("lpid"));

    const Json parameters = engine.LastParameters();
    std::vector<std::string> names;
    for (const auto& [name, value] : parameters.Members())
        names.push_back(name);
    // There is no session among the names, as the login is what obtains one.
    EXPECT_THAT(names, ElementsAre("device", "lang", "IDFA", "IDFV", "appsflyer_id", "version", "protocol_version",
                                   "os", "ts", "time_zone_diff"));
}

// The reply to the login is applied before the bundle is fetched, so the new session is already on
// the last request and the clock has its reference. The missing bundle then ends in a log line and
// not in a loginError, so a caller that waits for the error alone learns nothing.
TEST(LoginTask, WithoutGameDataFromEitherSourceItStallsWithOneLine) {
    ScriptedEngine engine;
    engine.ReplyOk(R"({"session": "new", "time_reference": 5000, "gameDataBundle": {"bundleName": "b", "crc": "0"}})");
    EXPECT_FALSE(engine.LogIn());
    EXPECT_FALSE(engine.loginError);
    EXPECT_THAT(engine.log.Lines(LogLevel::Error).back(), HasSubstr("FATAL ERROR: Unable to download gameData bundle"));
    EXPECT_EQ(engine.LastParameters()["session"].AsText(), "new");
    EXPECT_EQ(engine.Resolve<ServerTimeController>().ServerReferenceTime(), 5000);
}

TEST(LoginTask, AReplyThatDoesNotFitTheModelIsALoggedFailure) {
    // The first is one above the largest 32-bit signed integer, the second one below the smallest
    // 64-bit one, so neither can be stored as it stands.
    for (const char* gems : {"2147483648", "-9223372036854775809"}) {
        for (const bool registered : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", gems, registered));
            ScriptedEngine engine;
            if (registered)
                Preferences::SetString("lpid", "index1");
            engine.Reply(fmt::format(R"({{"result": 1, "errorCode": 99, "session": "new", "time_reference": 5000,
                                         "player": {{"id_user": "index2", "resources": {{"gems": {}}}}}}})",
                                     gems));
            EXPECT_FALSE(engine.LogIn());
            ASSERT_TRUE(engine.loginError);
            EXPECT_NE(engine.loginError->errorCode, ErrorCodes::None);
            EXPECT_TRUE(engine.log.Contains("The reply to User/"));
            // The reply offers index2. It must not be stored when the rest of the reply fails, or
            // the next launch would log in with an id that came from a refused reply.
            EXPECT_EQ(Preferences::GetString("lpid"), registered ? "index1" : "");
        }
    }
}

TEST(LoginTask, DamagedPreferencesKeepTheAccountAndTheirLossIsToldBeforeANewOneIsOpened) {
    LoggedInEngine engine;
    const std::string id = engine.Resolve<UserModel>().id_user;
    std::vector<std::string> damaged;
    engine.betweenRuns = [&] {
        // The list is emptied as it is used, so damage is done once and the launch after that
        // finds files that it wrote itself.
        for (const std::string& name : std::exchange(damaged, {}))
            Files::Replace(engine.DataFolder() / name, std::string(5000, '\0'));
    };
    // The second file still holds the account, so the loss of this one alone goes unnoticed by the
    // player.
    damaged = {"preferences.db"};
    engine.Relaunch();
    EXPECT_EQ(engine.Resolve<UserModel>().id_user, id);

    // With both gone the first login fails with UnableToLoadUser, so the loss is told before the
    // following launch opens a new account.
    damaged = {"preferences.db", "preferences.vital.json"};
    engine.RelaunchLoggedOut();
    EXPECT_FALSE(engine.LogIn());
    ASSERT_TRUE(engine.loginError);
    EXPECT_EQ(engine.loginError->errorCode, ErrorCodes::UnableToLoadUser);
    EXPECT_TRUE(engine.log.Contains("The account of this device was lost"));
    engine.Relaunch();
    EXPECT_NE(engine.Resolve<UserModel>().id_user, id);
}

TEST(LoginTask, APictureThatCannotBeHadIsSkipped) {
    LoggedInEngine engine({.variables = R"({"banner+ImageSprite": {"type": "string", "value": "missing.png"}})"});
    // The variable was sent as a string and ends up as an image. Its file cannot be had, yet the
    // engine is logged in, so a missing picture costs one log line and not the login.
    EXPECT_EQ(engine.Resolve<IGameDynamicModel>().GetGameVariables().at("banner+ImageSprite")->type, "image");
    EXPECT_TRUE(engine.log.Contains("Unable to download image"));
}

TEST(CallUserController, AccountOperationsAnswerWithPlainCallbacks) {
    ScriptedEngine engine;
    auto& controller = engine.Resolve<CallUserController>();
    std::vector<int> answers;
    // Success is noted as 0 and failure as its code, so the two kinds of answer can be told apart
    // in one list.
    const Action<> ok(&engine, [&] { answers.push_back(0); });
    const Action<int> fail(&engine, [&](int code) { answers.push_back(code); });
    engine.ReplyError(900);
    controller.ChangeNick("Ada", ok, fail);
    engine.ReplyOk();
    controller.ChangeAvatar("owl", ok, fail);
    ASSERT_TRUE(engine.RunUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(900, 0));
    EXPECT_THAT(engine.Commands(), ElementsAre("User/UpdateNick", "User/ChangeAvatar"));
    EXPECT_THAT(engine.Analytics().Sent<DesignEvent>(),
                testing::Contains(testing::Field(&DesignEvent::name, "PLAYER:AVATAR_CHANGE")));
}

} // namespace
} // namespace Velkaro::Core
