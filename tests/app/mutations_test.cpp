/*
 * Feeds damaged copies of good inputs to the parsers, save readers, reply handling, script engine
 * and local game server. Each test builds its seeds, mostly by writing them with the same code
 * that reads them, and hands them with a reading lambda to Feed. Feed draws each input from a
 * Mutator, swallows standard exceptions and times the read. The random sequence is fixed, so the
 * order and number of draws decide which inputs a run sees, and sharding depends on this. Work
 * done outside Feed is not shielded, so a seed that fails to read there fails the test.
 */
#include "city/simulation/save/save_model.h"
#include "devserver/game_service.h"
#include "devserver/server.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/error.h"
#include "engine/http/url.h"
#include "engine/json/json.h"
#include "engine/reflect/codec.h"
#include "engine/storage/files.h"
#include "engine/text/csv.h"
#include "engine/ui/rich_text.h"
#include "kernel/json/json_system.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/types.h"
#include "platform/desktop/desktop_messaging.h"
#include "presentation/scripts/txt_command_engine.h"
#include "server/catalogue/user_calls.h"
#include "server/save/save_encoders.h"
#include "services/notifications/android_notifications.h"
#include "services/notifications/notification_file.h"
#include "survival/types.h"
#include "survival/world/map/level_map_file.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "survival/world/save/save_model.h"
#include "tests/city/support/city_engine.h"
#include "tests/presentation/support/presentation_engine.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

/// Every reader of outside input takes mutated copies of inputs that it reads well: it may refuse one with an
/// exception, and must neither crash nor hang. Run under the address sanitizer, that also covers reading out of
/// bounds. VELKARO_SOAK_MUTATIONS sets how many inputs each reader takes; VELKARO_SOAK_SHARD="K/N" reads only every Nth
/// of them from the Kth, so that N processes side by side read the same inputs as one.
namespace Velkaro::Testing {
namespace {

int Mutations(int fallback = 3000) {
    const char* given = std::getenv("VELKARO_SOAK_MUTATIONS");
    // Text that is not a number reads as 0 and is raised to 1, as a negative count is, so the
    // result is always at least 1.
    return given ? std::max(1, std::atoi(given)) : fallback;
}

struct Shard {
    int index = 0;
    int count = 1;
};

// With "1/4" this process reads inputs 1, 5, 9 and so on, as the index counts from 0. Unset,
// malformed or out of range, such as "4/4", falls back to 0/1, which reads every input.
Shard ShardOfThisRun() {
    const char* given = std::getenv("VELKARO_SOAK_SHARD");
    Shard shard;
    // The scan may fill in the index before it fails on the count, as with "3" alone, so the
    // fallback returns a new Shard and not this one.
    if (!given || std::sscanf(given, "%d/%d", &shard.index, &shard.count) != 2 || shard.count < 1 || shard.index < 0 ||
        shard.index >= shard.count)
        return {};
    return shard;
}

/// Changes a few bytes at a time: flips, inserts, deletes, repeats a stretch, or splices two inputs. The bytes it
/// writes lean to those that give text its structure.
class Mutator {
public:
    // Needs at least one seed, because Next and the splice in Change index into the list without
    // checking that it has any.
    explicit Mutator(std::vector<std::string> seeds) : _seeds(std::move(seeds)) {}

    // Starts from a fresh copy of a random seed and applies one to four changes to it, so damage
    // does not pile up from one input to the next. The result may be empty.
    std::string Next() {
        std::string bytes = _seeds[Below(_seeds.size())];
        for (std::size_t changes = 1 + Below(4); changes > 0; --changes)
            Change(bytes);
        return bytes;
    }

private:
    std::size_t Below(std::size_t limit) {
        // Both ends of the distribution are included, hence limit - 1. A limit of 0 would wrap
        // around to the largest size, so it is answered with 0 and draws nothing.
        return limit ? std::uniform_int_distribution<std::size_t>(0, limit - 1)(_random) : 0;
    }

    char Byte() {
        static constexpr std::string_view structure = "{}[]<>\"'\\,:;=/-+.0123456789eE \n\r\t#$%&|\x80\xff";
        // Half of the bytes come from the structural set and half from the whole range of 256, so
        // zero bytes and broken UTF-8 turn up as well.
        return Below(2) ? structure[Below(structure.size())] : static_cast<char>(Below(256));
    }

