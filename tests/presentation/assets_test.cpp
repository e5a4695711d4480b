/*
 * Serves asset bundles over HTTP and checks which are downloaded, what is recorded of them and how
 * their contents are then found. `Offer` enters a bundle in the static model and serves it under
 * its name, `Download` runs the task's routine to its end, and the asset provider then looks into
 * the recorded bundles before the game's own files. The host remembers its requests for a whole
 * test, so a repeated download would show up in the paths.
 */
#include "engine/core/error.h"
#include "engine/crypto/hashes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/sprite.h"
#include "kernel/bus/message_bus.h"
#include "model/game_static_model.h"
#include "model/records/configuration_records.h"
#include "presentation/assets/asset_providers.h"
#include "presentation/assets/bundle_records.h"
#include "presentation/assets/bundle_repositories.h"
#include "presentation/assets/sprites_db.h"
#include "presentation/assets/task_load_bundles.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

// The width of 7 tells this icon from the game's own, and the text file bears the name of a
// preference that the download must leave alone.
const std::string Icons = AssetBundle::Pack({{"assets/icons/Gold.svg", R"(<svg width="7" height="7"></svg>)"},
                                             {"assets/lpid.txt", "intruder"},
                                             {"assets/coin.yaml", "name: Coin"}});

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        engine.LoadScene(
            "- {name: Bundles, DIBundleInstaller: {atlasSettings: settings/atlases}, TaskLoadBundles: {}}");
    }

    BundleModel& Offer(const std::string& name, int priority, Testing::HttpPeer::Reply reply = {Icons}) {
        auto& model = engine.Resolve<IGameStaticModel>().Tables().bundles[name];
        model = std::make_shared<BundleModel>();
        model->name = name;
        model->url = host.Url("/bundles");
        model->hash = "0123456789abcdef0123456789abcdef";
        // The checksum is that of `Icons` whatever the reply holds, so a bundle with another
        // content fails the check.
        model->crc = std::to_string(Crc32(Icons));
        model->priority = priority;
        host.Serve("/bundles/" + name, std::move(reply));
        return *model;
    }

    /// Gives the paths that have been asked for so far.
    std::string Download() {
        auto& task = engine.Find<TaskLoadBundles>("Bundles");
        const RoutineHandle download = task.StartRoutine(task.DownloadBundles());
        // Fails if the routine does not end in time; the paths are gathered all the same.
        EXPECT_TRUE(engine.RunUntil([&] { return !download.IsRunning(); }));
        std::string paths;
        for (const Testing::HttpPeer::Request& request : host.Requests())
            paths += request.path;
        return paths;
    }

    Testing::HttpPeer host;
    Testing::PresentationEngine engine;
};

TEST_F(AssetsTest, DownloadsThePlatformsBundlesOnceByPriority) {
    Preferences::SetString("lpid", "user-7");
    Offer("b_android", 2);
    Offer("a_ios", 0);
    Offer("c_android", 1);
    // The ios bundle is passed over despite its lowest number, and of the others priority 1 comes
    // before 2.
    EXPECT_EQ(Download(), "/bundles/c_android/bundles/b_android");
    // The same text again, not twice as long: the second run asked for nothing.
    EXPECT_EQ(Download(), "/bundles/c_android/bundles/b_android");
    // Both bundles hold the icon, and the one downloaded later counts.
    EXPECT_EQ(BundleRecords::BundleOf("gold"), "b_android");
    EXPECT_EQ(Preferences::GetString("lpid"), "user-7");
}

TEST_F(AssetsTest, AnyFailureRecordsNothing) {
    // Three ways to fail: an error status, a content that does not match its checksum, and a name
    // that leads out of the folder.
    const std::vector<BundleModel*> models{&Offer("missing_android", 1, {"gone", 404}),
                                           &Offer("altered_android", 2, {AssetBundle::Pack({{"coin.txt", "1"}})}),
                                           &Offer("../escape_android", 3)};
    // The third bundle is missing from the paths, so its name was turned down before a request was
    // made.
    EXPECT_EQ(Download(), "/bundles/missing_android/bundles/altered_android");
    for (const BundleModel* model : models)
        EXPECT_FALSE(BundleRecords::IsDownloaded(*model)) << model->name;
    EXPECT_EQ(BundleRecords::BundleOf("coin"), "");
    // The same rule holds for the names inside a bundle.
    EXPECT_THROW(AssetBundle(AssetBundle::Pack({{"../shared/ui/button.yaml", ""}})), ParseError);
}

