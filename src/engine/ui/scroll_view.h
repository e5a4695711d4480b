#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/fwd.h"
#include "engine/ui/layout_types.h"

namespace Velkaro::Engine {

/// Moves a content behind a viewport, with inertia and elastic ends. A child may forward its drags by calling the
/// handlers.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    RectTransform& Content() const { return *_content; }
    /// The content's parent.
    RectTransform& Viewport() const;
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    /// Without elasticity the content stops dead at its ends.
    void SetElastic(bool elastic) { _elastic = elastic; }

    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right. Both bring the layout up to date.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(AxisX, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(AxisY, position); }
    /// The position that brings something in the content as near the viewport's middle as it can come.
    Vec2 NormalizedPositionOf(const RectTransform& item) const;

    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { _dragging = false; }
    void OnScroll(PointerEvent& event) override;

    /// With the normalised position, in each frame in which the content has moved.
    SceneEvent<Vec2> onValueChanged;

private:
    /// The anchored positions at which the content shows its start (the normalised 0) and its end.
    struct Range {
        Vec2 atZero;
        Vec2 atOne;

        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, atOne, atZero); }
        Vec2 Normalize(Vec2 position) const;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    Range GetRange() const;
    void SetNormalized(LayoutAxis axis, float position);
    void MoveTo(Vec2 position);
    void Coast(float seconds);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;
    bool _inertia = true;

    bool _dragging = false;
    Vec2 _dragStartPointer{0};
    Vec2 _dragStartPosition{0};
    Vec2 _lastPosition{0};
    Vec2 _velocity{0};
};

} // namespace Velkaro::Engine
