/*
 * Gathers triangles into three arrays, where each batch names a run of indices and the indices
 * name vertices. The setters only change `_next`; `OpenBatch` compares it with the last batch when
 * geometry arrives, and either extends that batch or starts another. Whole lists are joined by
 * copying their vertices and shifting their indices, and can later have those vertices overwritten
 * in place. The queue sorts pointers to finished lists for one frame.
 */
#include "engine/render/draw_list.h"

#include "engine/core/error.h"
#include "engine/core/lanes.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

namespace {

bool CanShare(const Ref<const Texture>& open, const Ref<const Texture>& wanted) {
    // An open batch without a texture can still take one, as nothing in it has used that slot.
    return !open || open == wanted;
}

const Vec3& PositionOf(const DrawVertex& vertex) {
    return vertex.position;
}

const Vec3& PositionOf(const Vec3& position) {
    return position;
}

/// Writes each position of `from` into `to` as `Vec3(transform * Vec4(position, 1))` would be, to the last bit, in the
/// same order of sums, in lanes and without the row that is dropped. The matrix is read once, as a write to a vertex
/// could otherwise be taken to change it. The two may be the same.
template <class Point>
void Move(std::span<const Point> from, DrawVertex* to, const Mat4& transform) {
    const Lanes x = ToLanes(transform[0]), y = ToLanes(transform[1]), z = ToLanes(transform[2]);
    const Lanes w = ToLanes(transform[3]);
    for (const Point& each : from) {
        // Copied before the store, which may write over this very vertex.
        const Vec3 point = PositionOf(each);
        Store((x * point.x + y * point.y) + (z * point.z + w), (to++)->position);
    }
}

void InsertInOrder(std::vector<DrawQueue::Entry>& entries, const DrawQueue::Entry& entry) {
    // A list without batches is left out here, so it has to be filled before it is queued. The
    // upper bound keeps equals in order of arrival: a new 1 among 0, 1, 1, 2 goes in at index 3.
    if (!entry.list->Batches().empty())
        entries.insert(std::ranges::upper_bound(entries, entry.order, {}, &DrawQueue::Entry::order), entry);
}

} // namespace

PackedColor Pack(const Color& color) {
    // The cast cuts off the fraction, so the added half rounds: 0.5 gives 128.0 and so 128, while
    // 1 gives 255.5 and so 255. Without the clamp a value could leave the range of a byte.
    const Vec4 scaled = Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(scaled.r), static_cast<std::uint8_t>(scaled.g),
            static_cast<std::uint8_t>(scaled.b), static_cast<std::uint8_t>(scaled.a)};
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _next = {};
    _cut = false;
    // Counts on rather than starting again, so that whoever remembers an earlier version notices
    // the change.
    ++_version;
}

DrawList::Cut DrawList::CutHere() {
    // Takes effect when the next geometry opens a batch; until then nothing that is drawn has
    // changed, so the version stays.
    _cut = true;
    return End();
}

// A handle is only made anew when the texture changes: it counts references.
void DrawList::SetImage(const Texture& texture) {
    if (_next.image != &texture)
        _next.image = &texture;
}

void DrawList::SetGlyphs(const Texture& texture) {
    if (_next.glyphs != &texture)
        _next.glyphs = &texture;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    _next.clip = clip;
}

void DrawList::AddQuads(std::span<const DrawVertex> corners) {
    // Fewer than four corners add nothing, not even a batch.
    const std::size_t quads = corners.size() / 4;
    if (quads == 0)
        return;
    std::uint32_t first = Append(corners, quads * 6);
    // Both triangles share the diagonal from the first corner to the third: a quad whose vertices
    // start at 8 gives 8, 9, 10 and 8, 10, 11.
    for (std::size_t quad = 0; quad < quads; ++quad, first += 4)
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices) {
    if (indices.empty())
        return;
    const std::uint32_t first = Append(vertices, indices.size());
    for (const std::uint16_t index : indices)
        _indices.push_back(first + index);
}

void DrawList::AddList(const DrawList& other, Cut from, Cut to) {
    // Checked before anything is written, so an error leaves this list as it was. The other must
    // not be this list itself, as growing the arrays would move what is being read.
    if (from.vertices > to.vertices || to.vertices > other._vertices.size() || from.batches > to.batches ||
        to.batches > other._batches.size())
        throw Error("A list cannot take {} to {} of another that holds {}", from.vertices, to.vertices,
                    other._vertices.size());
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto vertices = std::span(other._vertices).subspan(from.vertices, to.vertices - from.vertices);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    AddBatches(other, from, to, first);
}