    void Change(std::string& bytes) {
        // The position may equal the size, which means the end. Insert, erase, resize and substr
        // all accept that, but indexing for an overwrite does not, so case 0 checks for it and
        // then changes nothing.
        const std::size_t at = Below(bytes.size() + 1);
        switch (Below(6)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = Byte();
            break;
        case 1: bytes.insert(at, 1 + Below(3), Byte()); break;
        case 2: bytes.erase(at, 1 + Below(8)); break;
        case 3: {
            const std::size_t from = Below(bytes.size() + 1);
            // Copied out first, because every insert shifts the bytes it came from. A stretch has
            // at most 64 bytes and goes in up to three times, so one such change adds no more than
            // 192 bytes.
            const std::string stretch = bytes.substr(from, 1 + Below(64));
            for (std::size_t times = 1 + Below(3); times > 0; --times)
                bytes.insert(at, stretch);
            break;
        }
        // Cuts the input off at the position, as if it had been only partly written or received.
        case 4: bytes.resize(at); break;
        default: {
            const std::string& other = _seeds[Below(_seeds.size())];
            // Joins the start of the current bytes to the tail of an undamaged seed. This may be
            // the seed that the input began as, which then repeats or skips a part of itself.
            bytes = bytes.substr(0, at) + other.substr(Below(other.size() + 1));
        }
        }
    }

