#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <deque>

namespace Velkaro::Engine {

class Canvas;

/// Lays out, draws and hit-tests the enabled canvases. All screen canvases share one draw list.
class CanvasSystem final : public Object {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The elements that take touches at a screen point, front to back.
    std::vector<SceneObject*> HitTest(Vec2 screenPoint);

private:
    /// A canvas that is sorted by itself.
    struct Layer {
        Canvas* canvas;
        Canvas* root;
        std::tuple<bool, int, int, float> rank;
    };

    void UpdateLayout();
    void Sort();
    void Draw(DrawQueue& queue);
    void FillLists();

    std::vector<Canvas*> _canvases;
    /// Back to front.
    std::vector<Layer> _layers;
    DrawList _screenList;
    /// One for each world canvas, in its own coordinates.
    std::deque<DrawList> _worldLists;
    /// Runs of those, moved into the world.
    std::deque<DrawList> _sharedWorldLists;
};

} // namespace Velkaro::Engine
