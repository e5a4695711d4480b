#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

#include <deque>

namespace Velkaro::Engine {

class Canvas;

/// Lays out, draws and hit-tests the enabled canvases. Each canvas is painted into a list of its own, again only when
/// its picture stamp has changed; all screen canvases share one draw list, made of theirs, and a list made of others
/// is made again only when what it holds has.
class CanvasSystem final : public Object {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The elements that take touches at a screen point, front to back.
    std::vector<SceneObject*> HitTest(Vec2 screenPoint);

private:
    /// What a list made of others took in of one of them.
    struct Part {
        const DrawList* list;
        /// With the list's address, these tell its content apart from that of one before it at the same place.
        std::uint64_t stamp;
        std::uint32_t version;
        Mat4 toWorld{1};

        bool operator==(const Part&) const = default;
        bool SameContent(const Part& other) const {
            return list == other.list && stamp == other.stamp && version == other.version;
        }
    };

    /// How one of the lists that a list is made of was batched, so that a change to it that keeps its triangles can be
    /// written over its old vertices there, as a list made anew would have them.
    struct Piece {
        struct Batch {
            const Texture* image;
            const Texture* glyphs;
            std::optional<Rect> clip;
            std::uint32_t indexCount;

            bool operator==(const Batch&) const = default;
        };

        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Where its batches lie among those that the made list keeps of all its pieces.
        std::uint32_t firstBatch = 0;
        std::uint32_t batchCount = 0;
    };

    /// A list made of others in their order: some of its own elements, the pictures of other canvases.
    struct MadeList {
        void Clear();
        /// Adds the whole of another list, and returns where it went.
        Piece Add(const DrawList& other);
        /// Whether `now` makes the triangles that the piece made when it was added.
        bool SameTriangles(const Piece& piece, const DrawList& now) const;
        /// Writes the vertices of `now`, which makes the same triangles, over those of the piece; false when they are
        /// the same.
        bool Rewrite(const Piece& piece, const DrawList& now);

        DrawList list;
        std::vector<Piece::Batch> batches;
    };

    /// What a canvas was last painted into: in the coordinates of its root for a world canvas, in pixels on the screen.
    /// A canvas inside it that is not sorted apart is painted apart all the same, and its picture takes its place.
    struct Picture {
        struct Inset {
            Canvas* canvas;
            Picture* picture;
            /// Where it comes among the canvas's own elements.
            DrawList::Cut at;
            Part taken{};
            Piece placed{};
        };

        /// What it shows.
        const DrawList& Shown() const { return insets.empty() ? own : made.list; }

        /// Its own elements, cut where an inset comes.
        DrawList own;
        /// Its own elements and the pictures of its insets, once it has any.
        MadeList made;
        std::vector<Inset> insets;
        std::optional<std::uint64_t> stamp;
        /// Around every vertex that it shows; world canvases only.
        Bounds bounds;
        /// The positions of the vertices that it shows, apart from the rest of them, taken again after each change:
        /// a world canvas that only moved carries these into the world.
        std::span<const Vec3> Positions();
        std::vector<Vec3> positions;
        const DrawList* positionsOf = nullptr;
        std::uint32_t positionsVersion = 0;
    };

    /// Made afresh, or an old one emptied.
    std::unique_ptr<Picture> MakePicture();

    struct Enabled {
        Canvas* canvas;
        /// Made when the canvas is first sorted or painted.
        std::unique_ptr<Picture> picture;
    };

    /// A canvas that is sorted by itself.
    struct Layer {
        /// On the screen, the rank of the sorting layer, the order in it, and nearer last.
        using Rank = std::tuple<bool, int, int, float>;

        Canvas* canvas;
        Canvas* root;
        std::uint64_t stamp;
        Picture* picture = nullptr;
        // World canvases only.
        Mat4 rootToWorld{1};
        std::string_view sceneLayer;
        /// Its picture holds something, in the camera's sight.
        bool seen = false;
    };

    /// One list of what a run of world canvases holds, moved into the world.
    struct SharedList {
        /// Where a part's vertices and indices lie in the list, and the one batch that it came in, if it had one.
        struct Placed {
            std::uint32_t firstVertex = 0;
            std::uint32_t vertexCount = 0;
            std::uint32_t firstIndex = 0;
            std::uint32_t indexCount = 0;
            bool oneBatch = false;
            const Texture* image = nullptr;
            const Texture* glyphs = nullptr;
        };

        /// Whether a part's list, as it is now, still makes the triangles that it made when it was taken in.
        bool SameTriangles(std::size_t part, const DrawList& now) const;

        DrawList list;
        std::vector<Part> parts;
        std::vector<Placed> placed;
    };

    void UpdateLayout();
    /// Fits the root canvases to the screen and the camera, unless nothing that they are fitted to has changed.
    void Fit();
    void Sort();
    void Draw(DrawQueue& queue);
    void FillLists(bool all);
    Picture& PictureOf(const Canvas& canvas);
    /// Paints the canvas again unless its picture was painted at `stamp`, and then its insets. True when what it
    /// shows has changed.
    bool Refresh(const Layer& layer, const Canvas& canvas, Picture& picture, std::uint64_t stamp);
    void Paint(const Layer& layer, const Canvas& canvas, Picture& picture);
    /// The layers from `first` up to `end` that hold anything, merged unless they are what the list already holds.
    void Merge(SharedList& shared, std::size_t first, std::size_t end);

    /// In the order in which they were enabled.
    std::vector<Enabled> _canvases;
    /// Pictures of canvases that were disabled, kept with the room of their lists for the next canvases, as a part of
    /// a screen or a marker over the world may come and go all the time.
    std::vector<std::unique_ptr<Picture>> _sparePictures;
    /// Back to front.
    std::vector<Layer> _layers;
    /// The ranks of the enabled canvases that are sorted, each with its place among them all, while they are sorted.
    std::vector<std::pair<Layer::Rank, std::size_t>> _ranks;
    MadeList _screenList;
    /// What the screen canvases draw: the list that they share, or the picture of one alone.
    const DrawList* _screen = &_screenList.list;
    /// The pictures of the screen canvases, back to front, as the screen's list took them in, and where they went.
    std::vector<Part> _screenParts;
    std::vector<Piece> _screenPieces;
    Vec2Int _paintedScreenSize{0};
    std::deque<SharedList> _sharedLists;
    /// What the canvases were last fitted to, when that fitting changed nothing: until one of these changes, another
    /// would change nothing either.
    struct Fitted {
        std::uint64_t transformChanges;
        std::uint64_t fitChanges;
        Vec2Int screenSize;
        const Camera* camera;
        std::size_t canvases;

        bool operator==(const Fitted&) const = default;
    };
    std::optional<Fitted> _fitted;
    /// The cameras of this frame with what each of them sees.
    std::vector<std::pair<const Camera*, Frustum>> _sights;
};

} // namespace Velkaro::Engine
