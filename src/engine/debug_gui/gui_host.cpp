/*
 * Drives Dear ImGui once a frame and turns its output into our own draw list. In the layout phase
 * `RunPass` forgets the last pass, feeds input, and runs the listeners between `NewFrame` and
 * `Render`; `Submit` later converts the triangles when draw lists are wanted. The covered
 * rectangles link the two, and also tell the input feed which touches belong to the GUI. Dear
 * ImGui's y runs down and ours up, so positions are flipped on the way in and out.
 */
#include "engine/debug_gui/gui_host.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/font.h"
#include "engine/window/screen.h"

#include <imgui.h>

namespace Velkaro::Engine::DebugGui {

namespace {

constexpr float SmallestFont = 6;
constexpr float LargestFont = 96;
/// Latin, and the geometric shapes that serve as arrows.
constexpr ImWchar GlyphRanges[] = {0x20, 0x17F, 0x25A0, 0x25CF, 0};

constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_A, Key::A},
};

} // namespace

Host::Host() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps Dear ImGui from writing its settings file.
    io.IniFilename = nullptr;
    // Dear ImGui looks keys up in `KeysDown` by these numbers, so `FeedInput` must index it with
    // our key codes.
    for (const auto& [theirs, ours] : EditingKeys)
        io.KeyMap[theirs] = static_cast<int>(ours);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
    style.FrameRounding = 4;
    style.GrabRounding = 4;

    Runtime::Current().On(Phase::Layout).Add({this, &Host::RunPass});
    DrawListsWanted().Add({this, &Host::Submit});
    const auto covers = [this](Vec2 point) {
        return std::ranges::any_of(_covered, [&](const Rect& rect) { return rect.Contains(point); });
    };
    Runtime::Get<InputFeed>().overlayClaims = {this, covers};
}

Host::~Host() {
    ImGui::DestroyContext(_context);
}

void Host::RunPass() {
    // Cleared even when nobody listens, so that no stale control or covered rectangle outlives the
    // last listener.
    controls.clear();
    _covered.clear();
    if (pass.IsEmpty())
        return;

    // The atlas must not change during a frame, so a new font size is baked before `NewFrame`.
    if (_bakedSize != skin.fontSize || !_font)
        BakeFont();
    FeedInput();
    ImGui::NewFrame();
    pass.ForEach([this](const Action<>& listener) {
        Guarded(listener);
        // Sent after a listener that failed as well, so the next one starts without open groups.
        listenerDone.Emit();
    });
    ImGui::Render();
}

void Host::BakeFont() {
    // Keeps the size as asked, not as clamped: a size of 200 is baked once at 96, and not again
    // each pass.
    _bakedSize = skin.fontSize;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    // Without the file, Dear ImGui falls back on its built-in font when the pixels are asked for.
    if (const std::optional<std::filesystem::path> file = FindSystemFont("DejaVuSans.ttf"))
        atlas.AddFontFromFileTTF(file->c_str(), Clamp(skin.fontSize, SmallestFont, LargestFont), nullptr, GlyphRanges);

    unsigned char* pixels = nullptr;
    Vec2Int size;
    atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    _font.emplace(size, TextureFormat::Rgba).Write({0, 0}, size, pixels, size.x * 4);
}

void Host::FeedInput() const {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = Screen::Size();
    io.DisplaySize = {screen.x, screen.y};
    // Dear ImGui insists on a time step above zero, which a frame may not have.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);

    const std::span<const Touch> touches = Input::Touches();
    const Vec2 pointer = touches.empty() ? Input::PointerPosition() : touches.front().position;
    io.MousePos = {pointer.x, screen.y - pointer.y};
    // A touch that has just ended counts as released but still gives the position, so a button
    // sees the release where it happened.
    io.MouseDown[0] = !touches.empty() && !touches.front().IsOver();
    io.MouseWheel = Input::Wheel();

    // The second test catches a key that went down and up again between two passes.
    for (const auto& [theirs, ours] : EditingKeys)
        io.KeysDown[static_cast<int>(ours)] = Input::IsKeyHeld(ours) || Input::WasKeyPressed(ours);
    io.KeyShift = Input::IsKeyHeld(Key::Shift);
    io.KeyCtrl = Input::IsKeyHeld(Key::Control);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void Host::Submit(DrawQueue& queue) {
    const ImDrawData* data = ImGui::GetDrawData();
    // Dear ImGui keeps its last draw data when a pass is skipped; the empty cover list is what
    // stops it from being drawn again.
    if (!data || _covered.empty())
        return;

    const float height = data->DisplaySize.y;
    // Dear ImGui's texture coordinates run from 0 to 1 and are scaled to pixels of the font
    // texture here.
    const Vec2 fontSize = _font->Size();
    std::vector<DrawVertex> corners;
    _list.Clear();
    _list.SetImage(*_font);
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        corners.clear();
        for (const auto& [position, uv, color] : source->VtxBuffer)
            corners.push_back({.position = {position.x, height - position.y, 0},
                               .uv = Vec2(uv.x, uv.y) * fontSize,
                               .color = PackedColor(color, color >> 8, color >> 16, color >> 24),
                               .paint = Paint::Image});
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // `clip.y` is the top and `clip.w` the bottom, both from above: with a height of 600,
            // a clip from 100 to 150 starts at y 450 and is 50 high.
            _list.SetClip(Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
            _list.AddTriangles(corners, std::span(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount));
        }
    }
    queue.AddToScreen(_list, std::numeric_limits<int>::max());
}

} // namespace Velkaro::Engine::DebugGui
