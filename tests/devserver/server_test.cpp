/*
 * Runs a development server on a temporary game folder and talks to it over HTTP with signed
 * forms, checking its replies, its static files and what it leaves in its store. The fixture
 * writes the game's content, starts the server and registers one account, whose session then goes
 * with each call. Starting again on the same store plays a restart, and a clock set by hand moves
 * the days. Accounts, sessions and remembered replies are followed across both.
 */
#include "devserver/server.h"
#include "engine/core/error.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"
#include "engine/http/url.h"
#include "engine/storage/files.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace Velkaro::DevServer {
namespace {

/// Talks to the server as a stranger would, without the client's code.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        // The content has to be on disk before the server starts, since it is loaded there. The
        // new player's 9 wood takes the place of the resource's initial 7, while gems keep their
        // initial 50.
        Files::Replace(game / "game_data/resources.json",
                       R"({"gems": {"premium": true, "initial": 50}, "wood": {"initial": 7}})");
        Files::Replace(game / "server/static/banners/hello.png", "picture");
        Files::Replace(game / "server/new_player.json", R"({"player": {"resources": {"wood": 9}}})");
        Start();
        account = Call("User/Register", R"({"device": "test"})");
    }

    // Stops the running server, if there is one, and opens another on the same content, store and
    // clock. The account held by the test stays as it was, so a second call is a restart in the
    // middle of a session.
    void Start() {
        server.reset();
        server.emplace(GameContent::Load(game), settings,
                       ServerOptions{.storeFolder = folder.Path() / "store", .clock = clock});
    }

    httplib::Client Client() const {
        // The address ends in a slash, which the client's constructor doesn't want. It is read for
        // each client because a restarted server may listen on another port.
        httplib::Client client(server->Url().substr(0, server->Url().size() - 1));
        // Paths go out exactly as written; the ones with "%2e%2e" must reach the server in that
        // form.
        client.set_url_encode(false);
        return client;
    }

    Json Post(const std::string& command, const FormFields& form) const {
        return Json::Parse(
            Client().Post("/index.php/" + command, EncodeForm(form), "application/x-www-form-urlencoded")->body);
    }

    // The signature covers the exact text, so the data must be sent as it was signed and not be
    // written out anew in between.
    Json PostSigned(const std::string& command, const std::string& data) const {
        return Post(command, {{"data", data}, {"data2", Core::CallSignature(data, settings.ServerHash())}});
    }

    /// Each is a new request, as the client's own "ts" makes it, unless the members give their own.
    Json Call(const std::string& command, std::string_view members = "{}") const {
        Json parameters = Json::MakeObject({{"protocol_version", 2}, {"session", account["session"]}, {"ts", ++sent}});
        const Json given = Json::Parse(members);
        // Given members replace the defaults, so a case can send a wrong session, an old protocol
        // or a repeated "ts".
        for (const auto& [name, value] : given.Members())
            parameters[name] = value;
        return PostSigned(command, parameters.Dump());
    }

    std::string UserId() const { return account["player"]["id_user"].AsText(); }
    // The reply isn't stored in the account, so later calls still use the older session unless a
    // test takes over the new one.
    Json LogIn() const { return Call("User/Login", fmt::format(R"({{"id_user": "{}"}})", UserId())); }

    // The game's path is made from this folder, which is why it comes first. It also goes last,
    // after the server has closed its store in it.
    Testing::TempFolder folder;
    const std::filesystem::path game = folder.Path() / "game";
    const Core::CoreServerSettings settings = LoadServerSettings(DefaultContentRoot(), "none");
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(Testing::TestEngine::StartUtc);
    std::optional<Server> server;
    Json account;
    mutable int sent = 0;
};

