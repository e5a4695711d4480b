/*
 * Loads game data bundles into a game's own extension of the static model and checks when a cached
 * or built-in bundle is accepted. The container binds the model's interface to HarbourStaticModel
 * and injects it into LoginReply, so parsing a reply writes into the very model the tests inspect.
 * Saving stores the bundle under a name, and loading it again needs that name and the MD5 checksum
 * of its text. Missing templates are reported as analytics events, and pictures are fetched from a
 * local HTTP peer.
 */
#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/sprite.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_static_model.h"
#include "model/game_variable_image_helper.h"
#include "model/records/game_variable_model.h"
#include "model/records/progress_records.h"
#include "model/records/store_records.h"
#include "tests/engine/support/http_peer.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAre;

struct ErrorRecorder : IAnalyticsProvider {
    void Initialize(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEventToAppsflyer(const IEvent&) override { return false; }
    bool SendEvent(const IEvent& event) override {
        // The cast to a reference throws std::bad_cast for another kind of event, so a test cannot
        // pass while something other than an error is being sent.
        messages.push_back(dynamic_cast<const ErrorEvent&>(event).message);
        return true;
    }

    std::vector<std::string> messages;
};

struct CargoModel : ResourceStaticModel {
    static void Describe(Type<CargoModel>& type) {
        type.Base<ResourceStaticModel>();
        type.Field<&CargoModel::weight>("weight");
    }

    int weight = 0;
};

struct HarbourStaticModel : GameStaticModel {
    static void Describe(Type<HarbourStaticModel>& type) {
        type.Base<GameStaticModel>();
        type.Field<&HarbourStaticModel::berths>("berths");
    }

    // Makes the inherited table hold CargoModel records, which is how "weight" gets read from the
    // bundle and why FindAs succeeds.
    HarbourStaticModel() { resources.Narrow<CargoModel>(); }

    RecordMap<ArenaStaticModel> berths;
};

struct LoginReply {
    static void Describe(Type<LoginReply>& type) {
        type.Inject<&LoginReply::gameData>();
        type.Field<&LoginReply::gameData>("gameData");
    }

    Injected<IGameStaticModel> gameData;
};

class StaticModel : public testing::Test {
protected:
    StaticModel() {
        container.BindInstance(settings);
        container.Bind<CallSecuritySigner>().As<ISecuritySigner>();
        container.Bind<ErrorRecorder>().As<IAnalyticsProvider>();
        container.Bind<HarbourStaticModel>().As<IGameStaticModel>();
        // Comes after the bindings, since the reply's gameData is supplied from them.
        container.Inject(reply);
    }

    HarbourStaticModel& Model() { return container.Resolve<HarbourStaticModel>(); }
    bool Save(const std::string& text) { return Model().SetAndSave(Reflect(reply), "data", text); }
    bool UseCache(const std::string& name, const std::string& checksum) {
        // Empties the model first, so whatever it holds afterwards came from the cache and not
        // from an earlier Save.
        Model().Clear();
        return Model().UseBundleInCache(Reflect(reply), name, checksum);
    }

    Testing::TestEngine engine;
    Container& container = engine.GetContainer();
    const std::shared_ptr<CoreServerSettings> settings = std::make_shared<CoreServerSettings>();
    LoginReply reply;
    const std::string bundle = R"({"gameData": {"berths": {"east": {}},
        "resources": {"wood": {"id": "wood", "initial": 3, "weight": 2}, "gems": {"id": "gems", "premium": true}}}})";
    // Members are initialized in declaration order, so this must stay below bundle, whose text it
    // hashes.
    const std::string crc = CallSecuritySigner().Md5(bundle);
};

TEST_F(StaticModel, AGameAddsTablesAndExtendsTemplates) {
    ASSERT_TRUE(Save(bundle));
    EXPECT_THAT(IdsOf(Model().berths), ElementsAre("east"));
    EXPECT_EQ(Model().resources.FindAs<CargoModel>("wood")->weight, 2);
    EXPECT_EQ(Model().GetPremiumResourceId(), "gems");
    EXPECT_EQ(Json::Parse(Model().GetSerializedResourceData())["wood"]["weight"], Json(2));

    // The table is merged but its records are not: "gems" survives although it is left out, while
    // "wood" is built anew and its initial drops from 3 to 0.
    ASSERT_TRUE(Save(R"({"gameData": {"resources": {"wood": {"weight": 5}}}})"));
    EXPECT_THAT(Model().Resources(), ElementsAre("wood", "gems"));
    EXPECT_EQ(Model().GetResource("wood")->initial, 0);

    // A plain ResourceStaticModel does not fit the narrowed table, so the lookup then gives null,
    // not the former "wood".
    Model().SetResource("wood", std::make_shared<ResourceStaticModel>());
    EXPECT_EQ(Model().GetResource("wood"), nullptr);
}