    std::vector<std::string> _seeds;
    // The seed is constant, so each new Mutator replays the same sequence and an input number from
    // a failure message can be found again.
    std::mt19937_64 _random{16};
};

/// Feeds mutated inputs to `read`, which may throw. An input that takes more than a second counts as a hang.
template <class Read>
void Feed(Mutator& mutator, Read&& read, int count) {
    const Shard shard = ShardOfThisRun();
    for (int i = 0; i < count; ++i) {
        // Drawn before the shard check, so every process advances the generator equally. Skipping
        // the draw would give each shard a different sequence, and together they would no longer
        // cover the inputs of a single run.
        const std::string input = mutator.Next();
        if (i % shard.count != shard.index)
            continue;
        const auto start = std::chrono::steady_clock::now();
        try {
            // Only exceptions derived from std::exception count as a refusal. Anything else that
            // is thrown leaves Feed and fails the test.
            read(input);
        } catch (const std::exception&) {
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // A fatal assertion returns from Feed only and not from the test that called it. The input
        // is printed in escaped form because it may hold any bytes.
        ASSERT_LT(spent.count(), 1) << "Input " << i << " took " << spent.count()
                                    << " s: " << testing::PrintToString(input);
    }
}

template <class Read>
void Feed(std::vector<std::string> seeds, Read&& read, int count = Mutations()) {
    // Each call has its own Mutator, so the inputs of one reader do not depend on how many the
    // readers before it took.
    Mutator mutator(std::move(seeds));
    Feed(mutator, read, count);
}

TEST(Mutations, TreesCsvAndRichText) {
    // The seeds cover what the parser has to tell apart: escapes, a surrogate pair, -0, a number
    // near the top of the double range and nested arrays. Dumping the result also sends whatever
    // was accepted through the writer.
    Feed({R"({"result": 1, "player": {"resources": {"gems": 50, "money": 1.5e3}, "nick": "Ada \u00e9\ud83d\ude00"},
              "list": [true, false, null, -0, 1e308, "x\"y\\z"], "deep": [[[[{"a": {}}]]]]})",
          "[1, 2, 3]", R"("text")"},
         [](const std::string& text) { Json::Parse(text).Dump(); });
    Feed({"- name: Mill\n  Transform: {position: [1, 2, 3]}\n  children:\n    - {name: Wheel, Image: {colour: "
          "'#ff0000'}}\n",
          "key: &anchor {a: 1}\nother: *anchor\nlist:\n  - |\n    block\n    text\n  - \"quoted\\n\"\n"},
         [](const std::string& text) { Json::ParseYaml(text).Dump(); });
    // The first table has a quoted comma, doubled quotes, both kinds of line end and a line break
    // inside a cell. The second is separated by semicolons.
    Feed({"key,EN,DE\nHELLO,\"Hello, \"\"you\"\"\",Hallo\r\nBYE,Bye,\"Tschüss\nnow\"\n", "a;b;c\n1;2;3"},
         [](const std::string& text) { ParseCsv(text); });
    Feed({"<b>Bold</b> <color=#ff8000>orange</color> <size=+8>big</size> <sprite name=gem> <size=120%>x</size>",
          "<nobr>no break</nobr> <i>tilted <u>and under</u></i> plain é 😀"},
         [](const std::string& text) { ParseRichText(text, 24); });
}

TEST(Mutations, Bundles) {
    TestEngine engine;
    const std::string bundle =
        AssetBundle::Pack({{"settings/a.yaml", "a: 1"}, {"pictures/b.png", std::string(300, 'b')}});
    // The second seed keeps only the 20 bytes that follow the first four of the packed bundle, so
    // mutations also start from one that breaks off early. Mounting every listed name makes the
    // reader use the entries and not just list them.
    Feed({bundle, "VKB1" + bundle.substr(4, 20)}, [](const std::string& bytes) {
        const AssetBundle read(bytes);
        for (const std::string& name : read.AssetNames())
            read.Mount(name);
    });
}

TEST(Mutations, NotificationsFile) {
    KernelEngine engine;
    Platform::DesktopNotifications device;
    Core::AndroidNotificationsPlatform platform(device, {{"DEFAULT"}});
    const std::filesystem::path file = engine.DataFolder() / "notifications.bin";
    Core::DefaultSerializer serializer(file);

    Core::PendingNotificationList pending;
    for (const int hours : {1, 30}) {
        const auto notification = platform.CreateNotification();
        notification->SetTitle("Your people miss you!");
        notification->SetData(R"({"TrackingType": "BUILD"})");
        notification->SetDeliveryTime(DateTime::LocalNow().AddHours(hours));
        pending.push_back(std::make_shared<Core::PlatformPendingNotification>(notification));
    }
    // Writes a well-formed file with two notifications, whose bytes then become the only seed.
    serializer.Serialize(pending);
    Feed({Files::Read(file)}, [&](const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Deserialize opens the same path. Truncating keeps the tail of a longer earlier
        // input out of this one.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        serializer.Deserialize(platform);
    });
}

TEST(Mutations, Saves) {
    CityEngine city;
    city.Build("MARKET", {3, 2});
    const Core::JsonSystem json;
    const std::string save = json.SerializeObject(*city.Snapshot());
    const Core::AESDataEncoder encoder("key", "salt");
    // One seed is plain JSON and the other its encoded form. When decoding throws an Error the
    // bytes are read as they are, so mutated plain text still reaches the JSON reader. Any other
    // exception goes on to Feed.
    Feed({save, encoder.EncodeData(save)}, [&](const std::string& bytes) {
        std::string text = bytes;
        try {
            text = encoder.DecodeData(bytes);
        } catch (const Error&) {
        }
        // A new model for each input, since a read that throws halfway may leave some of its
        // fields filled in.
        Kelm::KelmSavePersistentModel model;
        json.PopulateObject(text, model);
        json.SerializeObject(model);
    });
}

/// A level file cut down to a few items of every list, which keeps each kind of record while the mutations stay cheap.
Json Sampled(Json tree) {
    if (tree.IsArray()) {
        // Checked first because resize would also lengthen a shorter list. A list of 100 records
        // keeps its first 6, each of them sampled in turn, while objects keep all their keys.
        if (tree.Items().size() > 6)
            tree.Items().resize(6);
        for (Json& item : tree.Items())
            item = Sampled(item);
    } else if (tree.IsObject()) {
        for (auto& [key, member] : tree.Members())
            member = Sampled(member);
    }
    return tree;
}

TEST(Mutations, SurvivalLevelsSavesAndTables) {
    TestEngine engine{{Core::RegisterKernelTypes, Drovane::RegisterSurvivalTypes}};
    const std::filesystem::path content = DefaultContentRoot() / "survival";
    const auto read = [](const std::string& text) {
        Drovane::GridSerialization::SerializeObject(Drovane::GridSerialization::DeserializeObject(text));
    };

    std::vector<std::string> levels;
    for (const int level : {1, 7, 12}) {
        levels.push_back(
            Sampled(Json::Parse(Files::Read(content / "Levels" / fmt::format("level_{}.json", level)))).Dump());
        // Reads each sampled level once outside Feed, where an exception fails the test. Otherwise
        // a seed that is refused from the start would let every mutation of it pass unnoticed.
        read(levels.back());
    }
    Feed(levels, read);

    const Core::JsonSystem json;
    const Core::AESDataEncoder encoder("key", "salt");
    Drovane::DrovaneSavePersistentModel progress;
    progress.timestamp = 1736942400;
    progress.gameVersion = "1.0.0";
    progress.globalResources.emplace().resources["money"] = {.resource = "money", .amount = 40};
    progress.globalResources->resources["lives"] = {.resource = "lives", .amount = 4};
    progress.levels.emplace().level = 3;
    progress.streak.emplace().streakCount = 2;
    progress.lives.emplace() = {.nextLifeTimestamp = 1736943000, .infiniteLivesTimestamp = 0};
    progress.tutorials.emplace() = {.tutorialId = {"Movement", "KillRabbit"}, .isCompleted = {true, false}};
    const std::string save = json.SerializeObject(progress);
    // Reads the save back before it is used as a seed, to prove that the model survives the round
    // trip and that the mutations start from a save that really loads.
    Drovane::DrovaneSavePersistentModel reread;
    json.PopulateObject(save, reread);
    ASSERT_EQ(reread.levels->level, 3);
    Feed({save, encoder.EncodeData(save)}, [&](const std::string& bytes) {
        std::string text = bytes;
        try {
            text = encoder.DecodeData(bytes);
        } catch (const Error&) {
        }
        Drovane::DrovaneSavePersistentModel model;
        json.PopulateObject(text, model);
        json.SerializeObject(model);
    });

    // The game data arrives as one object of tables, each named after its file.
    Json tables = Json::MakeObject();
    for (const auto& file : std::filesystem::directory_iterator(content / "game_data"))
        tables[file.path().stem().string()] = Json::Parse(Files::Read(file.path()));
    // Checks that the unmutated tables load, because an exception here is not swallowed.
    Populate(*std::make_unique<Drovane::DrovaneGameStaticModel>(), tables);
    Feed({tables.Dump()}, [](const std::string& text) {
        Drovane::DrovaneGameStaticModel model;
        Populate(model, Json::Parse(text));
    });
}

TEST(Mutations, Replies) {
    const std::string ok = R"({"result": 1, "errorCode": 0, "serverTime": 1736942400,
        "player": {"nick": "Ada", "resources": {"gems": 50, "money": 100}, "data_save_time": 1736942000,
                   "social_network_data": {"GooglePlay": {"id": "p1", "social_network": "GooglePlay"}}}})";
    // Shared by all the engines below, so each batch continues the sequence. A Mutator made inside
    // the loop would feed every engine the same inputs again.
    Mutator mutator(
        {ok, R"({"result": 2, "errorCode": 904})", R"({"result": 2, "errorCode": 100, "message": "session"})"});
    // The scripted server remembers every request, so a fresh one takes over now and then.
    constexpr int EngineLife = 10000;
    // 25000 mutations run as batches of 10000, 10000 and 5000. Feed counts each batch from 0 in
    // every process alike, so the shards still divide it without gap or overlap. The fatal failure
    // check is needed because a failed assertion in Feed would not end this loop.
    for (int left = Mutations(); left > 0 && !testing::Test::HasFatalFailure(); left -= EngineLife) {
        ScriptedEngine engine;
        Feed(
            mutator,
            [&](const std::string& reply) {
                engine.Reply(reply);
                engine.Send(*engine.NewCall<Core::CallUpdateNick>());
                engine.log.Clear();
            },
            std::min(left, EngineLife));
    }
}