void DrawList::AddList(const DrawList& other, const Mat4& transform) {
    if (std::ranges::any_of(other._batches, [](const DrawBatch& batch) { return batch.clip.has_value(); }))
        throw Error("A list with clips cannot move into another");
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    // The vertices were copied whole, and now their positions are moved in place. The pointer is
    // taken after the insertion, which may have moved the array.
    Move(std::span<const DrawVertex>(_vertices).subspan(first), _vertices.data() + first, transform);
    AddBatches(other, {}, other.End(), first);
}

void DrawList::ReplaceVertices(std::size_t first, const DrawList& other, const Mat4& transform) {
    DrawVertex* target = Replaced(first, other._vertices.size());
    std::ranges::copy(other._vertices, target);
    Move(std::span<const DrawVertex>(target, other._vertices.size()), target, transform);
}

void DrawList::ReplaceVertices(std::size_t first, const DrawList& other) {
    std::ranges::copy(other._vertices, Replaced(first, other._vertices.size()));
}

void DrawList::ReplacePositions(std::size_t first, std::span<const Vec3> positions, const Mat4& transform) {
    Move(positions, Replaced(first, positions.size()), transform);
}

DrawVertex* DrawList::Replaced(std::size_t first, std::size_t count) {
    // Subtracting rather than adding keeps a huge count from wrapping round. In a list of 10,
    // three vertices from 8 on fail, since 3 is more than 10 - 8.
    if (first > _vertices.size() || count > _vertices.size() - first)
        throw Error("{} vertices from the {}th do not fit into a list of {}", count, first, _vertices.size());
    ++_version;
    return _vertices.data() + first;
}

void DrawList::AddBatches(const DrawList& other, Cut from, Cut to, std::uint32_t firstVertex) {
    // May wrap below zero, which unsigned sums undo: vertices from 40 on that land at 10 give a
    // shift of -30 modulo 2^32, and index 45 becomes 15.
    const std::uint32_t shift = firstVertex - static_cast<std::uint32_t>(from.vertices);
    for (const DrawBatch& batch : std::span(other._batches).subspan(from.batches, to.batches - from.batches)) {
        // A batch without a texture can share the open one's.
        _next = {.image = batch.image ? batch.image : _next.image,
                 .glyphs = batch.glyphs ? batch.glyphs : _next.glyphs,
                 .clip = batch.clip};
        OpenBatch().indexCount += batch.indexCount;
        const std::size_t end = _indices.size();
        _indices.resize(end + batch.indexCount);
        const std::uint32_t* from = other._indices.data() + batch.firstIndex;
        for (std::uint32_t& index : std::span(_indices).subspan(end))
            index = shift + *from++;
    }
    ++_version;
}

std::uint32_t DrawList::Append(std::span<const DrawVertex> vertices, std::size_t indexCount) {
    // The batch must be opened before its indices are stored, because a new one starts at the
    // present end of `_indices`. The caller then has to add exactly `indexCount` of them.
    OpenBatch().indexCount += static_cast<std::uint32_t>(indexCount);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    ++_version;
    return first;
}

DrawBatch& DrawList::OpenBatch() {
    // The exchange stands first so that it runs whatever the other conditions say, and a cut
    // splits just once.
    if (std::exchange(_cut, false) || _batches.empty() || _batches.back().clip != _next.clip ||
        !CanShare(_batches.back().image, _next.image) || !CanShare(_batches.back().glyphs, _next.glyphs))
        _batches.push_back({.clip = _next.clip, .firstIndex = static_cast<std::uint32_t>(_indices.size())});

    DrawBatch& batch = _batches.back();
    // Either the slots match already or the batch's slot is empty, so this never swaps a texture
    // that earlier triangles use. A batch of text alone can take up an image here and remain one
    // draw call.
    if (batch.image != _next.image)
        batch.image = _next.image;
    if (batch.glyphs != _next.glyphs)
        batch.glyphs = _next.glyphs;
    return batch;
}

void DrawQueue::AddToScreen(const DrawList& list, int order) {
    InsertInOrder(_onScreen, {&list, order});
}

void DrawQueue::AddToWorld(const DrawList& list, const Mat4& toWorld, std::string_view layer, int order, bool onTop) {
    // The layer is kept as a view of the caller's text, which has to last as long as the entry.
    InsertInOrder(_inWorld, {&list, order, toWorld, layer, onTop});
}

void DrawQueue::Clear() {
    _onScreen.clear();
    _inWorld.clear();
}

Signal<DrawQueue&>& DrawListsWanted() {
    struct Holder : Object {
        Signal<DrawQueue&> signal;
    };
    return Runtime::Get<Holder>().signal;
}

} // namespace Velkaro::Engine
