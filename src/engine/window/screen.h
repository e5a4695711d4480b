#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace Velkaro::Engine {

VELKARO_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// The surface that the game is drawn on, in pixels from its lower left corner. It exists without a window too.
namespace Screen {

inline constexpr Vec2Int DefaultSize{540, 960};

Vec2Int Size();
int Width();
int Height();
/// Unless the host sets it, portrait or landscape left, as the size suggests.
ScreenOrientation Orientation();
/// What notches and system bars leave free.
Rect SafeArea();
/// Unless the host sets it, that of a phone as many pixels tall: a gesture then feels the same in any window.
float Dpi();

/// Comes after a change of size or safe area.
Signal<>& Changed();

// For the host and for tests.
/// Makes the whole screen safe again.
void SetSize(Vec2Int pixels);
void SetSafeArea(const Rect& area);
void SetOrientation(ScreenOrientation orientation);
void SetDpi(float dotsPerInch);

} // namespace Screen

} // namespace Velkaro::Engine