TEST(Mutations, ScriptsOfTheGuide) {
    PresentationEngine engine;
    engine.LoadScene(R"(
- template: project/input
  DIBundleInstaller: {atlasSettings: settings/atlases}
- template: project/scripts
- {name: Mill, Transform: {position: [1, 2, 3]}}
- {template: ui/screen, children: [{name: Build, template: ui/button}]})");
    engine.Step();
    const std::string script =
        "// the first camp\nMACRO Point\nPOINT $1 0.5\nEND MACRO\nCAMERA CENTER \"Mill\" 0.5 (1,0,1)\n"
        "WAIT 0.1\nPoint Build\nCAMERA ZOOM 10 1 0 NO_WAIT\nCAMERA UNLOCK\nWAIT_EVENT NEVER\n";
    // Macros last as long as the script engine that read them, so each script has an engine of its own: one input
    // must not change how the next is read.
    Ref<SceneObject> holder;
    Feed({script}, [&](const std::string& text) {
        // Removes the engine of the previous input, and the holder is still empty on the first
        // pass. Doing it at the start also clears up after an input whose read threw.
        DestroyImmediate(holder);
        holder = &SceneObject::Create("Scripts");
        auto& scripts = holder->AddComponent<Core::TxtCommandEngine>();
        // The component is added from code, so its dependencies are injected by hand before the
        // launch.
        Scenes::Active().GetContainer().Inject(scripts);
        engine.log.Clear();
        scripts.Launch(text, {}, "mutated");
        engine.Step(2);
        scripts.Launch("", {}, "mutated");
    });
    engine.log.Clear();
}

