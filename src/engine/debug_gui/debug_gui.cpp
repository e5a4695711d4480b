/*
 * Lays out and draws the controls of the debug GUI with Dear ImGui. An area opens the outermost
 * group, further groups nest on the stack in `Layout`, and a control takes its rectangle from the
 * innermost one, mostly through an `Item`. What a group turned out to hold is remembered under its
 * id and read in the next pass, so sizes that depend on later controls come right one pass late.
 * Groups must end innermost first. Controls that can be seen also leave a record in the `Host`,
 * which `ShownControls` hands out.
 */
#include "engine/debug_gui/debug_gui.h"

#include "engine/core/error.h"
#include "engine/debug_gui/gui_host.h"
#include "engine/runtime/runtime.h"
#include "engine/window/screen.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace Velkaro::Engine::DebugGui {

namespace {

constexpr float Gap = 4;
// A sharer of a row gets at least this much, even if the row then runs past its group.
constexpr float NarrowestShare = 24;
constexpr ImU32 BoxColor = IM_COL32(16, 20, 28, 205);
constexpr ImU32 HeadingColor = IM_COL32(58, 68, 88, 255);
constexpr std::size_t LongestTypedText = 4096;

ImVec2 ToIm(Vec2 point) {
    return {point.x, point.y};
}

Vec2 FromIm(ImVec2 point) {
    return {point.x, point.y};
}

enum class GroupKind { Area, Row, Column, ScrollView };

/// What a group held. The next pass lays it out by this, since a control is placed before the rest are known.
struct Contents {
    Vec2 size{0};
    // Each fixed width is counted together with one gap; `WidthFor` relies on that.
    float fixedWidth = 0;
    int sharers = 0;
};

struct Group {
    GroupKind kind;
    ImGuiID id;
    Vec2 origin;
    float width;
    float padding;
    /// What it asks of the group around it.
    Options asked;
    // `before` is the last pass's result and only read; `now` grows with each item and replaces it
    // in `Close`.
    Contents before;
    Contents now;
    int items = 0;
};

/// Stacks controls in rows and columns.
class Layout final : public Object {
public:
    // The hook on `listenerDone` closes what a listener left open before the next listener starts.
    Layout() : host(Runtime::Get<Host>()) { host.listenerDone.Add({this, &Layout::CloseAll}); }

    static Layout& Current() { return Runtime::Get<Layout>(); }

    Group& Top() {
        if (_open.empty())
            throw Error("A control of the debug GUI needs an area around it");
        return _open.back();
    }

    /// Tells the next item from all others, for as long as what comes before it stays the same.
    ImGuiID NextId() { return ImHashData(&Top().items, sizeof(int), Top().id); }

    // The gap goes before an item, not after it, so the first one sits right at the origin and no
    // gap trails the last.
    Vec2 NextPosition() {
        const Group& group = Top();
        const Vec2 along = group.kind == GroupKind::Row ? Vec2(1, 0) : Vec2(0, 1);
        return glm::floor(group.origin + along * (group.now.size + (group.items > 0 ? Gap : 0)));
    }

    // Sharers split what the fixed widths leave. In a row 300 wide with one item of 100 and two
    // sharers, `fixedWidth` is 104, so each sharer gets (300 - 104 + 4) / 2 - 4 = 96, and 100 + 4
    // + 96 + 4 + 96 is 300 again. In a group's first pass `before` is empty, so each sharer gets
    // the whole width.
    float WidthFor(const Options& options) {
        const Group& group = Top();
        if (group.kind != GroupKind::Row)
            return options.width > 0 ? std::min(options.width, group.width) : group.width;
        if (options.width > 0)
            return options.width;
        const float sharers = static_cast<float>(std::max(group.before.sharers, 1));
        return std::max((group.width - group.before.fixedWidth + Gap) / sharers - Gap, NarrowestShare);
    }

