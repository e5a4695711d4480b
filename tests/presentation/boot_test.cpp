/*
 * Follows the boot scene from the splash to the game, through failed log-ins and behind a loading
 * screen. The fixture mounts a small Game scene, lists it and binds the kernel before it loads the
 * boot scene, so that the scene's objects find all of this in place. Log-in failures are sent over
 * the message bus, and the tests then read the popups as a player would see them.
 */
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "kernel/bus/message_bus.h"
#include "kernel/restart/restart_manager.h"
#include "kernel/scenes/kernel_settings.h"
#include "kernel/settings/game_settings.h"
#include "kernel/tasks/task_manager.h"
#include "model/user_model.h"
#include "presentation/boot/splash_screen.h"
#include "rules/error_codes.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

/// The shared boot scene under a kernel that has not been started, as while the log-in is under way.
class BootTest : public testing::Test {
protected:
    BootTest() {
        Assets::Mount("shared/Game.yaml", R"(
- name: GameController
  SceneController: {enterTasks: .}
  TaskManager: {taskContainer: .}
  TaskHideSplashScreen: {isBoot: true})");
        engine.Resolve<KernelSettings>().scenes = {
            std::make_shared<SceneModel>(SceneModel{"Game", 1, "GameController"})};
        engine.GetContainer().BindInstance(kernel);
        engine.GetContainer().BindInstance(Ref(&kernel->Owner().AddComponent<RestartManager>()));
        Scenes::Load("scenes/Boot");
    }

    void FailLogin(int errorCode) {
        engine.Resolve<IMessageBusGlobalSubscriber>().Notify(LoginErrorEvent{2, errorCode});
        // Gives the popup time to open before it is looked at.
        engine.Run(0.3);
    }

    Testing::PresentationEngine engine;
    // Has to stand after the engine, which creates it: members are initialized in the order of
    // their declaration.
    Ref<Kernel> kernel = &engine.Add<Kernel>("Kernel");
};

TEST_F(BootTest, TheSplashOutlivesItsSceneAndFillsItsBarUntilTheGameHidesIt) {
    engine.Resolve<UserModel>().id_user = "user-7";
    engine.Find<TaskManager>("BootController/Enter").StartTasks();
    // Taken while the boot scene is still there, and as a Ref, because the end of the test checks
    // that the splash has been destroyed.
    const Ref<SplashScreen> splash = &engine.Find<SplashScreen>("Splash");
    engine.Run(1);
    EXPECT_EQ(Scenes::Active().Name(), "Game");
    EXPECT_EQ(engine.Find<Label>("UserId").Text(), "user-7");
    // Anything from 0.3 to 0.7 passes; what matters is that the bar is on its way when the game is
    // already active.
    EXPECT_NEAR(splash->Progress(), 0.5f, 0.2f);
    engine.Run(1);
    EXPECT_EQ(splash->Progress(), 1);
    engine.Run(1.2);
    EXPECT_FALSE(splash);
}

TEST_F(BootTest, AFailedLoginShowsThePopupForItsCode) {
    FailLogin(ErrorCodes::None);
    // No error, no popup.
    EXPECT_FALSE(engine.Find("LoginErrorPopup").IsActiveSelf());

    engine.Resolve<GameSettings>().URL_GOOGLE_PLAY = "https://store.example/velkaro";
    FailLogin(ErrorCodes::ClientVersionRequireUpdate);
    // A required update has a popup of its own, so the general one stays hidden.
    EXPECT_FALSE(engine.Find("LoginErrorPopup").IsActiveSelf());
    engine.finger.Tap("NewVersionPopup/Panel/Content/Button");
    EXPECT_TRUE(engine.log.Contains("Opening https://store.example/velkaro"));

    FailLogin(ErrorCodes::ProxyError);
    EXPECT_TRUE(engine.Find<Menu>("LoginErrorPopup").IsVisible());
    EXPECT_EQ(engine.Find<Label>("LoginErrorPopup/Panel/Content/Message").Text(),
              Localization::Get("UI_PROXY_ERROR", "UI"));
    EXPECT_EQ(engine.Find<Label>("Code").Text(), fmt::format("Error code {}", ErrorCodes::ProxyError));

    // A lost account is no matter of the connection.
    FailLogin(ErrorCodes::UnableToLoadUser);
    EXPECT_EQ(engine.Find<Label>("LoginErrorPopup/Panel/Content/Message").Text(),
              "We couldn't load the account of this device.");
}

TEST_F(BootTest, ALoadingScreenCoversASwitch) {
    SceneObject& screen = Instantiate(Assets::LoadTemplate("boot/loading_screen"));
    // Without this the screen would go with the boot scene in the middle of the switch, and
    // `group` would refer to a destroyed object.
    Scenes::KeepAcrossLoads(screen);
    const CanvasGroup& group = *screen.GetComponent<CanvasGroup>();
    kernel->EnterScene(1, screen.GetComponent<LoadingScreen>());
    ASSERT_TRUE(engine.RunUntil([] { return Scenes::Active().Name() == "Game"; }));
    // Still opaque when the new scene becomes active, so the change itself is not seen.
    EXPECT_EQ(group.Alpha(), 1);
    // Both have to hold: a screen that is invisible but still blocks raycasts would swallow every
    // tap.
    EXPECT_TRUE(engine.RunUntil([&] { return group.Alpha() == 0 && !group.BlocksRaycasts(); }));
}

} // namespace
} // namespace Velkaro::Core