/// Whole forms, most of which the signature turns away, and then signed parameters, which reach the commands: the
/// account's own, and those of the game.
void FeedTheLocalServer(const std::string& game, const std::vector<std::pair<std::string, std::string>>& gameCalls) {
    TempFolder folder;
    const auto clock = std::make_shared<ManualClock>(TestEngine::StartUtc);
    const std::filesystem::path content = DefaultContentRoot();
    const Core::CoreServerSettings settings = DevServer::LoadServerSettings(content, game);
    DevServer::GameService service(DevServer::Game(DevServer::GameContent::Load(content / game), settings),
                                   folder.Path(), clock);
    // Makes the two fields of a request: the parameters as JSON, and their signature under the
    // server's hash.
    const auto form = [&](const std::string& data) {
        return EncodeForm({{"data", data}, {"data2", Core::CallSignature(data, settings.ServerHash())}});
    };
    const Json account =
        Json::Parse(service.Answer("User/Register", DecodeForm(form(R"({"protocol_version": 2, "device": "test"})"))));
    const std::string session = account["session"].AsText();
    const std::string user = account["player"]["id_user"].AsText();
    std::vector<std::pair<std::string, std::string>> calls = {
        {"User/Login", fmt::format(R"({{"protocol_version": 2, "id_user": "{}"}})", user)},
        {"Save/SaveData",
         fmt::format(
             R"({{"protocol_version": 2, "session": "{}", "data_name": "Save", "body": "{{}}", "data_time": 5}})",
             session)},
        {"Save/LoadData", fmt::format(R"({{"protocol_version": 2, "session": "{}", "data_name": "Save"}})", session)},
        {"User/UpdateNick", fmt::format(R"({{"protocol_version": 2, "session": "{}", "nick": "Ada"}})", session)},
    };
    // The parameters of a game call are bare members without braces, because they are placed
    // behind the session in the same object. In the format string a doubled brace stands for a
    // single one.
    for (const auto& [command, parameters] : gameCalls)
        calls.emplace_back(command,
                           fmt::format(R"({{"protocol_version": 2, "session": "{}", {}}})", session, parameters));

    std::vector<std::string> forms;
    for (const auto& [command, data] : calls)
        forms.push_back(command + "?" + form(data));
    const auto answer = [&](const std::string& text, bool sign) {
        // Splits at the first question mark. A mutation may have removed it, and then the whole
        // text is the command and the form is empty.
        const std::size_t split = text.find('?');
        const std::string command = text.substr(0, split);
        const std::string rest = split == std::string::npos ? std::string() : text.substr(split + 1);
        service.Answer(command, DecodeForm(sign ? form(rest) : rest));
    };
    Feed(
        forms, [&](const std::string& text) { answer(text, false); }, Mutations() / 2);
    // These seeds hold the bare JSON. It is signed after the mutation, so the signature fits the
    // damaged parameters.
    std::vector<std::string> signedCalls;
    for (const auto& [command, data] : calls)
        signedCalls.push_back(command + "?" + data);
    Feed(
        signedCalls, [&](const std::string& text) { answer(text, true); }, Mutations() / 2);
    // After both rounds, the unmutated login of the registered account must still be answered with
    // a player, so no input may have broken the service or lost the account.
    EXPECT_TRUE(Json::Parse(service.Answer("User/Login", DecodeForm(form(calls[0].second))))["player"].IsObject());
}

TEST(Mutations, RequestsToTheLocalServer) {
    FeedTheLocalServer("city", {{"User/AddPremium", R"("currency": "gems", "amount": 3)"}});
}

TEST(Mutations, RequestsToTheSurvivalGamesLocalServer) {
    FeedTheLocalServer(
        "survival", {{"User/AddPremium", R"("currency": "money", "amount": 30)"},
                     {"User/UsePremiumName", R"("currency": "money", "amount": 10)"},
                     {"Buy/InApp", R"("inApp": "pack_survivor", "receipt": "r-1")"},
                     {"Buy/InGame", R"("inGame": "lives_refill")"},
                     {"GameDataEvents/SendEvents",
                      R"("analytics_events": [{"event_name": "goal_reached", "event_params": ["GOAL_01_", "2"]}])"}});
}

} // namespace
} // namespace Velkaro::Testing