    /// Gives the next item its place, with y running down.
    Rect Place(const Options& options, float naturalHeight) {
        const Vec2 at = NextPosition();
        const Rect rect{at.x, at.y, WidthFor(options),
                        options.height > 0 ? options.height : std::max(options.minHeight, naturalHeight)};
        Group& group = Top();
        // Sizes are measured from the origin inside the padding, so `Close` has to add the padding
        // back.
        group.now.size = glm::max(group.now.size, rect.Max() - group.origin);
        group.now.fixedWidth += options.width > 0 ? options.width + Gap : 0;
        group.now.sharers += options.width > 0 ? 0 : 1;
        ++group.items;
        return rect;
    }

    void Open(GroupKind kind, ImGuiID id, Vec2 corner, float width, Style style, const Options& asked = {}) {
        // Copied, since the map may move or change its entries while the group is open.
        const Contents before = _remembered[id];
        const float padding = style == Style::Box ? Gap : 0;
        // The box has to be drawn before its contents to lie beneath them, so its height is the
        // one from the last pass.
        if (style == Style::Box)
            Fill({corner.x, corner.y, width, before.size.y + 2 * padding}, BoxColor);
        _open.push_back({kind, id, corner + padding, width - 2 * padding, padding, asked, before});
    }

    void Close(GroupKind kind) {
        if (Top().kind != kind)
            throw Error("The debug GUI's groups must end in the reverse order of their beginning");
        // A copy, as the next line destroys the original. From there on `Top` is the group around
        // this one.
        const Group group = Top();
        _open.pop_back();
        _remembered[group.id] = group.now;

        if (kind == GroupKind::Area) {
            // Only what was really filled is covered: an area 400 high with 60 pixels of controls
            // leaves the rest to the game. This must come before `End`, while the clip rectangle
            // is still that of the area's window.
            host.Cover(VisiblePart({group.origin.x, group.origin.y, group.now.size.x, group.now.size.y}));
            ImGui::End();
            return;
        }
        if (kind == GroupKind::ScrollView) {
            // Controls are put at positions of our own, so one dummy item of the full size tells
            // Dear ImGui how far the view can scroll.
            ImGui::SetCursorScreenPos(ToIm(group.origin));
            ImGui::Dummy(ToIm(group.now.size));
            ImGui::EndChild();
        }
        // Only now does the group count as an item of its parent. A scroll view asked for a
        // height, which wins over that of its contents.
        Place(group.asked, group.now.size.y + 2 * group.padding);
    }

    // Controls scrolled or clipped out of sight are left out. One without a name takes that of the
    // latest `Label`.
    void Record(std::string_view name, std::string_view text, const Rect& rect, bool interactive) {
        if (const Rect visible = VisiblePart(rect); visible.width > 0 && visible.height > 0)
            host.controls.push_back(
                {std::string(name.empty() ? lastLabel : name), std::string(text), visible, interactive});
    }

    static void Fill(const Rect& rect, ImU32 color) {
        ImGui::GetWindowDrawList()->AddRectFilled(ToIm(rect.Min()), ToIm(rect.Max()), color, Gap);
    }

    Host& host;
    std::string lastLabel;

private:
    /// From the lower left corner of the screen.
    static Rect VisiblePart(const Rect& rect) {
        const ImDrawList& list = *ImGui::GetWindowDrawList();
        const Vec2 min = glm::max(rect.Min(), FromIm(list.GetClipRectMin()));
        const Vec2 max = glm::min(rect.Max(), FromIm(list.GetClipRectMax()));
        return {min.x, static_cast<float>(Screen::Height()) - max.y, max.x - min.x, max.y - min.y};
    }

    // Each group is closed by its own kind, so the order check in `Close` cannot fail here, and
    // the Dear ImGui windows are ended along with the groups.
    void CloseAll() {
        while (!_open.empty())
            Close(_open.back().kind);
    }

