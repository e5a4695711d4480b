#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

#include <deque>

namespace Velkaro::Engine {

class Canvas;

/// Lays out, draws and hit-tests the enabled canvases. All screen canvases share one draw list. A canvas is painted
/// again only when the picture stamp of its tree has changed, and a list is refilled only when what it holds has.
class CanvasSystem final : public Object {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The elements that take touches at a screen point, front to back.
    std::vector<SceneObject*> HitTest(Vec2 screenPoint);

private:
    /// What a world canvas was last painted into, in the coordinates of its root.
    struct Picture {
        DrawList list;
        std::optional<std::uint64_t> stamp;
        /// Around every vertex of the list.
        Bounds bounds;
    };

    struct Enabled {
        Canvas* canvas;
        /// Made when a world canvas is first sorted.
        std::unique_ptr<Picture> picture;
    };

    /// A canvas that is sorted by itself.
    struct Layer {
        Canvas* canvas;
        Canvas* root;
        std::uint64_t stamp;
        std::tuple<bool, int, int, float> rank;
        /// Among the enabled canvases.
        std::size_t order;
        // World canvases only.
        Picture* picture = nullptr;
        Mat4 rootToWorld{1};
        std::string_view sceneLayer;
        /// Its picture holds something, in the camera's sight.
        bool seen = false;
    };

    /// One list of what a run of world canvases holds, moved into the world.
    struct SharedList {
        struct Part {
            const DrawList* list;
            /// With the list's address, these tell its content apart from that of one before it at the same place.
            std::uint64_t stamp;
            std::uint32_t version;
            Mat4 toWorld;

            bool operator==(const Part&) const = default;
        };

        DrawList list;
        std::vector<Part> parts;
    };

    void UpdateLayout();
    void Sort();
    void Draw(DrawQueue& queue);
    void FillLists(bool all);
    void Paint(const Layer& layer, DrawList& list);
    /// The layers from `first` up to `end` that hold anything, merged unless they are what the list already holds.
    void Merge(SharedList& shared, std::size_t first, std::size_t end);

    /// In the order in which they were enabled.
    std::vector<Enabled> _canvases;
    /// Back to front.
    std::vector<Layer> _layers;
    DrawList _screenList;
    /// The screen canvases and their stamps, back to front, as they were painted into the screen's list.
    std::vector<std::pair<const Canvas*, std::uint64_t>> _screenPainted;
    Vec2Int _paintedScreenSize{0};
    std::deque<SharedList> _sharedLists;
    /// The cameras of this frame with what each of them sees.
    std::vector<std::pair<const Camera*, Frustum>> _sights;
};

} // namespace Velkaro::Engine
