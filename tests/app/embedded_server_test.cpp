/*
 * Boots a minimal game through the whole application and checks which server its login reached,
 * judging by the account that comes back and by what is left in the data folder. Boot builds an
 * application and runs it until the login task completes. The fixture's folder and clock outlive
 * that application, so a second Boot in the same test acts as a relaunch on the same data at a
 * later time.
 */
#include "app/application.h"
#include "devserver/server.h"
#include "engine/assets/assets.h"
#include "engine/http/http.h"
#include "engine/scene/installer.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "server/login/login_tasks.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {

class BareModelsInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Core::GameStaticModel>().As<Core::IGameStaticModel>();
        container.Bind<Core::GameDynamicModel>().As<Core::IGameDynamicModel>();
    }
};

namespace {

class EmbeddedServer : public testing::Test {
protected:
    /// Boots a game that has nothing but the framework, and gives the account that it logged in to.
    Core::UserModel Boot(const std::string& server = {}) {
        // The project mounted below names this installer, so its type has to be registered before
        // the application starts.
        TypeRegistry::Global().Add<BareModelsInstaller>();
        App::Application application({.game = "bare", .dataFolder = folder.Path(), .server = server}, clock);
        Assets::Mount("bare/project.yaml", R"(
scenes: [scenes/Boot]
objects: [{template: project/framework}, {name: Models, BareModelsInstaller: {}}])");
        Assets::Mount("bare/scenes/Boot.yaml", "[{name: Nothing}]");
        Assets::Mount("bare/settings/kernel.yaml", "scenes: [{sceneName: Boot, id: 0}]");
        application.Start();

        const Ref login = Scenes::FindComponent<Core::TaskLoginOrRegister>();
        // Each pass waits for pending replies, moves the manual clock on by one frame and steps
        // once. The limit of 300 frames turns a login that never completes into a failed
        // expectation instead of an endless loop.
        for (int frame = 0; frame < 300 && !login->IsCompleted(); ++frame) {
            Http::WaitForPending(1);
            clock->Advance(TestEngine::FrameSeconds);
            application.GetRuntime().Step();
        }
        EXPECT_TRUE(login->IsCompleted());
        return Scenes::Project().GetContainer().Resolve<Core::UserModel>();
    }

    LogCapture log;
    TempFolder folder;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(TestEngine::StartUtc);
};

TEST_F(EmbeddedServer, RunsOnTheAppsClockAndKeepsTheAccountAcrossLaunches) {
    const Core::UserModel first = Boot();
    EXPECT_NEAR(first.first_session, TestEngine::StartUtc, 2);
    EXPECT_EQ(Boot().id_user, first.id_user);
    EXPECT_TRUE(exists(folder.Path() / "server/bare"));
}

TEST_F(EmbeddedServer, IsNotStartedWhenAnotherIsNamed) {
    const TempFolder elsewhere;
    // Declared after its store folder, so it is destroyed first and does not outlive that folder.
    const DevServer::Server other({}, DevServer::LoadServerSettings(DefaultContentRoot(), "bare"),
                                  {.storeFolder = elsewhere.Path()});
    EXPECT_NE(Boot(other.Url()).id_user, "");
    EXPECT_FALSE(exists(folder.Path() / "server"));
}

} // namespace
} // namespace Velkaro::Testing