    std::vector<Group> _open;
    std::unordered_map<ImGuiID, Contents> _remembered;
};

/// Makes the next Dear ImGui widget the next item of the layout, for as long as it lives.
class Item {
public:
    Item(const Options& options, std::string_view text) : _text(text), _align(options.align) {
        Layout& layout = Layout::Current();
        const ImGuiID id = layout.NextId();
        const Vec2 padding = FromIm(ImGui::GetStyle().FramePadding);
        // At least 1, since Dear ImGui takes 0 to mean no wrapping.
        _wrapWidth = GetSkin().wordWrap ? std::max(layout.WidthFor(options) - 2 * padding.x, 1.0f) : 0;
        _textSize = FromIm(ImGui::CalcTextSize(_text.c_str(), nullptr, false, _wrapWidth));
        rect = layout.Place(options, _textSize.y + 2 * padding.y);
        // The id on the stack keeps widgets apart that share a label such as "##button". The
        // destructor pops it, also when an exception passes through.
        ImGui::PushOverrideID(id);
        ImGui::SetCursorScreenPos(ToIm(rect.Min()));
        ImGui::SetNextItemWidth(rect.width);
    }
    Item(const Item&) = delete;
    ~Item() { ImGui::PopID(); }

    void DrawText() const {
        Vec2 at = rect.Center() - _textSize / 2.0f;
        // Text wider than its item starts at the left edge, so that its beginning stays readable
        // and only the end is clipped.
        if (_align == Align::Left || _textSize.x > rect.width)
            at.x = rect.x + ImGui::GetStyle().FramePadding.x;
        const ImVec4 clip(rect.x, rect.y, rect.Max().x, rect.Max().y);
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToIm(at), IM_COL32_WHITE, _text.c_str(), nullptr, _wrapWidth,
                                            &clip);
    }

    Rect rect;

private:
    std::string _text;
    Align _align;
    float _wrapWidth;
    Vec2 _textSize;
};

// Id, corner and width come from the parent, but the group is not counted there until `Close`.
// Nothing else is placed in the parent meanwhile, so `Place` then arrives at the same corner.
void BeginGroup(GroupKind kind, Style style) {
    Layout& layout = Layout::Current();
    layout.Open(kind, layout.NextId(), layout.NextPosition(), layout.WidthFor({}), style);
}

} // namespace

// Goes through `Layout` rather than straight to the `Host`, so that `CloseAll` is hooked up before
// a listener added here can run.
Signal<>& Pass() {
    return Layout::Current().host.pass;
}

Skin& GetSkin() {
    return Runtime::Get<Host>().skin;
}

void BeginArea(const Rect& area) {
    // Comes before the check below, because the `Host` that the layout holds creates the context.
    Layout& layout = Layout::Current();
    if (!ImGui::GetCurrentContext()->WithinFrameScope)
        throw Error("The debug GUI can only be drawn during its pass");
    // The corner names the window, so an area that moves starts afresh, without the remembered
    // sizes and scroll positions.
    const std::string name = fmt::format("{} {}", area.x, area.y);
    ImGui::SetNextWindowPos(ToIm(area.Min()));
    ImGui::SetNextWindowSize(ToIm(area.Size()));
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoScrollWithMouse);
    layout.Open(GroupKind::Area, ImGui::GetID("area"), area.Min(), area.width, Style::Plain);
}

void EndArea() {
    Layout::Current().Close(GroupKind::Area);
}

void BeginHorizontal(Style style) {
    BeginGroup(GroupKind::Row, style);
}

void EndHorizontal() {
    Layout::Current().Close(GroupKind::Row);
}

void BeginVertical(Style style) {
    BeginGroup(GroupKind::Column, style);
}

void EndVertical() {
    Layout::Current().Close(GroupKind::Column);
}

