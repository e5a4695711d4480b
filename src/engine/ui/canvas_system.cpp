#include "engine/ui/canvas_system.h"

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/window/screen.h"

#include <cstring>

namespace Velkaro::Engine {

namespace {

/// World canvases are rasterised as if they were part of a screen this many units tall.
constexpr float DesignHeight = 1920;

int RankOfSortingLayer(std::string_view name) {
    return name == "Background" ? -1 : name == "UI" ? 1 : name == "Overlay" ? 2 : 0;
}

bool IsOnScreen(const Canvas& root) {
    return root.Space() == CanvasSpace::Screen;
}

/// What hides a branch from drawing and from touches.
bool IsHidden(const RectTransform& rect) {
    return !rect.Owner().IsActiveSelf() || (rect.OwnCanvas() && !rect.OwnCanvas()->IsEnabled()) ||
           rect.LocalScale().x == 0 || rect.LocalScale().y == 0;
}

Mat4 WorldToList(const Canvas& root, const Mat4& rootToWorld) {
    return IsOnScreen(root) ? Mat4(1) : glm::inverse(rootToWorld);
}

/// Takes in everything from the root down to `rect`. False when some of that is hidden.
bool InheritDownTo(const RectTransform* rect, PaintState& state) {
    if (!rect)
        return true;
    if (IsHidden(*rect) || !InheritDownTo(rect->ParentRect(), state))
        return false;
    for (const UIComponent* component : rect->UIComponents())
        component->Inherit(state);
    return true;
}

/// Visits in drawing order, and leaves out the branches that `visit` refuses and those that are sorted apart.
template <class Visit>
void Walk(const RectTransform& rect, PaintState state, const Visit& visit) {
    if (IsHidden(rect))
        return;
    for (const UIComponent* component : rect.UIComponents())
        component->Inherit(state);
    if (!visit(rect, state))
        return;
    for (const SceneObject* object : rect.Owner().Children())
        if (const RectTransform* child = RectTransform::Find(*object))
            if (!child->OwnCanvas() || !child->OwnCanvas()->OverridesSorting())
                Walk(*child, state, visit);
}

template <class Visit>
void WalkCanvas(const Canvas& canvas, const Mat4& worldToList, const Visit& visit) {
    PaintState state{.worldToList = &worldToList};
    if (InheritDownTo(canvas.ParentRect(), state))
        Walk(canvas.GetRectTransform(), state, visit);
}

} // namespace

CanvasSystem::CanvasSystem() {
    Runtime::Current().On(Phase::Layout).Add({this, &CanvasSystem::UpdateLayout});
    DrawListsWanted().Add({this, &CanvasSystem::Draw});
}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.push_back({&canvas, nullptr});
}

void CanvasSystem::Remove(Canvas& canvas) {
    for (Enabled& enabled : _canvases)
        if (enabled.canvas == &canvas && enabled.picture)
            _sparePictures.push_back(std::move(enabled.picture));
    std::erase_if(_canvases, [&](const Enabled& enabled) { return enabled.canvas == &canvas; });
}

std::unique_ptr<CanvasSystem::Picture> CanvasSystem::MakePicture() {
    if (_sparePictures.empty())
        return std::make_unique<Picture>();
    std::unique_ptr<Picture> picture = std::move(_sparePictures.back());
    _sparePictures.pop_back();
    picture->own.Clear();
    picture->made.Clear();
    picture->insets.clear();
    picture->stamp.reset();
    picture->bounds = {};
    picture->positionsOf = nullptr;
    return picture;
}

std::span<const Vec3> CanvasSystem::Picture::Positions() {
    const DrawList& shown = Shown();
    if (positionsOf != &shown || positionsVersion != shown.Version()) {
        positions.resize(shown.Vertices().size());
        std::ranges::transform(shown.Vertices(), positions.begin(), &DrawVertex::position);
        positionsOf = &shown;
        positionsVersion = shown.Version();
    }
    return positions;
}

void CanvasSystem::UpdateLayout() {
    Fit();
    for (const Enabled& enabled : _canvases)
        enabled.canvas->RebuildLayout();
}

