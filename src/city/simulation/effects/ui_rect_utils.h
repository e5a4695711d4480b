#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"

/// Where rectangles lie in a viewport, and how to change anchors and pivots without moving anything.
/// Without a camera, an element's world position is taken as its screen point.
namespace Velkaro::Kelm::UIRectUtils {

enum class CheckMode { FullyInside, PivotInside, PartiallyInside };

struct InsideViewportHorizontalInfo {
    bool isOutsideFromLeft = false;
    bool isOutsideFromRight = false;
    float pivotDistanceFromLeftBorder = 0;
    float pivotDistanceFromRightBorder = 0;
};

struct InsideViewportVerticalInfo {
    bool isOutsideFromTop = false;
    bool isOutsideFromBottom = false;
    float pivotDistanceFromTopBorder = 0;
    float pivotDistanceFromBottomBorder = 0;
};

/// The element's pivot in the viewport's units, measured from the viewport's reference point.
Vec2 GetElementPosInViewport(const RectTransform& element, const RectTransform& viewport,
                             const Camera* uiCamera = nullptr, float referencePivotX = 0.5f,
                             float referencePivotY = 0.5f);

float SizeLeftPivotSide(const RectTransform& element);
float SizeRightPivotSide(const RectTransform& element);
float SizeTopPivotSide(const RectTransform& element);
float SizeBottomPivotSide(const RectTransform& element);

bool IsInsideViewportHorizontally(const RectTransform& element, const RectTransform& viewport,
                                  InsideViewportHorizontalInfo& info, CheckMode checkMode,
                                  const Camera* uiCamera = nullptr);
bool IsInsideViewportVertically(const RectTransform& element, const RectTransform& viewport,
                                InsideViewportVerticalInfo& info, CheckMode checkMode,
                                const Camera* uiCamera = nullptr);

/// Keeps the size and the local position.
void SetAnchors(RectTransform& element, float minX, float minY, float maxX, float maxY);
void SetAnchorsToLeftCenter(RectTransform& element);
void SetAnchorsToRightCenter(RectTransform& element);
void SetAnchorsToCenter(RectTransform& element);
void SetAnchorsToTopCenter(RectTransform& element);
void SetAnchorsToBottomCenter(RectTransform& element);
/// Fills the parent.
void SetAnchorsToStretchReseted(RectTransform& element);

void SetPivot(RectTransform& element, float x, float y);
void SetPivotToPoint(RectTransform& element, const RectTransform& point, const Camera* uiCamera = nullptr);

} // namespace Velkaro::Kelm::UIRectUtils