Vec2 BeginScrollView(Vec2 position, Options options) {
    Layout& layout = Layout::Current();
    const ImGuiID id = layout.NextId();
    const Vec2 corner = layout.NextPosition();
    // It ends with its area at the latest, or its last rows could never be reached.
    const float room = std::max(ImGui::GetWindowPos().y + ImGui::GetWindowHeight() - corner.y - Gap, NarrowestShare);
    // The final height is kept in `options`, which `Close` later places the view with. With 400
    // pixels of window and a corner 100 down, 296 are left.
    options.height = options.height > 0 ? std::min(options.height, room) : room;

    ImGui::SetCursorScreenPos(ToIm(corner));
    ImGui::BeginChild(id, {layout.WidthFor(options), options.height}, false, ImGuiWindowFlags_NoBackground);
    // The caller's position wins only where it is not what the last pass gave back.
    float& given = *ImGui::GetStateStorage()->GetFloatRef(id);
    if (position.y != given)
        ImGui::SetScrollY(position.y);
    // If the last pass returned 40 and the user has scrolled to 60, a caller passing 40 gets 60
    // back. A caller passing 0 instead moves the view to 0.
    given = position.y != given ? position.y : ImGui::GetScrollY();

    // The origin moves with the scrolling and takes the contents along; the width leaves out the
    // scroll bar.
    layout.Open(GroupKind::ScrollView, id, FromIm(ImGui::GetCursorScreenPos()), ImGui::GetContentRegionAvail().x,
                Style::Plain, options);
    return {0, given};
}

void EndScrollView() {
    Layout::Current().Close(GroupKind::ScrollView);
}

void Space(float pixels) {
    Layout& layout = Layout::Current();
    // The gap before the space is part of it: 20 pixels are a gap of 4 and a length of 16. The
    // length stays above 0, which would make it a sharer in a row.
    const float length = std::max(pixels - Gap, 1.0f);
    layout.Place(layout.Top().kind == GroupKind::Row ? Options{.width = length} : Options{.height = length}, 0);
}

void Label(std::string_view text, Options options) {
    options.align = Align::Left;
    const Item item(options, text);
    item.DrawText();
    Layout::Current().lastLabel = text;
    Layout::Current().Record(text, text, item.rect, false);
}

void Box(std::string_view text, Options options) {
    const Item item(options, text);
    Layout::Fill(item.rect, HeadingColor);
    item.DrawText();
    if (!text.empty())
        Layout::Current().Record(text, text, item.rect, false);
}

bool Button(std::string_view text, Options options) {
    const Item item(options, text);
    const bool clicked = ImGui::Button("##button", ToIm(item.rect.Size()));
    item.DrawText();
    Layout::Current().Record(text, text, item.rect, true);
    return clicked;
}

bool Toggle(bool value, std::string_view text) {
    // The check box is as high as the font plus twice the frame padding, so the padding is worked
    // out from the side: with a font of 15 and a side of 40 it is 12.5, and 15 + 25 is 40.
    const float side = std::max(2 * GetSkin().togglePadding, ImGui::GetFrameHeight());
    const Item item({.width = text.empty() ? side : 0, .height = side}, {});
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {Gap, (side - ImGui::GetFontSize()) / 2});
    ImGui::Checkbox(fmt::format("{}##toggle", text).c_str(), &value);
    ImGui::PopStyleVar();
    // Only the square is recorded, even if the item with its text is wider.
    Layout::Current().Record(text, value ? "on" : "off", {item.rect.x, item.rect.y, side, side}, true);
    return value;
}

std::string TextField(std::string_view text, Options options) {
    const Item item(options, {});
    std::string edited(text);
    // The zeros added here are room for typing, as `InputText` edits in place and cannot grow the
    // buffer. The result ends at the first zero, so a zero inside `text` cuts it short.
    edited.resize(text.size() + LongestTypedText);
    ImGui::InputText("##text", edited.data(), edited.size());
    edited.resize(edited.find('\0'));
    Layout::Current().Record({}, edited, item.rect, true);
    return edited;
}

float HorizontalSlider(float value, float min, float max, Options options) {
    const Item item(options, {});
    ImGui::SliderFloat("##slider", &value, min, max, "", ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    Layout::Current().Record({}, fmt::format("{}", value), item.rect, true);
    return value;
}

// Points into the host's list, which the next pass clears, so copy what has to last longer.
std::span<const Control> ShownControls() {
    return Runtime::Get<Host>().controls;
}

} // namespace Velkaro::Engine::DebugGui
