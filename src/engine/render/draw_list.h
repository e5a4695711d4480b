#pragma once

#include "engine/core/signal.h"
#include "engine/render/texture.h"

namespace Velkaro::Engine {

/// A colour in four bytes, red first in memory. Plain bytes rather than glm's, which are copied one by one: a frame
/// copies the colours of thousands of vertices.
struct PackedColor {
    constexpr PackedColor() = default;
    /// All four alike.
    constexpr explicit PackedColor(std::uint8_t all) : r(all), g(all), b(all), a(all) {}
    /// Each keeps its lowest byte.
    constexpr PackedColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)), b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha)) {}

    bool operator==(const PackedColor&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};
PackedColor Pack(const Color& color);

/// What a vertex takes its shape from.
enum class Paint : std::uint8_t { Solid, Image, Glyph };

struct DrawVertex {
    Vec3 position{0};
    /// In pixels of the texture, from its top left corner: an atlas can grow under vertices that exist.
    Vec2 uv{0};
    PackedColor color{255};
    /// Glyphs only.
    PackedColor outlineColor{0};
    Paint paint = Paint::Solid;
    /// Glyphs: the field's value at the edge of the letter; less is bolder.
    std::uint8_t edge = 128;
    /// Glyphs: the value at the outer edge of the outline; there is none unless it is below `edge`.
    std::uint8_t outlineEdge = 128;
    /// Images: 0 is grey.
    std::uint8_t saturation = 255;
};

/// Triangles that take one draw call. A batch has both atlases, so pictures and text can alternate freely in it.
struct DrawBatch {
    Ref<const Texture> image;
    Ref<const Texture> glyphs;
    /// In the x and y of the list's own vertices.
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Flat geometry, drawn in the order it was added and from both sides. Keep a list from frame to frame: it is uploaded
/// only after a change, and refilling it reuses its memory.
class DrawList : public Object {
public:
    /// A point between what a list held before and after, as counted there.
    struct Cut {
        std::size_t vertices = 0;
        std::size_t batches = 0;
    };

    void Clear();

    // These hold for what is added next, and start a new batch only where the open one cannot serve.
    void SetImage(const Texture& texture);
    void SetGlyphs(const Texture& texture);
    void SetClip(const std::optional<Rect>& clip);

    /// Four vertices for each quad, in order around it.
    void AddQuads(std::span<const DrawVertex> corners);
    /// The indices count from the first of these vertices.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices);
    /// Closes the open batch, so that what is added before and after this point can be taken apart.
    Cut CutHere();
    /// Where a cut at the end would fall.
    Cut End() const { return {_vertices.size(), _batches.size()}; }

    /// All of another list as it stands, clips too, batch by batch.
    void AddList(const DrawList& other) { AddList(other, {}, other.End()); }
    /// What another list holds between two of its cuts, clips too, batch by batch.
    void AddList(const DrawList& other, Cut from, Cut to);
    /// All of another list, moved by `transform`, batch by batch. Its clips would not move along: it must have none.
    void AddList(const DrawList& other, const Mat4& transform);
    /// Writes the vertices of another list again from `first` on, moved by `transform`, over those that it added
    /// before, so that a list made of others follows a move of one of them, or a change that leaves its triangles as
    /// they were, without being made again.
    void ReplaceVertices(std::size_t first, const DrawList& other, const Mat4& transform);
    /// The same without a move, for a list made of others as they stand.
    void ReplaceVertices(std::size_t first, const DrawList& other);
    /// The same for a list that has only moved since, from the positions of its vertices kept apart from the rest in
    /// their order: all but the positions are as they were, and a move reads 12 bytes of each vertex rather than 32.
    void ReplacePositions(std::size_t first, std::span<const Vec3> positions, const Mat4& transform);

    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const DrawBatch> Batches() const { return _batches; }
    /// Differs after each change.
    std::uint32_t Version() const { return _version; }

private:
    /// The first of `count` vertices from `first` on, which are about to be written over.
    DrawVertex* Replaced(std::size_t first, std::size_t count);
    /// Returns the index of the first vertex.
    std::uint32_t Append(std::span<const DrawVertex> vertices, std::size_t indexCount);
    /// The batch that the next indices join.
    DrawBatch& OpenBatch();
    /// Batches of another list, from the vertex that was added here as the `from` one on.
    void AddBatches(const DrawList& other, Cut from, Cut to, std::uint32_t firstVertex);

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    DrawBatch _next;
    /// The next indices start a batch of their own.
    bool _cut = false;
    std::uint32_t _version = 0;
};

/// The lists of one frame, which must outlive it. A lower `order` is drawn first, an equal one as it came.
class DrawQueue {
public:
    struct Entry {
        const DrawList* list;
        int order;
        Mat4 toWorld{1};
        std::string_view layer;
        bool onTop = true;
    };

    /// Over every camera, in screen pixels from the lower left corner.
    void AddToScreen(const DrawList& list, int order = 0);
    /// Unlit, after the meshes of each camera that sees the layer. Unless `onTop`, solid meshes hide it.
    void AddToWorld(const DrawList& list, const Mat4& toWorld, std::string_view layer, int order = 0,
                    bool onTop = true);

    void Clear();
    std::span<const Entry> OnScreen() const { return _onScreen; }
    std::span<const Entry> InWorld() const { return _inWorld; }

private:
    std::vector<Entry> _onScreen;
    std::vector<Entry> _inWorld;
};

/// Asks for the lists whenever a picture is made, after layout. A run that draws nothing never asks.
Signal<DrawQueue&>& DrawListsWanted();

} // namespace Velkaro::Engine
