/*
 * Runs the application with its debug pages and checks what they do to a live game. The fixture
 * starts the template game and steps it until play begins; the tests then call page methods
 * directly and step further until the effect shows. Time comes from a manual clock that moves one
 * fixed amount per frame, so the game's time does not depend on the machine's speed. The last test
 * needs no running game and builds its own application for each name in its list.
 */
#include "app/application.h"
#include "app/debug/player_page.h"
#include "app/debug/server_page.h"
#include "engine/http/http.h"
#include "engine/scene/scene.h"
#include "model/user_model.h"
#include "presentation/devtools/game_editor.h"
#include "template_game/game/example_gameplay_system.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::App {
namespace {

/// The template game, played frame by frame on a manual clock.
class DebugPagesTest : public testing::Test {
protected:
    DebugPagesTest() {
        application.Start();
        EXPECT_TRUE(StepUntil([] { return Playing(); }));
    }

    static bool Playing() {
        const Ref game = Scenes::FindComponent<TemplateGame::ExampleGameplaySystem>();
        // Also false while no gameplay system exists, as during a restart, and Restarted relies on
        // that.
        return game && game->IsPlaying();
    }
    static std::string UserId() { return Scenes::Project().GetContainer().Resolve<Core::UserModel>().id_user; }

    // Tests the condition before each of up to 1200 frames and once more after the last, so an
    // effect of the final frame still counts. A condition that already holds costs no frame.
    bool StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1200; ++frame) {
            if (condition())
                return true;
            // Gives outstanding requests a chance to finish before the clock moves on, since
            // replies arrive in real time and not in the manual clock's time.
            Http::WaitForPending(1);
            clock->Advance(Testing::TestEngine::FrameSeconds);
            application.GetRuntime().Step();
        }
        return condition();
    }
    /// Until the restart has gone through the boot scene and the game plays again.
    bool Restarted() {
        // The first wait is needed because the old game is still playing right after the request.
        // Without it the second wait would succeed at once, and the test would read the old
        // player's id.
        return StepUntil([] { return !Playing(); }) && StepUntil([] { return Playing(); });
    }

    Testing::LogCapture log;
    Testing::TempFolder folder;
    // Declared before the application, which receives both the clock and the folder path in its
    // constructor.
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(Testing::TestEngine::StartUtc);
    Application application{{.game = "template", .dataFolder = folder.Path()}, clock};
};

TEST_F(DebugPagesTest, RegisterStartsAsANewPlayerAndReloginComesBackAsTheEditedOne) {
    // Held as a copy, so it survives the restart that replaces the current player.
    const std::string first = UserId();
    PlayerInfoGameEditorMenu& page = *PlayerInfoGameEditorMenu::Instance();
    page.Enable();
    page.Register();
    ASSERT_TRUE(Restarted());
    const std::string second = UserId();
    EXPECT_NE(second, first);

    page.Enable();
    page.SetNewLocalUserId(first);
    page.Relogin();
    ASSERT_TRUE(Restarted());
    EXPECT_EQ(UserId(), first);
    page.Disable();
}

TEST_F(DebugPagesTest, EveryEchoReplySetsTheLabel) {
    CoreServerGameEditorMenu& page = *CoreServerGameEditorMenu::Instance();
    page.Enable();
    EXPECT_EQ(page.EchoText(), "Not sent");
    page.SendEcho();
    page.SendEcho();
    // No frame has run since the two calls, so the label still shows the waiting text.
    EXPECT_EQ(page.EchoText(), "Sent, not replied");
    EXPECT_TRUE(StepUntil([&] { return page.EchoText() == "echo success"; }));
    page.Disable();
}

TEST(DebugPages, EveryGameOffersThemInItsOverlay) {
    for (const std::string game : {"city", "template"}) {
        // Created inside the loop, so one game's application is torn down, and then its folder,
        // before the next game starts.
        Testing::LogCapture log;
        Testing::TempFolder folder;
        Application application{{.game = game, .dataFolder = folder.Path()},
                                std::make_shared<ManualClock>(Testing::TestEngine::StartUtc)};
        application.Start();
        for (int frame = 0; frame < 3; ++frame)
            application.GetRuntime().Step();
        const Ref<Core::GameEditor> overlay = Core::GameEditor::Instance();
        // An ASSERT, because the lines below dereference the overlay.
        ASSERT_TRUE(overlay) << game;
        for (const std::string page : {"TestUI", "TestUI2", "CoreServer", "InApp", "Player"}) {
            overlay->EnableMenu(page);
            EXPECT_EQ(overlay->GetCurrentMenu()->Name(), page) << game;
        }
        overlay->ClearMenu();
    }
}

} // namespace
} // namespace Velkaro::App
