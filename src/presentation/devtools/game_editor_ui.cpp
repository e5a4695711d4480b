/*
 * Draws labelled controls in immediate mode: a field takes the current value, draws it and returns
 * what the user made of it, so the caller must store the result and pass it in next time. No state
 * is kept here between calls; whether a section or list is open belongs to the caller too. The
 * number fields are text fields whose text is filtered and parsed. Groups close in the reverse
 * order of opening, so each begin needs its end on every path. `Slider` and `BackButton` need an
 * existing `GameEditor`.
 */
#include "presentation/devtools/game_editor_ui.h"

#include "engine/debug_gui/debug_gui.h"
#include "engine/text/numbers.h"
#include "presentation/devtools/game_editor.h"
#include "presentation/devtools/game_editor_settings.h"

namespace Velkaro::Core::GameEditorUI {

namespace {

constexpr float CollapseIndent = 12;
constexpr float MarkerWidth = 30;
constexpr DebugGui::Options LeftAligned{.align = DebugGui::Align::Left};

/// A label, and beside it the control that `draw` draws.
template <class Draw>
auto Row(std::string_view label, Draw draw, DebugGui::Options labelOptions = {}) {
    DebugGui::BeginHorizontal();
    DebugGui::Label(label, labelOptions);
    // Held in a variable so that the group is closed before returning.
    auto result = draw();
    DebugGui::EndHorizontal();
    return result;
}

std::string Only(std::string_view allowed, std::string text) {
    // Filters characters, not their order: "12a3" becomes "123", but "1-2" passes and is left to
    // the parser.
    std::erase_if(text, [allowed](char c) { return allowed.find(c) == allowed.npos; });
    return text;
}

} // namespace

void SeparatorWide() {
    DebugGui::Box("", {.height = 10, .minHeight = 16});
}

void SeparatorMedium() {
    DebugGui::Box("", {.height = 8, .minHeight = 10});
}

void SeparatorThin() {
    DebugGui::Box("", {.height = 4, .minHeight = 6});
}

std::string TextField(std::string_view label, std::string_view value) {
    return Row(label, [value] { return DebugGui::TextField(value); });
}

int IntField(std::string_view label, int value) {
    return TryParseInt(Only("-0123456789", TextField(label, ToText(value)))).value_or(value);
}

float FloatField(std::string_view label, float value) {
    const std::string shown = FormatNumber(value, "#.0######");
    const std::string edited = TextField(label, shown);
    // Untouched text returns the value itself. Parsing it back would lose the digits that
    // formatting cut off, and the filter would turn -1.5 into 1.5 merely by drawing the field.
    return edited == shown ? value : TryParseFloat(Only("0123456789.", edited)).value_or(value);
}

bool Toggle(std::string_view label, bool value) {
    return Row(label, [value] { return DebugGui::Toggle(value); });
}

float Slider(std::string_view label, float value, float min, float max) {
    DebugGui::BeginVertical(DebugGui::Style::Box);
    DebugGui::BeginHorizontal();
    DebugGui::Label(label);
    // A fifth of the page's width, 50 pixels for a width of 250.
    DebugGui::Label(FormatNumber(value, "0.000"), {.width = 0.2f * GameEditor::Instance()->Measures().menuWidth});
    DebugGui::EndHorizontal();
    value = DebugGui::HorizontalSlider(value, min, max);
    DebugGui::EndVertical();
    return value;
}

bool StartCollapse(std::string_view label, bool open) {
    DebugGui::BeginVertical(DebugGui::Style::Box);
    // The arrow shows the state before this press; the new one shows at the next draw.
    const bool pressed = DebugGui::Button((open ? "▼ " : "▷ ") + std::string(label), LeftAligned);
    // These groups indent the contents and stay open on return, together with the box, until
    // `EndCollapse` closes all three.
    DebugGui::BeginHorizontal();
    DebugGui::Space(CollapseIndent);
    DebugGui::BeginVertical();
    // A press flips the state: open and pressed gives false, closed and pressed gives true.
    return open != pressed;
}

void EndCollapse() {
    DebugGui::EndVertical();
    DebugGui::EndHorizontal();
    DebugGui::EndVertical();
}

int ListPicker(std::string_view label, int pick, std::span<const std::string> names, bool& isOpen) {
    // An empty list also ends up with 0 here, so the button below checks for it before indexing.
    if (pick < 0 || pick >= std::ssize(names))
        pick = 0;
    DebugGui::BeginVertical(DebugGui::Style::Box);
    if (Row(label, [&] { return DebugGui::Button(names.empty() ? "" : names[pick]); }))
        isOpen = !isOpen;
    std::optional<int> chosen;
    // The loop goes on after a choice, so the remaining rows are still drawn in this pass.
    for (int i = 0; isOpen && i < std::ssize(names); ++i)
        if (Row(i == pick ? " > " : " - ", [&] { return DebugGui::Button(names[i], LeftAligned); }, {MarkerWidth}))
            chosen = i;
    DebugGui::EndVertical();
    isOpen = isOpen && !chosen;
    return chosen.value_or(pick);
}

std::string ListPicker(std::string_view label, std::string_view pick, std::span<const std::string> names,
                       bool& isOpen) {
    // A name that is not found gives the index past the end, say 3 of 3, which the other overload
    // turns into 0.
    const int index =
        ListPicker(label, static_cast<int>(std::ranges::find(names, pick) - names.begin()), names, isOpen);
    // With no names there is nothing to index, so the caller's pick comes back unchanged.
    return names.empty() ? std::string(pick) : names[index];
}

bool BackButton() {
    if (!DebugGui::Button("Back"))
        return false;
    GameEditor::Instance()->PopMenu();
    return true;
}

} // namespace Velkaro::Core::GameEditorUI
