#include "engine/ui/canvas_system.h"

#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/window/screen.h"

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

Mat4 WorldToList(const Canvas& root) {
    return IsOnScreen(root) ? Mat4(1) : glm::inverse(root.GetTransform().WorldMatrix());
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
    if (InheritDownTo(canvas.GetRectTransform().ParentRect(), state))
        Walk(canvas.GetRectTransform(), state, visit);
}

} // namespace

CanvasSystem::CanvasSystem() {
    Runtime::Current().On(Phase::Layout).Add({this, &CanvasSystem::UpdateLayout});
    DrawListsWanted().Add({this, &CanvasSystem::Draw});
}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    _pictures.erase(&canvas);
}

void CanvasSystem::UpdateLayout() {
    for (Canvas* canvas : _canvases)
        canvas->Fit();
    for (const Canvas* canvas : _canvases)
        canvas->GetRectTransform().RebuildLayout();
}

void CanvasSystem::Sort() {
    _layers.clear();
    const Camera* camera = Camera::Main();
    const Mat4 worldToView = camera ? camera->ViewMatrix() : Mat4(1);
    for (Canvas* canvas : _canvases) {
        Canvas* root = Canvas::RootOf(canvas->Owner());
        const bool onScreen = IsOnScreen(*root);
        if ((canvas != root && !canvas->OverridesSorting()) || (!onScreen && !camera))
            continue;
        const float distance = onScreen ? 0 : (worldToView * Vec4(root->GetTransform().Position(), 1)).z;
        if (distance >= 0)
            _layers.push_back(
                {canvas,
                 root,
                 canvas->GetRectTransform().PictureStamp(),
                 {onScreen, RankOfSortingLayer(canvas->SortingLayer()), canvas->SortingOrder(), -distance},
                 _layers.size()});
    }
    // Those of one rank keep the order in which they were enabled.
    std::ranges::sort(
        _layers, [](const Layer& a, const Layer& b) { return std::tie(a.rank, a.order) < std::tie(b.rank, b.order); });
}

std::vector<SceneObject*> CanvasSystem::HitTest(Vec2 screenPoint) {
    UpdateLayout();
    Sort();
    std::vector<SceneObject*> hits;
    for (const Layer& layer : _layers) {
        const RectTransform& root = layer.root->GetRectTransform();
        const Vec2 listPoint = IsOnScreen(*layer.root) ? screenPoint : root.ScreenToLocal(screenPoint);
        const Vec3 worldPoint = IsOnScreen(*layer.root) ? Vec3(listPoint, 0) : root.TransformPoint({listPoint, 0});

        WalkCanvas(*layer.canvas, WorldToList(*layer.root), [&](const RectTransform& rect, const PaintState& state) {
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

    queue.AddToScreen(_screenList);
    // Neighbours in the order on one layer share a list, and so a draw call, unless one of them clips.
    const auto clips = [](const DrawList& list) {
        return std::ranges::any_of(list.Batches(), [](const DrawBatch& batch) { return batch.clip.has_value(); });
    };
    const auto layerOf = [this](std::size_t i) { return _layers[i].root->Owner().Layer(); };
    const auto isWorld = [this](std::size_t i) { return i < _layers.size() && !IsOnScreen(*_layers[i].root); };
    std::size_t shared = 0;
    for (std::size_t i = 0; isWorld(i);) {
        const DrawList& list = _layers[i].picture->list;
        if (list.Batches().empty()) {
            ++i;
            continue;
        }
        if (clips(list)) {
            queue.AddToWorld(list, _layers[i].root->GetTransform().WorldMatrix(), layerOf(i));
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        for (; isWorld(end); ++end) {
            const DrawList& next = _layers[end].picture->list;
            if (!next.Batches().empty() && (layerOf(end) != layerOf(i) || clips(next)))
                break;
        }
        if (shared == _sharedLists.size())
            _sharedLists.emplace_back();
        SharedList& run = _sharedLists[shared++];
        Merge(run, i, end);
        queue.AddToWorld(run.list, Mat4(1), layerOf(i));
        i = end;
    }
}

void CanvasSystem::Merge(SharedList& shared, std::size_t first, std::size_t end) {
    bool unchanged = true;
    std::size_t count = 0;
    for (std::size_t i = first; i < end && unchanged; ++i) {
        const Picture& picture = *_layers[i].picture;
        if (picture.list.Batches().empty())
            continue;
        const SharedList::Part part{&picture.list, *picture.stamp, picture.list.Version(),
                                    _layers[i].root->GetTransform().WorldMatrix()};
        unchanged = count < shared.parts.size() && shared.parts[count++] == part;
    }
    if (unchanged && count == shared.parts.size())
        return;

    shared.list.Clear();
    shared.parts.clear();
    for (std::size_t i = first; i < end; ++i) {
        const Picture& picture = *_layers[i].picture;
        if (picture.list.Batches().empty())
            continue;
        const Mat4& toWorld = _layers[i].root->GetTransform().WorldMatrix();
        shared.list.AddList(picture.list, toWorld);
        shared.parts.push_back({&picture.list, *picture.stamp, picture.list.Version(), toWorld});
    }
}

// In the order of the layers, world canvases first, as that is the order in which new sprites take their place in
// the atlas.
void CanvasSystem::FillLists(bool all) {
    // The sprites of every picture, in sight or not, are then out of date.
    all = all || std::exchange(_paintedScreenSize, Screen::Size()) != Screen::Size();
    if (all)
        for (auto& [canvas, picture] : _pictures)
            picture->stamp.reset();

    auto screenLayers = _layers | std::views::filter([](const Layer& layer) { return IsOnScreen(*layer.root); });
    for (Layer& layer : _layers) {
        if (IsOnScreen(*layer.root))
            continue;
        std::unique_ptr<Picture>& picture = _pictures[layer.canvas];
        if (!picture)
            picture = std::make_unique<Picture>();
        layer.picture = picture.get();
        if (picture->stamp != layer.stamp) {
            picture->list.Clear();
            Paint(layer, picture->list);
            picture->stamp = layer.stamp;
        }
    }

    const auto painted = [](const Layer& layer) {
        return std::pair<const Canvas*, std::uint64_t>(layer.canvas, layer.stamp);
    };
    if (!all && std::ranges::equal(screenLayers | std::views::transform(painted), _screenPainted))
        return;
    _screenList.Clear();
    _screenPainted.clear();
    for (const Layer& layer : screenLayers) {
        Paint(layer, _screenList);
        _screenPainted.push_back(painted(layer));
    }
}

void CanvasSystem::Paint(const Layer& layer, DrawList& list) {
    const bool onScreen = IsOnScreen(*layer.root);
    Painter painter(list, onScreen ? layer.root->ScaleFactor() : Screen::Height() / DesignHeight);
    WalkCanvas(*layer.canvas, WorldToList(*layer.root), [&](const RectTransform& rect, const PaintState& state) {
        if (state.alpha <= 0)
            return false;
        if (!rect.UIComponents().empty() && painter.Begin(rect, state))
            for (UIComponent* component : rect.UIComponents())
                component->Draw(painter);
        return true;
    });
}

} // namespace Velkaro::Engine
