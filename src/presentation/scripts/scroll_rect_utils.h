#pragma once

#include "engine/core/math.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core::ScrollRectUtils {

/// Lines the target's top up with the viewport's, as far as the content reaches.
void ScrollToTarget(ScrollView& scrollRect, const RectTransform& target);
/// The box around `source` in the space of `target`; empty without a source.
Bounds TransformBoundsTo(const RectTransform* source, const Transform& target);
/// As a share of how far the content can move along axis 0, 1 or 2; 0 when it cannot. Any other axis throws.
float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance);

} // namespace Velkaro::Core::ScrollRectUtils
