/*
 * Scrolls a view vertically until a target's top meets the viewport's, by measuring boxes in
 * viewport space and turning the distance into a share of the scrollable length.
 */
#include "presentation/scripts/scroll_rect_utils.h"

#include "engine/core/error.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace Velkaro::Core::ScrollRectUtils {

void ScrollToTarget(ScrollView& scrollRect, const RectTransform& target) {
    const float position = scrollRect.VerticalNormalizedPosition();
    const RectTransform& viewport = scrollRect.Viewport();
    const float distance = viewport.GetRect().Max().y - TransformBoundsTo(&target, viewport).Max().y;
    // A target whose top is 100 below the viewport's, with 400 hidden, lowers a position of 1 to
    // 0.75. The clamp stops at the content's ends.
    scrollRect.SetVerticalNormalizedPosition(Clamp01(position - NormalizeScrollDistance(scrollRect, AxisY, distance)));
}

Bounds TransformBoundsTo(const RectTransform* source, const Transform& target) {
    if (!source)
        return {};
    // Starting from the opposite extremes lets the first corner set both.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : source->WorldCorners()) {
        const Vec3 local = target.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {(min + max) / 2.0f, max - min};
}

float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance) {
    if (axis < 0 || axis > 2)
        throw Error("Invalid Vector3 index!");
    const RectTransform& viewport = scrollRect.Viewport();
    const Vec3 hidden = TransformBoundsTo(&scrollRect.Content(), viewport).size - Vec3(viewport.Size(), 0);
    // Content that just fits hides nothing, and dividing would fail.
    return hidden[axis] == 0 ? 0 : distance / hidden[axis];
}

} // namespace Velkaro::Core::ScrollRectUtils
