#pragma once

#include "engine/debug_gui/debug_gui.h"
#include "engine/render/draw_list.h"

struct ImGuiContext;

namespace Velkaro::Engine::DebugGui {

/// Runs Dear ImGui on our input, and hands what it draws to our renderer.
class Host final : public Object {
public:
    Host();
    ~Host() override;

    /// Takes touches away from the game there, until the next pass.
    void Cover(const Rect& screenRect) { _covered.push_back(screenRect); }

    Signal<> pass;
    /// After each listener of `pass`.
    Signal<> listenerDone;
    Skin skin;
    std::vector<Control> controls;

private:
    void RunPass();
    void BakeFont();
    void FeedInput() const;
    void Submit(DrawQueue& queue);

    ImGuiContext* _context;
    std::optional<Texture> _font;
    float _bakedSize = 0;
    std::vector<Rect> _covered;
    DrawList _list;
};

} // namespace Velkaro::Engine::DebugGui
