/*
 * Opens the in-game editor overlay by touch and walks through its pages, finding controls by their
 * visible text. A Page keeps its own field values, and the tests read them back after navigation
 * to see what drawing and tapping changed. The overlay is reached through its static instance, so
 * the scene has to be loaded first.
 */
#include "engine/debug_gui/debug_gui.h"
#include "presentation/devtools/game_editor.h"
#include "presentation/devtools/game_editor_ui.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

struct Page : IGameEditorMenu {
    explicit Page(std::string name) : name(std::move(name)) {}

    std::string Name() const override { return name; }
    void DrawEditor() override {
        // The immediate-mode fields take the current value and return the new one, so each result
        // must be stored back or an edit is lost.
        GameEditorUI::BackButton();
        balance = GameEditorUI::FloatField("Balance", balance);
        pick = GameEditorUI::ListPicker("Season", pick, std::vector<std::string>{"Spring", "Autumn"}, isOpen);
    }

    std::string name;
    float balance = -2.5f;
    // Not one of the picker's options, so a final value of Autumn can only come from a tap.
    std::string pick = "Never";
    bool isOpen = false;
};

GameEditor& LoadOverlay(Testing::TestEngine& engine) {
    engine.LoadScene("- {name: Overlay, GameEditor: {}, DIGameEditorInstaller: {settings: settings/game_editor}}");
    return *GameEditor::Instance();
}

Testing::ClientSetup Build(bool development) {
    Testing::ClientSetup setup;
    setup.options.development = development;
    return setup;
}

TEST(GameEditor, AStillLongPressOpensItInADevelopmentBuildOnly) {
    // Each row but the first breaks one condition: 0.8 seconds is too short, a drift of 2 is too
    // much movement even for 1.5 seconds, and the last build isn't a development one. A drift of 1
    // is still tolerated.
    const struct {
        bool development;
        float drift, seconds;
        bool opens;
    } cases[] = {{true, 1, 2.5f, true}, {true, 0, 0.8f, false}, {true, 2, 1.5f, false}, {false, 0, 1.5f, false}};
    for (const auto& [development, drift, seconds, opens] : cases) {
        Testing::PresentationEngine engine(Build(development));
        const GameEditor& overlay = LoadOverlay(engine);
        engine.finger.Press(Vec2(200, 200));
        engine.finger.MoveBy({drift, 0});
        engine.Run(seconds);
        EXPECT_EQ(overlay.IsShown(), opens) << development << " " << drift << " " << seconds;
    }
}

TEST(GameEditor, PagesOpenFromTheBarAndKeepTheirValues) {
    Testing::PresentationEngine engine(Build(true));
    GameEditor& overlay = LoadOverlay(engine);
    const auto first = std::make_shared<Page>("First");
    overlay.RegisterMenu(first);
    overlay.RegisterMenu(std::make_shared<Page>("Second"));
    overlay.Toggle();
    // The frames before the search let the controls of a newly opened page be drawn, and those
    // after it let the tap take effect. The list is held in a local because the found iterator
    // points into it. ASSERT_NE leaves only this lambda, not the test.
    const auto tap = [&](std::string_view text) {
        engine.Step(4);
        const auto controls = DebugGui::ShownControls();
        const auto control = std::ranges::find(controls, text, &DebugGui::Control::text);
        ASSERT_NE(control, controls.end()) << text;
        engine.finger.Tap(control->screenRect.Center());
        engine.Step(4);
    };

    // Back is tapped on the second page and leads to the first one rather than closing the
    // overlay. The first page's balance was drawn throughout and must still be exactly -2.5.
    for (const char* text : {"First", "Spring", "Autumn", "Second", "Back"})
        tap(text);
    EXPECT_EQ(overlay.GetCurrentMenu(), first.get());
    EXPECT_EQ(first->balance, -2.5f);
    EXPECT_EQ(first->pick, "Autumn");
    EXPECT_TRUE(overlay.InGameEditor(10, 500));

    // Tapping the bar entry of the page that is already open closes it, so the same point no
    // longer belongs to the editor.
    tap("First");
    EXPECT_FALSE(overlay.InGameEditor(10, 500));
}

} // namespace
} // namespace Velkaro::Core