TEST_F(StaticModel, EveryMissingTemplateIsReported) {
    EXPECT_EQ(Model().GetConfiguration(), nullptr);
    EXPECT_EQ(Model().GetCrc("x"), "");
    EXPECT_THAT(
        container.Resolve<ErrorRecorder>().messages,
        ElementsAre("Missing static of type Configuration with id config", "Missing static of type Crc with id x"));
}

TEST_F(StaticModel, TheCachedBundleIsUsedOnlyWhileNameAndChecksumHold) {
    ASSERT_TRUE(Save(bundle));
    // resources must be an object, so this save fails. The good bundle stays cached, as the last
    // UseCache of this group shows.
    EXPECT_FALSE(Save(R"({"gameData": {"resources": 5}})"));
    EXPECT_FALSE(UseCache("other", crc));
    EXPECT_FALSE(UseCache("data", "0123"));
    EXPECT_TRUE(UseCache("data", crc));
    EXPECT_EQ(Model().Resources().size(), 2u);

    // Swaps the cached text behind the model's back. The checksum is computed from the stored text
    // on loading, so the change is noticed.
    Preferences::SetString("gdf", "{}");
    EXPECT_FALSE(UseCache("data", crc));
    EXPECT_TRUE(engine.log.Contains("GameData cache file wrong CRC."));
}

TEST_F(StaticModel, ABuiltInBundleMustMatchItsChecksumAndLieInItsFolder) {
    Assets::Mount("data_bundles/data-" + crc + ".txt", bundle);
    Assets::Mount("data_bundles/stale-" + crc + ".txt", "{}");
    // Its content matches the checksum, so "../outside" can be refused only because the path
    // leaves data_bundles. "stale" is the opposite case: right place, wrong content.
    Assets::Mount("outside-" + crc + ".txt", bundle);
    EXPECT_FALSE(UseCache("stale", crc));
    EXPECT_FALSE(UseCache("../outside", crc));
    EXPECT_TRUE(UseCache("data", crc));
    EXPECT_EQ(Model().Resources().size(), 2u);
}

TEST_F(StaticModel, APictureIsDownloadedOnceAndThenReadFromItsFile) {
    Testing::HttpPeer peer;
    settings->UseServer(peer.Url());
    peer.Serve("/static/art/banner.png", {EncodePng(Texture({4, 2}, TextureFormat::Rgba))});
    auto& helper = engine.Add<GameVariableImageHelper>();
    container.Inject(helper);
    const auto download = [&](const char* path) {
        const auto variable = std::make_shared<GameVariableModel>();
        variable->type = GameVariableType::TYPE_IMAGE;
        variable->value = path;
        // Download is a coroutine, so the engine has to be stepped until it ends before the sprite
        // can be read.
        const RoutineHandle routine = helper.StartRoutine(helper.Download(variable));
        EXPECT_TRUE(engine.RunUntil([&] { return !routine.IsRunning(); }));
        return variable->GetAsSprite(nullptr);
    };

    // The peer does not serve the second path. It still yields the picture because the saved file
    // is found by its last part, banner.png, which leaves the request count at 1.
    for (const char* path : {"art/banner.png", "elsewhere/banner.png"}) {
        const auto picture = download(path);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Size(), Vec2(4, 2));
    }
    EXPECT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(download("art/missing.png"), nullptr);
    EXPECT_EQ(download("art/.."), nullptr);
}

// "-" marks an empty slot. The result is the position of the last filled slot, not the number of
// filled ones: "gems", "-", "gold" gives 3.
TEST(InAppStaticModel, CountsItsHighestRewardSlot) {
    const auto count = [](const char* first, const char* second, const char* third) {
        InAppStaticModel product;
        std::tie(product.resource1, product.resource2, product.resource3) = std::tuple(first, second, third);
        return product.GetResourcesCount();
    };
    EXPECT_EQ(count("-", "-", "-"), 0);
    EXPECT_EQ(count("gems", "-", "-"), 1);
    EXPECT_EQ(count("gems", "-", "gold"), 3);
}

} // namespace
} // namespace Velkaro::Core
