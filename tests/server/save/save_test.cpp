/*
 * These tests drive the save service through a client that is logged in to a local server, and
 * judge it by the callbacks, the log and the file on disk. The fixture's Save hands the service an
 * entry and collects what the listener hears; its Load does the same for loading and gives the
 * entry that ends up as the model. Relaunch starts client and server again on their stored data,
 * so a test can change the file, the clock or an address around it and see which copy wins. The
 * last two tests check the remote address and the text packing without that fixture.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "kernel/json/unix_date_time_converter.h"
#include "kernel/settings/core_server_settings.h"
#include "model/user_model.h"
#include "server/calls/call_echo.h"
#include "server/clock/server_time_controller.h"
#include "server/save/save_core_installer.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Testing::HttpPeer;
using testing::IsEmpty;

struct Diary : GamePersistentModelBase {
    // The field names are the keys of the saved JSON: the tests write "entry" by hand into the
    // file and read it back from the deciphered text. The timestamp is not listed here, as it
    // belongs to the base.
    static void Describe(Type<Diary>& type) {
        type.Base<GamePersistentModelBase>();
        type.Field<&Diary::entry>("entry");
        type.Field<&Diary::date>("date");
    }

    std::string entry;
    DateTime date;
};

// Stands on both sides of the service: it supplies the model to save and listens to the outcome.
// It hands out copies, so a test may go on changing `diary` without touching a model already given
// away.
struct DiaryKeeper : Object, IPersistentModelGeneratorService<Diary>, ISaveDataEventListener {
    std::shared_ptr<Diary> GeneratePersistentModel() override {
        diary.timestamp = static_cast<int>(Time::UtcSeconds());
        return std::make_shared<Diary>(diary);
    }
    std::shared_ptr<Diary> CreateNewPersistentModel() override { return std::make_shared<Diary>(); }

    void OnSaveDataLoadFinished(const GamePersistentModelBase&) override { heard.push_back("loaded"); }
    void OnSaveDataLoadFailed() override { heard.push_back("not loaded"); }
    void OnSaveDataSaveFinished() override { heard.push_back("saved"); }
    void OnSaveDataSaveFailed() override { heard.push_back("not saved"); }

    Diary diary;
    std::vector<std::string> heard;
};

/// As a game's settings give them.
SaveSettings TheSettings() {
    // The bound service and the openssl test both take their settings from here, which keeps the
    // key and salt of the script equal to those the file was written with.
    SaveSettings settings;
    settings.encodeKey = "DevelopmentSaveKey01";
    settings.salt = "dev-salt1";
    return settings;
}

// The keeper is captured by reference because the binding runs at each launch and puts a new
// keeper there. After a relaunch its diary is blank and nothing has been heard, so an entry that
// Load returns cannot come from the earlier keeper.
Testing::ClientSetup SetupWith(std::shared_ptr<DiaryKeeper>& keeper) {
    return {.bind = [&keeper](Container& container) {
        keeper = std::make_shared<DiaryKeeper>();
        container.BindInstance(std::make_shared<SaveSettings>(TheSettings()));
        container.BindInstance(keeper).As<IPersistentModelGeneratorService<Diary>>();
        SaveCoreInstaller<Diary>().InstallBindings(container);
    }};
}

class SaveTest : public testing::Test {
protected:
    SaveTest() { Service().Initialize(); }

    ISaveService& Service() { return engine.Resolve<ISaveService>(); }

    /// What the listener hears, up to when the server has had its say.
    std::vector<std::string> Save(std::string entry) {
        keeper->diary.entry = std::move(entry);
        Service().Save(keeper.get());
        // The echo is sent after the save, and Send runs frames until it is answered, by which
        // time the list can hold two results: first that of the file, then that of the server. A
        // save that stays local gives just one.
        engine.Send(*engine.NewCall<CallEcho>());
        return std::exchange(keeper->heard, {});
    }

    /// The entry of the model that is kept.
    std::string Load() {
        // Clearing the log first lets a test ask which source this load used, without finding
        // messages of earlier ones.
        engine.log.Clear();
        Service().Load(keeper.get());
        EXPECT_TRUE(engine.RunUntil([this] { return !keeper->heard.empty(); }));
        outcome = std::exchange(keeper->heard, {});
        return Service().GetPersistentModel<Diary>()->entry;
    }

    void Relaunch() {
        engine.Relaunch();
        Service().Initialize();
    }

    void UseStaticHost(const std::string& url) {
        Populate(engine.Resolve<CoreServerSettings>(), Json::MakeObject({{"S3BucketURL", url}}));
    }

    void CutFileInHalf() { fs::resize_file(file, fs::file_size(file) / 2); }

    // The order of these members matters: the engine's constructor launches the client, which
    // assigns `keeper`, and `file` needs the engine's data folder.
    std::shared_ptr<DiaryKeeper> keeper;
    Testing::LoggedInEngine engine{SetupWith(keeper)};
    const fs::path file = engine.DataFolder() / "Save/LocalSave.json";
    std::vector<std::string> outcome;
};

TEST_F(SaveTest, AFirstStartHasNothingAndASaveComesBackFromTheFile) {
    EXPECT_EQ(Load(), "");
    EXPECT_THAT(outcome, ElementsAre("not loaded"));
    EXPECT_TRUE(engine.log.Contains("Remote load failed with error NO_REMOTE_SAVE"));

    // The first save goes to file and server. The second follows within two minutes, so it stays
    // local, and "second" can come only from the file after the relaunch.
    EXPECT_THAT(Save("first"), ElementsAre("saved", "saved"));
    EXPECT_THAT(Save("second"), ElementsAre("saved"));
    Relaunch();
    EXPECT_EQ(Load(), "second");
    EXPECT_THAT(outcome, ElementsAre("loaded"));
    EXPECT_FALSE(engine.log.Contains("Remote save"));
}

TEST_F(SaveTest, WithoutTheFileItComesFromTheStaticHostOrElseTheServer) {
    Save("kept");
    fs::remove(file);
    Relaunch();
    EXPECT_EQ(Load(), "kept");
    EXPECT_TRUE(engine.log.Contains("Loaded save data from remote S3."));

    HttpPeer portal;
    portal.Enqueue({"<html>Sign in to this network</html>"});
    // The static host fails in two ways here, by refusing the connection and by answering with a
    // page that is no save. Either must lead on to the server.
    for (const std::string& host : {HttpPeer::RefusingUrl(), portal.Url()}) {
        Relaunch();
        UseStaticHost(host);
        EXPECT_EQ(Load(), "kept");
        EXPECT_TRUE(engine.log.Contains("Loaded save data from remote server."));
    }
}

TEST_F(SaveTest, AFileCutInHalfIsSetAsideAndTheServersCopyIsUsed) {
    Save("kept");
    CutFileInHalf();
    const std::string damaged = Files::Read(file);
    Relaunch();
    EXPECT_EQ(Load(), "kept");

    // A second launch with the static host out of reach has to go to the server again, so the
    // damaged file is not taken up later either. The two saves then write the file anew, and the
    // copy set aside must still hold the damaged bytes.
    Relaunch();
    UseStaticHost(HttpPeer::RefusingUrl());
    EXPECT_EQ(Load(), "kept");
    EXPECT_TRUE(engine.log.Contains("Loaded save data from remote server."));
    Save("new");
    Save("newer");
    EXPECT_EQ(Files::Read(file.string() + ".bad"), damaged);
}

TEST_F(SaveTest, APlainFileIsReadButOneThatOnlyHalfFitsDoesNotWin) {
    Save("kept");
    Files::Replace(file, R"({"timestamp": 2000000000, "entry": "by hand"})");
    Relaunch();
    EXPECT_EQ(Load(), "by hand");

    // The timestamp still fits while the entry has the wrong type. A model filled only in part
    // would look as recent as the one before, yet the server's copy has to be used.
    Files::Replace(file, R"({"timestamp": 2000000000, "entry": ["wrong kind"]})");
    Relaunch();
    EXPECT_EQ(Load(), "kept");
}

TEST_F(SaveTest, ANewerSaveOnTheServerWinsAndIsNotOverwrittenWhileOutOfReach) {
    Save("old");
    const std::string oldFile = Files::Read(file);
    engine.StepBy(500);
    Save("new");
    // Puts the client behind the server: 500 seconds exceed the two-minute wait, so "new" reached
    // the server, and now the file holds "old" again.
    Files::Replace(file, oldFile);
    Relaunch();

    // The address changes only after the relaunch, because the login in it needs the real server.
    engine.Resolve<CoreServerSettings>().UseServer(HttpPeer::RefusingUrl());
    EXPECT_EQ(Load(), "old");
    EXPECT_THAT(outcome, ElementsAre("not loaded"));
    engine.Resolve<CoreServerSettings>().UseServer(engine.ServerUrl());
    // With the wait over and the server back, neither can explain the silence: after the failed
    // load the service takes no save, not even into the file, until a load has succeeded.
    engine.StepBy(500);
    EXPECT_THAT(Save("would destroy the new one"), IsEmpty());

    EXPECT_EQ(Load(), "new");
    EXPECT_THAT(Save("newest"), ElementsAre("saved", "saved"));
}

TEST_F(SaveTest, AClockThatWasAheadForAWhileLosesNoPlay) {
    ManualClock& clock = engine.GetClock();
    const double now = clock.UtcSeconds();
    clock.SetUtcSeconds(now + 2 * 3600);
    Relaunch();
    EXPECT_THAT(Save("ahead"), ElementsAre("saved", "saved"));
    const int ahead = Service().GetLastSerializedModel<Diary>()->timestamp;

    // The clock is now 7140 seconds behind the one that stamped "ahead". The keeper stamps by the
    // clock, about now + 70 for "later" against now + 7200, so the service itself has to raise the
    // stamp to at least `ahead`. "later" is in the file alone, and must still win over the
    // server's copy after the relaunch.
    clock.SetUtcSeconds(now + 60);
    Relaunch();
    EXPECT_EQ(Load(), "ahead");
    EXPECT_THAT(Save("after the clock went back"), ElementsAre("saved", "saved"));
    engine.StepBy(10);
    EXPECT_THAT(Save("later"), ElementsAre("saved"));
    EXPECT_GE(Service().GetLastSerializedModel<Diary>()->timestamp, ahead);
    Relaunch();
    EXPECT_EQ(Load(), "later");
}

TEST_F(SaveTest, TheServerHearsOnlyAfterMoreThanTwoMinutesOrByForce) {
    // The limit is exclusive: 120 seconds after the last server save only the file is written, at
    // 121 the server is called too.
    for (const auto& [secondsSinceLast, callbacks] : {std::pair(120, 1u), std::pair(121, 2u)}) {
        Preferences::SetInt("LAST_SERVER_SAVE_TIME", engine.Resolve<ServerTimeController>().Time() - secondsSinceLast);
        EXPECT_EQ(Save("entry").size(), callbacks);
    }
    // The forced save has to pass both barriers, the disabled saving and the wait that the save at
    // 121 seconds has just started again.
    Service().DisableSave();
    EXPECT_THAT(Save("dropped"), IsEmpty());
    Service().ForceSaveInRemote(keeper.get());
    EXPECT_TRUE(engine.RunUntil([this] { return keeper->heard.size() == 2; }));
}

TEST_F(SaveTest, FailuresAreReportedAndHarmNoCopy) {
    Save("good");
    const std::string good = Files::Read(file);
    // A server save is due from here on, so a single "not saved" means that the unwritable date
    // stopped the save before the server was called. As that attempt does not count, the next one
    // is still due.
    engine.StepBy(500);
    keeper->diary.date = DateTime(1900, 1, 1);
    EXPECT_THAT(Save("cannot be written"), ElementsAre("not saved"));
    EXPECT_EQ(Files::Read(file), good);

    keeper->diary.date = {};
    fs::remove_all(file.parent_path());
    // A plain file where the folder should be makes the local write fail, while the remote half
    // must still go through.
    Files::Replace(file.parent_path(), "a file in the folder's place");
    EXPECT_THAT(Save("remote only"), ElementsAre("not saved", "saved"));

    fs::remove(file.parent_path());
    engine.StopServer();
    engine.StepBy(500);
    // A save is tried more often than the echo that follows it.
    keeper->diary.entry = "local only";
    Service().Save(keeper.get());
    EXPECT_TRUE(engine.RunUntil([this] { return keeper->heard.size() == 2; }));
    EXPECT_THAT(keeper->heard, ElementsAre("saved", "not saved"));
}

TEST_F(SaveTest, TheOpensslCommandDeciphersTheFile) {
    Save("open me");
    const SaveSettings settings = TheSettings();
    const fs::path script = engine.DataFolder() / "open.sh", plain = engine.DataFolder() / "plain";
    // The SHA-256 of the key is the password for PBKDF2, which yields 48 bytes, or 96 hex digits.
    // The first 64 digits are the 32-byte AES key and the other 32 the 16-byte IV. Cutting them
    // apart with `${keys:0:64}` is bash syntax, hence the explicit `bash` in the command.
    Files::Replace(script, R"(
        pass=$(printf %s "$1" | openssl dgst -sha256 -r | cut -c1-64)
        keys=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:$pass -kdfopt "salt:$2" -kdfopt iter:1000 PBKDF2 | tr -d ':\n')
        openssl enc -d -aes-256-cbc -K ${keys:0:64} -iv ${keys:64} -in "$3" -out "$4")");
    const std::string command = fmt::format("bash '{}' '{}' '{}' '{}' '{}'", script.string(), settings.encodeKey,
                                            settings.salt, file.string(), plain.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Json::Parse(Files::Read(plain))["entry"].AsText(), "open me");
}

TEST(RemoteSave, TheStaticAddressIsMadeOfTheUserIdAndCannotBeSteeredByIt) {
    std::shared_ptr<DiaryKeeper> keeper;
    Testing::ScriptedEngine engine(SetupWith(keeper));
    // The folders are the first one, two, three and four characters after "index": 73519 gives 7,
    // 73, 735 and 7351. An empty path means that no request may go out, as for 735, which is too
    // short for the fourth folder. Each case ends in the failure callback.
    const std::pair<const char*, const char*> cases[] = {
        {"index73519", "/static/index/user_data/7/73/735/7351/index73519/Save"},
        {"index1?#x", "/static/index/user_data/1/1?/1?#/1?#x/index1?#x/Save"},
        {"index../x", ""},
        {"index735", ""},
    };
    for (const auto& [userId, path] : cases) {
        // The count tells a case that sent nothing from one whose latest request is left over from
        // the case before.
        const std::size_t before = engine.peer.Requests().size();
        engine.Resolve<UserModel>().id_user = userId;
        bool failed = false;
        engine.Resolve<ISaveRemoteService>().LoadWebRequest("Save", {}, {&engine, [&](const auto&) { failed = true; }});
        ASSERT_TRUE(engine.RunUntil([&] { return failed; }));
        const auto requests = engine.peer.Requests();
        EXPECT_EQ(requests.size() == before ? "" : requests.back().path, path);
    }
}

TEST(ZipWrapper, PassesOnWhatItDidNotPack) {
    EXPECT_EQ(ZipWrapper::DecompressToString(ZipWrapper::CompressString("größe")), "größe");
    // Text that was never packed comes back unchanged instead of raising an error.
    for (const char* text : {"", "{}", "bm90IGRlZmxhdGVk"})
        EXPECT_EQ(ZipWrapper::DecompressToString(text), text);
}

} // namespace
} // namespace Velkaro::Core
