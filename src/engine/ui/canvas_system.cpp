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
    for (Canvas* canvas : _canvases) {
        Canvas* root = Canvas::RootOf(canvas->Owner());
        const bool onScreen = IsOnScreen(*root);
        if ((canvas != root && !canvas->OverridesSorting()) || (!onScreen && !camera))
            continue;
        const float distance = onScreen ? 0 : camera->WorldToViewportPoint(root->GetTransform().Position()).z;
        const Layer layer{
            canvas, root, {onScreen, RankOfSortingLayer(canvas->SortingLayer()), canvas->SortingOrder(), -distance}};
        if (distance >= 0)
            _layers.insert(std::ranges::upper_bound(_layers, layer.rank, {}, &Layer::rank), layer);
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
    FillLists();
    if (Runtime::Get<SpriteAtlas>().ClearIfFull())
        FillLists();

    queue.AddToScreen(_screenList);
    // Neighbours in the order on one layer share a list, and so a draw call, unless one of them clips.
    std::size_t shared = 0;
    DrawList* open = nullptr;
    std::string_view openLayer;
    const auto close = [&] {
        if (open)
            queue.AddToWorld(*std::exchange(open, nullptr), Mat4(1), openLayer);
    };
    for (std::size_t i = 0; i < _layers.size() && !IsOnScreen(*_layers[i].root); ++i) {
        const DrawList& list = _worldLists[i];
        const Mat4& toWorld = _layers[i].root->GetTransform().WorldMatrix();
        const std::string_view layer = _layers[i].root->Owner().Layer();
        if (list.Batches().empty())
            continue;
        if (open && layer != openLayer)
            close();
        if (std::ranges::any_of(list.Batches(), [](const DrawBatch& batch) { return batch.clip.has_value(); })) {
            close();
            queue.AddToWorld(list, toWorld, layer);
            continue;
        }
        if (!open) {
            if (shared == _sharedWorldLists.size())
                _sharedWorldLists.emplace_back();
            open = &_sharedWorldLists[shared++];
            open->Clear();
            openLayer = layer;
        }
        open->AddList(list, toWorld);
    }
    close();
}

void CanvasSystem::FillLists() {
    _screenList.Clear();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const Layer& layer = _layers[i];
        const bool onScreen = IsOnScreen(*layer.root);
        if (!onScreen) {
            if (i == _worldLists.size())
                _worldLists.emplace_back();
            _worldLists[i].Clear();
        }

        Painter painter(onScreen ? _screenList : _worldLists[i],
                        onScreen ? layer.root->ScaleFactor() : Screen::Height() / DesignHeight);
        WalkCanvas(*layer.canvas, WorldToList(*layer.root), [&](const RectTransform& rect, const PaintState& state) {
            if (state.alpha <= 0)
                return false;
            if (!rect.UIComponents().empty() && painter.Begin(rect, state))
                for (UIComponent* component : rect.UIComponents())
                    component->Draw(painter);
            return true;
        });
    }
}

} // namespace Velkaro::Engine