// The picture's layout follows the frame's, mostly with nothing changed in between.
void CanvasSystem::Fit() {
    Camera* camera = Camera::Main();
    const auto now = [&] {
        return Fitted{Transform::ChangeCount(), Canvas::FitChanges(), Screen::Size(), camera, _canvases.size()};
    };
    const Fitted before = now();
    if (_fitted == before)
        return;
    const Quat rotation = camera ? camera->GetTransform().Rotation() : Quat();
    for (const Enabled& enabled : _canvases)
        enabled.canvas->Fit(camera, rotation);
    const Fitted after = now();
    _fitted = after == before ? std::optional(after) : std::nullopt;
}

void CanvasSystem::Sort() {
    const Camera* camera = Camera::Main();
    const Mat4 worldToView = camera ? camera->ViewMatrix() : Mat4(1);
    // Those of one rank keep the order in which they were enabled. A layer is large, so the ranks are sorted first,
    // and each layer is made once in its place.
    _ranks.clear();
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        Enabled& enabled = _canvases[i];
        const Canvas* canvas = enabled.canvas;
        const Canvas& root = canvas->Root();
        const bool onScreen = IsOnScreen(root);
        if ((canvas != &root && !canvas->OverridesSorting()) || (!onScreen && !camera))
            continue;
        const float distance = onScreen ? 0 : (worldToView * Vec4(root.GetRectTransform().Position(), 1)).z;
        if (distance < 0)
            continue;
        if (!enabled.picture)
            enabled.picture = MakePicture();
        _ranks.emplace_back(
            Layer::Rank{onScreen, RankOfSortingLayer(canvas->SortingLayer()), canvas->SortingOrder(), -distance}, i);
    }
    std::ranges::sort(_ranks);
    _layers.clear();
    for (const auto& [rank, i] : _ranks) {
        const Enabled& enabled = _canvases[i];
        Canvas* root = &enabled.canvas->Root();
        Layer& layer =
            _layers.emplace_back(enabled.canvas, root, enabled.canvas->PictureStamp(), enabled.picture.get());
        if (IsOnScreen(*root))
            continue;
        layer.rootToWorld = root->GetRectTransform().WorldMatrix();
        layer.sceneLayer = root->Owner().Layer();
    }
}

