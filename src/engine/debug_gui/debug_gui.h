#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <span>

/// An immediate-mode GUI for developers' tools, drawn over everything else. Sizes are screen pixels, and unlike
/// everywhere else y runs down from the top. Controls stack inside an area; each returns its value after the user's
/// edit.
namespace Velkaro::Engine::DebugGui {

/// Comes once a frame, after layout; everything below is called from here. Without a listener the GUI costs nothing.
/// Groups that a listener leaves open, as by throwing, are closed for it.
Signal<>& Pass();

struct Skin {
    float fontSize = 15;
    bool wordWrap = false;
    /// A check box is twice this wide, and at least as tall as a line.
    float togglePadding = 0;
};
/// Can be changed at any time.
Skin& GetSkin();

enum class Style { Plain, Box };
enum class Align { Center, Left };

/// What is left at 0 is up to the layout: controls fill a column, and share a row.
struct Options {
    float width = 0;
    float height = 0;
    float minHeight = 0;
    Align align = Align::Center;
};

/// Touches that begin on what an area shows do not reach the game.
void BeginArea(const Rect& area);
void EndArea();
void BeginHorizontal(Style style = Style::Plain);
void EndHorizontal();
void BeginVertical(Style style = Style::Plain);
void EndVertical();
/// Returns the position that it is scrolled to.
Vec2 BeginScrollView(Vec2 position, Options options = {});
void EndScrollView();

void Space(float pixels);
void Label(std::string_view text, Options options = {});
void Box(std::string_view text, Options options = {});
/// Whether it was clicked.
bool Button(std::string_view text, Options options = {});
bool Toggle(bool value, std::string_view text = {});
std::string TextField(std::string_view text, Options options = {});
float HorizontalSlider(float value, float min, float max, Options options = {});

/// A control as the last pass showed it, for tests and the driver. One without a text goes by the label before it.
struct Control {
    std::string name;
    /// What it shows.
    std::string text;
    /// From the lower left corner of the screen, as touches are.
    Rect screenRect;
    bool interactive = false;
};
std::span<const Control> ShownControls();

} // namespace Velkaro::Engine::DebugGui
