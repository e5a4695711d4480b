#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/layout_types.h"

#include <array>

namespace Velkaro::Engine {

class Canvas;
class UIComponent;

/// A rectangle that hangs from its parent's. A change reaches the rectangles below at once; layouts follow before the
/// frame is drawn, or at `RebuildLayout`.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    RectTransform() : Transform(Hooked{}) {}

    /// Null when the object has a plain transform.
    static RectTransform* Find(const SceneObject& object);
    /// These throw when it has.
    static RectTransform& Of(const SceneObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.Owner()); }

    RectTransform* ParentRect() const;

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(AnchorPreset preset);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);

    /// From each anchor to its corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _size; }
    /// Whatever the anchors are.
    void SetSize(LayoutAxis axis, float length);
    /// Anchors one axis to the parent's left or top edge, at that distance from it.
    void Place(LayoutAxis axis, float start, float length);

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    /// Lower left, upper left, upper right, lower right. On a screen canvas these are pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around it in pixels, also on a world canvas.
    Rect ScreenRect() const;
    /// The point of its own space that lies under a screen point.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    LayoutSize Measure(LayoutAxis axis) const;
    /// Also changes the picture.
    void MarkLayoutDirty();
    /// Something that this element or one below it shows has changed, so its canvas must be painted again.
    void MarkPictureChanged();
    /// Differs after each change to the picture of the canvas that is painted from here: to this rectangle, to those
    /// above it, or to those below it that no other canvas takes in.
    std::uint64_t PictureStamp() const;
    /// Brings the layouts of its whole tree up to date.
    void RebuildLayout();

    /// The enabled interface components of this object.
    const std::vector<UIComponent*>& UIComponents() const { return _uiComponents; }
    /// The canvas on this very object, enabled or not; null when it has none.
    Canvas* OwnCanvas() const { return _canvas.Get(); }

private:
    friend class Canvas;
    friend class UIComponent;

    void OnCreate() override { Resolve(); }
    /// Keeps the anchored position in step.
    void OnSetLocalPosition(const Vec3& position) override;
    void OnMoved(bool itself) override;
    /// Below the topmost rectangle, a move from above leaves the picture as it is.
    bool HearsMovesFromAbove() const override { return !ParentRect(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override { MarkLayoutDirty(); }
    /// Whether it has a canvas that is painted into a list of its own, which changes below it do not reach past.
    bool PaintsApart() const;

    void SetActive(bool active) { Owner().SetActive(active); }
    void SetWidth(float width) { SetSizeDelta({width, _sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_sizeDelta.x, height}); }
    Insets Margin() const;
    void SetMargin(const Insets& margin) { _margin = margin; }
    void ApplyMargin();
    void Change(Vec2& member, Vec2 value);
    Rect AnchorRect() const;
    void Resolve();
    /// At the top of a tree: widths first, then heights.
    void LayOutTree();
    void Arrange(LayoutAxis axis);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    /// What a scene file says of the stretched axes.
    Insets _margin;
    /// Set by a root canvas, which covers the screen whatever its anchors say.
    std::optional<Vec2> _screenSize;

    Vec2 _size{100};
    Vec2 _resolvedPivot{0.5f};
    std::vector<UIComponent*> _uiComponents;
    Ref<Canvas> _canvas;
    mutable std::array<std::optional<LayoutSize>, 2> _measured;
    bool _layoutDirty = true;
    /// Kept by the topmost rectangle and by those whose canvas is painted apart.
    std::uint64_t _pictureStamp = 0;
    /// Whether a scale of 0 hid the tree at its last change.
    bool _shrunkAway = false;
};

} // namespace Velkaro::Engine