std::vector<SceneObject*> CanvasSystem::HitTest(Vec2 screenPoint) {
    UpdateLayout();
    Sort();
    std::vector<SceneObject*> hits;
    for (const Layer& layer : _layers) {
        const RectTransform& root = layer.root->GetRectTransform();
        const Vec2 listPoint = IsOnScreen(*layer.root) ? screenPoint : root.ScreenToLocal(screenPoint);
        const Vec3 worldPoint = IsOnScreen(*layer.root) ? Vec3(listPoint, 0) : root.TransformPoint({listPoint, 0});

        const Mat4 worldToList = WorldToList(*layer.root, layer.rootToWorld);
        WalkCanvas(*layer.canvas, worldToList, [&](const RectTransform& rect, const PaintState& state) {
            if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(listPoint)))
                return false;
            const auto isHit = [&](const UIComponent* component) {
                return component->IsHit(rect.InverseTransformPoint(worldPoint));
            };
            if (std::ranges::any_of(rect.UIComponents(), isHit))
                hits.push_back(&rect.Owner());
            return true;
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

void CanvasSystem::Draw(DrawQueue& queue) {
    UpdateLayout();
    Sort();
    FillLists(false);
    if (Runtime::Get<SpriteAtlas>().ClearIfFull())
        FillLists(true);

    queue.AddToScreen(*_screen);
    // A world canvas is only sorted with the main camera to see it through, but it is drawn by every camera that
    // shows its layer, so it is left out only where none of them sees it.
    const auto isWorld = [this](std::size_t i) { return i < _layers.size() && !IsOnScreen(*_layers[i].root); };
    if (isWorld(0)) {
        _sights.clear();
        for (const Camera* camera : RenderWorld::Current().cameras)
            _sights.emplace_back(camera, camera->GetFrustum());
        for (std::size_t i = 0; isWorld(i); ++i) {
            Layer& layer = _layers[i];
            const Bounds bounds = Transformed(layer.picture->bounds, layer.rootToWorld);
            layer.seen = !layer.picture->Shown().Batches().empty() &&
                         std::ranges::any_of(_sights, [&](const std::pair<const Camera*, Frustum>& sight) {
                             return sight.first->Sees(layer.sceneLayer) && sight.second.Intersects(bounds);
                         });
        }
    }

    // Neighbours in the order on one layer share a list, and so a draw call, unless one of them clips.
    const auto clips = [](const DrawList& list) {
        return std::ranges::any_of(list.Batches(), [](const DrawBatch& batch) { return batch.clip.has_value(); });
    };
    std::size_t shared = 0;
    for (std::size_t i = 0; isWorld(i);) {
        const Layer& layer = _layers[i];
        if (!layer.seen) {
            ++i;
            continue;
        }
        if (clips(layer.picture->Shown())) {
            queue.AddToWorld(layer.picture->Shown(), layer.rootToWorld, layer.sceneLayer);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        for (; isWorld(end); ++end) {
            const Layer& next = _layers[end];
            if (next.seen && (next.sceneLayer != layer.sceneLayer || clips(next.picture->Shown())))
                break;
        }
        if (shared == _sharedLists.size())
            _sharedLists.emplace_back();
        SharedList& run = _sharedLists[shared++];
        Merge(run, i, end);
        queue.AddToWorld(run.list, Mat4(1), layer.sceneLayer);
        i = end;
    }
}

void CanvasSystem::Merge(SharedList& shared, std::size_t first, std::size_t end) {
    auto seen = std::span(_layers).subspan(first, end - first) | std::views::filter(&Layer::seen);
    const auto part = [](const Layer& layer) {
        const DrawList& shown = layer.picture->Shown();
        return Part{&shown, *layer.picture->stamp, shown.Version(), layer.rootToWorld};
    };
    // As many pictures as before, each with the triangles that the one in its place had, as the health bars over a
    // crowd have also when two of them change places from back to front: those that moved or changed write their
    // vertices over the old ones.
    const auto inPlace = [&] {
        std::size_t index = 0;
        for (const Layer& layer : seen) {
            if (index == shared.parts.size() ||
                (!part(layer).SameContent(shared.parts[index]) && !shared.SameTriangles(index, layer.picture->Shown())))
                return false;
            ++index;
        }
        return index == shared.parts.size();
    };
    if (inPlace()) {
        std::size_t index = 0;
        for (const Layer& layer : seen) {
            Part& taken = shared.parts[index];
            if (const Part now = part(layer); !(now == taken)) {
                if (now.SameContent(taken))
                    shared.list.ReplacePositions(shared.placed[index].firstVertex, layer.picture->Positions(),
                                                 layer.rootToWorld);
                else
                    shared.list.ReplaceVertices(shared.placed[index].firstVertex, *now.list, layer.rootToWorld);
                taken = now;
            }
            ++index;
        }
        return;
    }

    shared.list.Clear();
    shared.parts.clear();
    shared.placed.clear();
    for (const Layer& layer : seen) {
        const DrawList& shown = layer.picture->Shown();
        const std::span<const DrawBatch> batches = shown.Batches();
        const bool oneBatch = batches.size() == 1 && !batches.front().clip;
        shared.placed.push_back({static_cast<std::uint32_t>(shared.list.Vertices().size()),
                                 static_cast<std::uint32_t>(shown.Vertices().size()),
                                 static_cast<std::uint32_t>(shared.list.Indices().size()),
                                 static_cast<std::uint32_t>(shown.Indices().size()), oneBatch,
                                 oneBatch ? batches.front().image.Get() : nullptr,
                                 oneBatch ? batches.front().glyphs.Get() : nullptr});
        shared.list.AddList(shown, layer.rootToWorld);
        shared.parts.push_back(part(layer));
    }
}

// Then a full merge would batch them as it did before, and index them the same.
bool CanvasSystem::SharedList::SameTriangles(std::size_t part, const DrawList& now) const {
    const Placed& at = placed[part];
    const std::span<const DrawBatch> batches = now.Batches();
    if (!at.oneBatch || batches.size() != 1 || batches.front().clip || batches.front().image.Get() != at.image ||
        batches.front().glyphs.Get() != at.glyphs || now.Vertices().size() != at.vertexCount ||
        now.Indices().size() != at.indexCount)
        return false;
    return std::ranges::equal(now.Indices(), list.Indices().subspan(at.firstIndex, at.indexCount), {},
                              [&](std::uint32_t index) { return index + at.firstVertex; });
}

// In the order of the layers, world canvases first, as that is the order in which new sprites take their place in
// the atlas.
void CanvasSystem::FillLists(bool all) {
    // The sprites of every picture, in sight or not, are then out of date.
    all = all || std::exchange(_paintedScreenSize, Screen::Size()) != Screen::Size();
    if (all)
        for (const Enabled& enabled : _canvases)
            if (enabled.picture)
                enabled.picture->stamp.reset();

    for (const Layer& layer : _layers)
        if (Refresh(layer, *layer.canvas, *layer.picture, layer.stamp) && !IsOnScreen(*layer.root))
            layer.picture->bounds =
                Bounds::Around(layer.picture->Shown().Vertices() | std::views::transform(&DrawVertex::position));

    auto screenLayers = _layers | std::views::filter([](const Layer& layer) { return IsOnScreen(*layer.root); });
    const auto part = [](const Layer& layer) {
        const DrawList& shown = layer.picture->Shown();
        return Part{&shown, *layer.picture->stamp, shown.Version()};
    };
    if (std::ranges::equal(screenLayers | std::views::transform(part), _screenParts))
        return;
    // The same pictures, some of which changed and kept their triangles, are written over their old vertices.
    if (_screen == &_screenList.list &&
        static_cast<std::size_t>(std::ranges::distance(screenLayers)) == _screenParts.size()) {
        std::size_t index = 0;
        const bool inPlace = std::ranges::all_of(screenLayers, [&](const Layer& layer) {
            const Part now = part(layer);
            const Part& taken = _screenParts[index];
            const Piece& piece = _screenPieces[index++];
            return now.SameContent(taken) || (now.list == taken.list && _screenList.SameTriangles(piece, *now.list));
        });
        if (inPlace) {
            index = 0;
            for (const Layer& layer : screenLayers) {
                if (const Part now = part(layer); !now.SameContent(_screenParts[index])) {
                    _screenList.Rewrite(_screenPieces[index], *now.list);
                    _screenParts[index] = now;
                }
                ++index;
            }
            return;
        }
    }
    _screenParts.clear();
    std::ranges::copy(screenLayers | std::views::transform(part), std::back_inserter(_screenParts));
    // A canvas alone on the screen is drawn from its own picture.
    if (_screenParts.size() == 1) {
        _screen = _screenParts.front().list;
        return;
    }
    _screen = &_screenList.list;
    _screenList.Clear();
    _screenPieces.clear();
    for (const Layer& layer : screenLayers)
        _screenPieces.push_back(_screenList.Add(layer.picture->Shown()));
}

CanvasSystem::Picture& CanvasSystem::PictureOf(const Canvas& canvas) {
    const auto enabled = std::ranges::find(_canvases, &canvas, &Enabled::canvas);
    if (enabled == _canvases.end())
        throw Error("{} is painted, but its canvas is not enabled", canvas.Owner().Path());
    if (!enabled->picture)
        enabled->picture = MakePicture();
    return *enabled->picture;
}

bool CanvasSystem::Refresh(const Layer& layer, const Canvas& canvas, Picture& picture, std::uint64_t stamp) {
    const bool painted = picture.stamp != stamp;
    if (painted) {
        picture.own.Clear();
        picture.insets.clear();
        Paint(layer, canvas, picture);
        picture.stamp = stamp;
    }
    const auto partOf = [](const Picture& inner) {
        const DrawList& shown = inner.Shown();
        return Part{&shown, *inner.stamp, shown.Version()};
    };
    // Mostly only an inset has changed, and kept its triangles, as a bar that fills or a marker that moves does.
    bool changed = false;
    bool inPlace = !painted;
    for (Picture::Inset& inset : picture.insets) {
        Refresh(layer, *inset.canvas, *inset.picture, inset.canvas->PictureStamp());
        if (inset.taken.SameContent(partOf(*inset.picture)))
            continue;
        changed = true;
        inPlace = inPlace && picture.made.SameTriangles(inset.placed, inset.picture->Shown());
    }
    if (picture.insets.empty() || (!painted && !changed))
        return painted;
    if (inPlace) {
        bool rewritten = false;
        for (Picture::Inset& inset : picture.insets)
            if (const Part now = partOf(*inset.picture); !inset.taken.SameContent(now)) {
                rewritten = picture.made.Rewrite(inset.placed, *now.list) || rewritten;
                inset.taken = now;
            }
        return rewritten;
    }

    picture.made.Clear();
    DrawList::Cut from;
    for (Picture::Inset& inset : picture.insets) {
        picture.made.list.AddList(picture.own, from, inset.at);
        inset.placed = picture.made.Add(inset.picture->Shown());
        inset.taken = partOf(*inset.picture);
        from = inset.at;
    }
    picture.made.list.AddList(picture.own, from, picture.own.End());
    return true;
}

void CanvasSystem::MadeList::Clear() {
    list.Clear();
    batches.clear();
}

CanvasSystem::Piece CanvasSystem::MadeList::Add(const DrawList& other) {
    const Piece piece{
        static_cast<std::uint32_t>(list.Vertices().size()), static_cast<std::uint32_t>(other.Vertices().size()),
        static_cast<std::uint32_t>(list.Indices().size()),  static_cast<std::uint32_t>(other.Indices().size()),
        static_cast<std::uint32_t>(batches.size()),         static_cast<std::uint32_t>(other.Batches().size())};
    for (const DrawBatch& batch : other.Batches())
        batches.push_back({batch.image.Get(), batch.glyphs.Get(), batch.clip, batch.indexCount});
    list.AddList(other);
    return piece;
}

// Then the batches that it joins or opens are those that it joined or opened before, and its indices land where they
// landed, counted from where its vertices lie.
bool CanvasSystem::MadeList::SameTriangles(const Piece& piece, const DrawList& now) const {
    if (now.Vertices().size() != piece.vertexCount || now.Indices().size() != piece.indexCount ||
        now.Batches().size() != piece.batchCount)
        return false;
    std::size_t at = piece.firstIndex;
    const auto batchesThen = std::span(batches).subspan(piece.firstBatch, piece.batchCount);
    for (std::size_t i = 0; i < batchesThen.size(); ++i) {
        const DrawBatch& batch = now.Batches()[i];
        if (!(batchesThen[i] == Piece::Batch{batch.image.Get(), batch.glyphs.Get(), batch.clip, batch.indexCount}))
            return false;
        const auto indices = now.Indices().subspan(batch.firstIndex, batch.indexCount);
        if (!std::ranges::equal(indices, list.Indices().subspan(at, batch.indexCount), {},
                                [&](std::uint32_t index) { return index + piece.firstVertex; }))
            return false;
        at += batch.indexCount;
    }
    return true;
}

// A picture painted again mostly comes out as it was, as the markers do when none is in sight.
bool CanvasSystem::MadeList::Rewrite(const Piece& piece, const DrawList& now) {
    const DrawVertex* old = list.Vertices().data() + piece.firstVertex;
    if (piece.vertexCount == 0 || std::memcmp(old, now.Vertices().data(), piece.vertexCount * sizeof(DrawVertex)) == 0)
        return false;
    list.ReplaceVertices(piece.firstVertex, now);
    return true;
}

void CanvasSystem::Paint(const Layer& layer, const Canvas& canvas, Picture& picture) {
    const bool onScreen = IsOnScreen(*layer.root);
    Painter painter(picture.own, onScreen ? layer.root->ScaleFactor() : Screen::Height() / DesignHeight);
    const Mat4 worldToList = WorldToList(*layer.root, layer.rootToWorld);
    const RectTransform* top = &canvas.GetRectTransform();
    WalkCanvas(canvas, worldToList, [&](const RectTransform& rect, const PaintState& state) {
        // Also while it is faded out, as a change to its own fade does not reach this picture.
        if (Canvas* inner = rect.OwnCanvas(); inner && &rect != top && inner->IsActiveAndEnabled()) {
            picture.insets.push_back({inner, &PictureOf(*inner), picture.own.CutHere()});
            return false;
        }
        if (state.alpha <= 0)
            return false;
        if (!rect.UIComponents().empty() && painter.Begin(rect, state))
            for (UIComponent* component : rect.UIComponents())
                component->Draw(painter);
        return true;
    });
}

} // namespace Velkaro::Engine