TEST_F(ServerTest, RefusesWhatItMustAndKeepsNothingOfIt) {
    // Order matters for the saves: the first is refused for its time, and the load after it must
    // find nothing of the body. The largest 32 bit number is refused as an amount too, as 50 gems
    // and that many would not fit.
    const struct {
        const char *command, *parameters;
        int code;
    } cases[] = {
        {"User/UsePremiumName", R"({"currency": "gems", "amount": "51"})", 904},
        {"User/UsePremiumName", R"({"currency": "gems", "amount": "-1"})", 11},
        {"User/UsePremiumName", R"({"currency": "gems", "amount": "many"})", 11},
        {"User/AddPremium", R"({"currency": "gems", "amount": -1})", 11},
        {"User/AddPremium", R"({"currency": "gems", "amount": 2147483647})", 11},
        {"User/AddPremium", R"({"currency": "gems"})", 11},
        {"User/AddPremium", R"({"currency": "wood", "amount": 1})", 903},
        {"User/AddPremium", R"({"currency": "gems", "amount": 1, "session": "guess"})", 100},
        {"GameData/Refresh", R"({"session": null})", 100},
        {"User/Login", R"({"id_user": "' OR 1=1 --"})", 400},
        {"Save/SaveData", R"({"data_name": "Save", "body": "written before the bad time is seen", "data_time": "x"})",
         11},
        {"Save/LoadData", R"({"data_name": "Save"})", 400},
        {"echo", R"({"voice": "hi", "protocol_version": 1})", 12},
        {"Harbour/RingBell", "{}", -1},
    };
    for (const auto& [command, parameters, code] : cases)
        EXPECT_EQ(Call(command, parameters).Dump(), fmt::format(R"({{"result":2,"errorCode":{}}})", code))
            << parameters;

    // A plain hash of the data, without the server's own part, is a wrong signature and gives 10.
    // A missing signature gives 11, and so does cut off JSON that is signed correctly.
    EXPECT_EQ(Post("echo", {{"data", "{}"}, {"data2", ToHex(Md5("{}"))}})["errorCode"].AsInt(), 10);
    EXPECT_EQ(Post("echo", {{"data", "{}"}})["errorCode"].AsInt(), 11);
    EXPECT_EQ(PostSigned("echo", "{\"cut")["errorCode"].AsInt(), 11);
    EXPECT_EQ(LogIn()["player"]["resources"].Dump(), R"({"wood":9,"gems":50})");
}

TEST_F(ServerTest, ALoginEndsTheOlderSessionAndAccountsOutlastARestart) {
    Call("User/UsePremiumName", R"({"currency": "gems", "amount": "50"})");
    Start();
    // The session from before the restart still works, and the 3 gems come on top of the 0 that
    // were left.
    EXPECT_EQ(Call("User/AddPremium", R"({"currency": "gems", "amount": 3})")["result"].AsInt(), 1);

    const Json second = LogIn();
    EXPECT_EQ(second["player"]["resources"]["gems"].AsInt(), 3);
    EXPECT_FALSE(second["first_session_of_day"].AsBool());
    // The account still holds the first session, which the login has just ended. That has a code
    // of its own, 101, apart from the 100 for a session never given out.
    EXPECT_EQ(Call("GameData/Refresh")["errorCode"].AsInt(), 101);

    clock->Advance(24 * 3600);
    const Json nextDay = LogIn();
    EXPECT_TRUE(nextDay["first_session_of_day"].AsBool());
    EXPECT_EQ(nextDay["time_reference"].AsDouble(), clock->UtcSeconds());

    // The server is stopped so that its database is closed before the file is read. Sessions
    // outlast a restart, yet none may be found there as plain text.
    server.reset();
    EXPECT_EQ(Files::Read(folder.Path() / "store/server.sqlite").find(nextDay["session"].AsText()), std::string::npos);
}

TEST_F(ServerTest, ARequestSentAgainIsAnsweredAsTheFirstTimeWithoutActingAgainEvenAfterARestart) {
    const auto spend = [this] {
        // The fixed "ts" makes each of these the very same request. Without it every call would
        // count as new and spend another 10.
        return Call("User/UsePremiumName", R"({"currency": "gems", "amount": "10", "ts": 7})");
    };
    const Json first = spend();
    EXPECT_EQ(first["player"]["resources"]["gems"].AsInt(), 40);
    EXPECT_EQ(spend().Dump(), first.Dump());
    Start();
    EXPECT_EQ(spend().Dump(), first.Dump());
    // This is the fifth call of the test, so its "ts" is 5. That alone tells it from the repeated
    // one, and it really spends: 40 - 10 = 30.
    EXPECT_EQ(Call("User/UsePremiumName", R"({"currency": "gems", "amount": "10"})")["player"]["resources"]["gems"],
              30);
    // The account in it is as it is now.
    EXPECT_EQ(spend()["player"]["resources"]["gems"], 30);

    // Another player's account is shown as the first reply showed it, not as the caller's own.
    const Json caller = account;
    // The test becomes the other player just long enough to make the link, then turns back to the
    // first, who looks it up.
    account = Call("User/Register", R"({"device": "other"})");
    Call("User/UpdateLink", fmt::format(R"({{"id": "net-1", "socialNetwork": "net", "idUser": "{}"}})", UserId()));
    account = caller;
    const auto check = [this] { return Call("User/CheckLink", R"({"id": "net-1", "ts": 8})"); };
    const Json linked = check();
    EXPECT_EQ(linked["player"].Dump(), Json::MakeObject({{"nick", linked["player"]["nick"]}}).Dump());
    EXPECT_EQ(check().Dump(), linked.Dump());

    // A registration sent again is the same account, under a session of its own that works.
    const std::string body = R"({"device": "twice", "protocol_version": 2, "ts": 0.5})";
    // Sent without the usual call, which would add a session and a new "ts" and so make two
    // different requests.
    const Json registered = PostSigned("User/Register", body), again = PostSigned("User/Register", body);
    EXPECT_EQ(again["player"].Dump(), registered["player"].Dump());
    EXPECT_NE(again["session"], registered["session"]);
    account = again;
    EXPECT_EQ(Call("GameData/Refresh")["result"].AsInt(), 1);
    // The same device with another "ts" is a new registration and gets another player.
    EXPECT_NE(
        PostSigned("User/Register", R"({"device": "twice", "protocol_version": 2, "ts": 1.5})")["player"]["id_user"],
        registered["player"]["id_user"]);

    server.reset();
    const std::string store = Files::Read(folder.Path() / "store/server.sqlite");
    for (const Json* reply : {&registered, &again})
        EXPECT_EQ(store.find((*reply)["session"].AsText()), std::string::npos);
}

TEST_F(ServerTest, TheStaticHostHasBundleFilesAndSavesAndNothingElse) {
    EXPECT_EQ(ToHex(Md5(Client().Get("/static/game_data")->body)), account["gameDataBundle"]["crc"].AsText());
    EXPECT_EQ(Client().Get("/static/banners/hello.png")->body, "picture");

    const std::string large(300'000, 'x');
    Call("Save/SaveData", fmt::format(R"({{"data_name": "Save", "data_time": "5", "body": "{}"}})", large));
    // Compared inside a plain truth check, so that a failure doesn't print 300,000 characters
    // twice.
    EXPECT_TRUE(Client().Get("/static/index/user_data/a/b/c/d/" + UserId() + "/Save")->body == large);

    // These try to climb out of the static folder, plainly and percent encoded, to name an
    // absolute path, to read the save of an unknown user and to fetch the store itself. All must
    // look like files that don't exist.
    for (const char* path : {"/static/../new_player.json", "/static/%2e%2e/%2e%2e/%2e%2e/store/server.sqlite",
                             "/static//etc/passwd", "/static/index/user_data/a/b/c/d/nobody/Save", "/server.sqlite"})
        EXPECT_EQ(Client().Get(path)->status, 404) << path;
}

TEST_F(ServerTest, AStoreThatCannotBeWrittenIsServedFromMemory) {
    // A file stands where a folder is needed, so the store's folder can't be made.
    Files::Replace(folder.Path() / "blocked", "a file where the store's folder should be");
    server.emplace(GameContent::Load(game), settings,
                   ServerOptions{.storeFolder = folder.Path() / "blocked/store", .clock = clock});
    // The account of the fixture lives in the first server's store, so this server needs one of
    // its own.
    account = Call("User/Register", R"({"device": "test"})");
    EXPECT_EQ(Call("User/UsePremiumName", R"({"currency": "gems", "amount": "8"})")["player"]["resources"]["gems"], 42);
    EXPECT_EQ(LogIn()["player"]["resources"]["gems"].AsInt(), 42);
}

TEST_F(ServerTest, ListensOnLoopbackAndDoesNotShareItsPort) {
    constexpr std::string_view loopback = "http://127.0.0.1:";
    ASSERT_TRUE(server->Url().starts_with(loopback));
    const int port = std::stoi(server->Url().substr(loopback.size()));
    // The second server has a store folder of its own, which leaves the port as the only thing the
    // two could quarrel over.
    EXPECT_THROW(Server({}, settings, {.storeFolder = folder.Path() / "other", .port = port}), Error);
}

} // namespace
} // namespace Velkaro::DevServer