TEST_F(AssetsTest, ABundleComesFirstAndStaysOpenWhileItIsUsed) {
    auto& assets = engine.InScene<IAssetProvider>();
    // Without a bundle the game's own icon is found, 128 wide.
    EXPECT_EQ(assets.ProvideResourceByName<Sprite>("gold")->Size().x, 128);
    EXPECT_EQ(assets.ProvideResourceByName<Sprite>("goldIcon")->Name(), "gold");
    // The name exists, but as a sprite; asking for another type gives null.
    EXPECT_EQ(assets.ProvideResourceByName<SceneObject>("gold"), nullptr);
    EXPECT_NE(assets.ProvideResourceByName<SceneObject>("ui/button"), nullptr);

    Offer("icons_android", 1);
    Download();
    // From now on the bundle's icon, 7 wide, goes before the game's own.
    EXPECT_EQ(assets.ProvideResourceByName<Sprite>("gold", true)->Size().x, 7);
    EXPECT_FALSE(assets.UnloadResource("gold"));

    assets.ProvideResourceByName<Sprite>("gold", false, CleanType::ON_EXIT_SCENE);
    EXPECT_EQ(assets.ProvideResourceByName<SceneObject>("Coin")->Name(), "Coin");
    engine.Resolve<IMessageBus>().Notify(ExitSceneEvent());
    // Coin was asked for without a clean type, so it outlasts the scene's exit. The ending of a
    // clone's name is ignored, so this unloads Coin itself and the next call finds nothing left.
    EXPECT_TRUE(assets.UnloadResource("Coin(Clone)"));
    EXPECT_FALSE(assets.UnloadResource("Coin"));
    // One request for the whole test: using the contents does not download the bundle again.
    EXPECT_EQ(host.Requests().size(), 1u);
}

TEST_F(AssetsTest, ARepositoryDownloadsOrReportsWhyNot) {
    // Only this bundle is served, so the download of the other one in the loop fails.
    Offer("icons", 1);
    BundleRepositories repositories;
    std::string failure;
    for (const std::string name : {"icons", "lost"}) {
        const RepositoryConfig config{.host = &engine.Find<Task>("Bundles"),
                                      .bundleName = name,
                                      .url = host.Url("/bundles/" + name),
                                      .hash = "1",
                                      .taskOnError = [&](const std::exception& error) { failure = error.what(); }};
        repositories.CreateNewBundleRepositoryWithConfig(config)->InitializeRepositoryTask()->Run();
        // A name can be taken once; a second repository for it is refused.
        EXPECT_FALSE(repositories.CreateNewBundleRepositoryWithConfig(config));
    }
    // Both downloads are under way together, so the wait covers the success of one and the failure
    // of the other.
    ASSERT_TRUE(engine.RunUntil([&] { return repositories.IsRepositoryInitializated("icons") && !failure.empty(); }));
    EXPECT_TRUE(failure.starts_with("WWW download had an error:"));
    // Of the three packed files only the svg is a sprite.
    EXPECT_EQ(repositories.GetResourcesFromBundle<Sprite>("icons").size(), 1u);
    EXPECT_NE(repositories.GetResourceFromBundle("icons", "coin"), nullptr);
    EXPECT_EQ(repositories.GetResourceFromBundle("lost", "coin"), nullptr);
}

TEST(SpritesDB, KeepsTheFirstGuidOfAName) {
    SpritesDB database;
    database.Add("icons", "gold", "1");
    database.Add("icons", "gold", "2");
    database.Add("tiles", "sand", "3");
    database.DeleteAtlas(1);
    // The repeated name was not added and the second atlas is gone, so one sprite is left.
    EXPECT_EQ(database.SpritesCount(), 1);
    EXPECT_EQ(database.GetAtlasAt(0)->GetGUIDAt(0), "1");
}

} // namespace
} // namespace Velkaro::Core
