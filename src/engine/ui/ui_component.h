#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/layout_types.h"

namespace Velkaro::Engine {

class Painter;
struct PaintState;

/// A component that takes part in the layout, drawing or hit tests of its rectangle while it is enabled.
/// Whoever overrides `OnEnable` or `OnDisable` calls these too.
class UIComponent : public Component {
public:
    RectTransform& GetRectTransform() const { return _rect ? *_rect : FindRectTransform(); }

    /// Widths are settled before any height is asked for.
    virtual void Measure(LayoutAxis, LayoutSize&) const {}
    /// Has the last word, after every component of the object has measured.
    virtual void OverrideMeasure(LayoutAxis, LayoutSize&) const {}
    virtual bool IgnoresLayout() const { return false; }
    /// Whether its object goes by its measure even in a layout that leaves children their own size.
    virtual bool DecidesSize(LayoutAxis) const { return false; }
    virtual void FitSelf(LayoutAxis) {}
    virtual void ArrangeChildren(LayoutAxis) {}

    /// Changes what this object and those below it inherit.
    virtual void Inherit(PaintState&) const {}
    virtual void Draw(Painter&) {}
    /// Whether a touch at a point of the rectangle's own space stops here.
    virtual bool IsHit(Vec2 /*localPoint*/) const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Also changes the picture.
    void MarkLayoutDirty() const;
    /// What it shows has changed, though not what it measures.
    void MarkPictureChanged() const;

    /// Sets a member that the layout depends on.
    template <class T>
    void SetLayoutMember(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        MarkLayoutDirty();
    }

    /// Sets a member that only the picture depends on.
    template <class T>
    void SetPictureMember(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        MarkPictureChanged();
    }

private:
    /// Throws when the object has a plain transform.
    RectTransform& FindRectTransform() const;

    /// Found once, as an object keeps the transform that it was made with.
    mutable RectTransform* _rect = nullptr;
};

} // namespace Velkaro::Engine
