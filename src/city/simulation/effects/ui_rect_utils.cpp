/*
 * Measures elements against a viewport and rewrites anchors and pivots. The border checks of both
 * axes share Fit, which works from the viewport's centre; SetPivotToPoint uses the same
 * measurement with the element itself as the viewport. The setters read the size and position
 * before they change anything, because the new anchors or pivot alter what those values mean.
 */
#include "city/simulation/effects/ui_rect_utils.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Kelm::UIRectUtils {

namespace {

/// An element against the two borders of one axis: left and right, or bottom and top.
struct AxisFit {
    bool belowLow;
    bool aboveHigh;
    float fromLow;
    float fromHigh;
};

// In a viewport 200 wide the borders are at -100 and 100. An element 40 wide with its pivot in its
// middle at 90 spans 70 to 110: it fails FullyInside, but passes PivotInside. The distances are
// those of the pivot in every mode, here 190 and 10, and turn negative beyond a border.
AxisFit Fit(LayoutAxis axis, const RectTransform& element, const RectTransform& viewport, CheckMode mode,
            const Camera* uiCamera) {
    const float pivot = GetElementPosInViewport(element, viewport, uiCamera)[axis];
    const float half = viewport.Size()[axis] / 2;
    float low = pivot + element.GetRect().Min()[axis];
    float high = pivot + element.GetRect().Max()[axis];
    if (mode == CheckMode::PivotInside)
        low = high = pivot;
    else if (mode == CheckMode::PartiallyInside)
        std::swap(low, high);
    // Strict comparisons, so an edge that just touches the border counts as inside.
    return {low<-half, high> half, pivot + half, half - pivot};
}

} // namespace

Vec2 GetElementPosInViewport(const RectTransform& element, const RectTransform& viewport, const Camera* uiCamera,
                             float referencePivotX, float referencePivotY) {
    const Vec3 position = element.Position();
    const Vec2 local = viewport.ScreenToLocal(Vec2(uiCamera ? uiCamera->WorldToScreenPoint(position) : position));
    // The local point is measured from the viewport's pivot, and this moves the origin to the
    // reference point. With a width of 200, a pivot of 0 and a reference of 0.5, a local x of 150
    // becomes 50.
    return local + (viewport.Pivot() - Vec2(referencePivotX, referencePivotY)) * viewport.Size();
}

// This and the next three split the size at the pivot: with a width of 80 and a pivot x of 0.25,
// 20 lies to the left and 60 to the right.
float SizeLeftPivotSide(const RectTransform& element) {
    return element.Size().x * element.Pivot().x;
}

float SizeRightPivotSide(const RectTransform& element) {
    return element.Size().x * (1 - element.Pivot().x);
}

float SizeTopPivotSide(const RectTransform& element) {
    return element.Size().y * (1 - element.Pivot().y);
}

float SizeBottomPivotSide(const RectTransform& element) {
    return element.Size().y * element.Pivot().y;
}

bool IsInsideViewportHorizontally(const RectTransform& element, const RectTransform& viewport,
                                  InsideViewportHorizontalInfo& info, CheckMode checkMode, const Camera* uiCamera) {
    const AxisFit fit = Fit(AxisX, element, viewport, checkMode, uiCamera);
    info = {fit.belowLow, fit.aboveHigh, fit.fromLow, fit.fromHigh};
    return !fit.belowLow && !fit.aboveHigh;
}

bool IsInsideViewportVertically(const RectTransform& element, const RectTransform& viewport,
                                InsideViewportVerticalInfo& info, CheckMode checkMode, const Camera* uiCamera) {
    const AxisFit fit = Fit(AxisY, element, viewport, checkMode, uiCamera);
    // The vertical struct names the top first, so the high side goes before the low one, unlike in
    // the horizontal check.
    info = {fit.aboveHigh, fit.belowLow, fit.fromHigh, fit.fromLow};
    return !fit.belowLow && !fit.aboveHigh;
}

void SetAnchors(RectTransform& element, float minX, float minY, float maxX, float maxY) {
    const Vec2 size = element.Size();
    const Vec2 position(element.LocalPosition());
    element.SetAnchorMin({minX, minY});
    element.SetAnchorMax({maxX, maxY});
    // The size depends on the anchors' span as well as on the size delta, so it has to be set
    // again once the anchors have moved. The position follows, with z at 0.
    element.SetSize(AxisX, size.x);
    element.SetSize(AxisY, size.y);
    element.SetLocalPosition(Vec3(position, 0));
}

void SetAnchorsToLeftCenter(RectTransform& element) {
    SetAnchors(element, 0, 0.5f, 0, 0.5f);
}

void SetAnchorsToRightCenter(RectTransform& element) {
    SetAnchors(element, 1, 0.5f, 1, 0.5f);
}

void SetAnchorsToCenter(RectTransform& element) {
    SetAnchors(element, 0.5f, 0.5f, 0.5f, 0.5f);
}

void SetAnchorsToTopCenter(RectTransform& element) {
    SetAnchors(element, 0.5f, 1, 0.5f, 1);
}

void SetAnchorsToBottomCenter(RectTransform& element) {
    SetAnchors(element, 0.5f, 0, 0.5f, 0);
}

void SetAnchorsToStretchReseted(RectTransform& element) {
    element.SetAnchorMin(Vec2(0));
    element.SetAnchorMax(Vec2(1));
    // The size delta is what the element has beyond its anchors' span; with the anchors at the
    // parent's corners, 0 gives the parent's own size.
    element.SetSizeDelta(Vec2(0));
    element.SetLocalPosition(Vec3(0));
}

void SetPivot(RectTransform& element, float x, float y) {
    // The position is that of the pivot, so it must travel with it for the rectangle to stay put.
    // For a width of 100, going from 0.5 to 0 shifts x by -50.
    const Vec2 shift = (Vec2(x, y) - element.Pivot()) * element.Size();
    const Vec3 position = element.LocalPosition();
    element.SetPivot({x, y});
    element.SetLocalPosition(position + Vec3(shift, 0));
}

void SetPivotToPoint(RectTransform& element, const RectTransform& point, const Camera* uiCamera) {
    // The size is a divisor below, so an element that is flat on either axis keeps its pivot.
    if (element.Size().x == 0 || element.Size().y == 0)
        return;
    // Turns an offset from the centre into a fraction from the lower left corner: 25 to the right
    // in a width of 100 gives 0.75. A point outside the element gives a pivot below 0 or above 1.
    const Vec2 pivot = GetElementPosInViewport(point, element, uiCamera) / element.Size() + 0.5f;
    SetPivot(element, pivot.x, pivot.y);
}

} // namespace Velkaro::Kelm::UIRectUtils
