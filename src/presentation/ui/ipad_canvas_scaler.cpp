/*
 * Picks the screen dimension a canvas scales by, from the screen's pixel size and the camera's
 * aspect. Enabling the component starts a routine that waits for a main camera, makes the choice
 * and sets a flag, after which enabling it again does nothing.
 */
#include "presentation/ui/ipad_canvas_scaler.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/window/screen.h"

namespace Velkaro::Core {

namespace {

constexpr std::array<Vec2Int, 2> KnownPhones{{{1125, 2436}, {1440, 2960}}};
constexpr std::array<Vec2Int, 3> KnownTablets{{{2048, 2732}, {1668, 2388}, {1536, 2048}}};
constexpr float NarrowestTabletAspect = 0.625f;

bool IsTablet(const Camera& camera) {
    // Listed phones are ruled out first, so the aspect test can't take them for tablets.
    if (std::ranges::count(KnownPhones, Screen::Size()) > 0)
        return false;
    // For sizes in neither list the aspect decides: 1200 by 1920 gives 0.625 and is a tablet, 1080
    // by 1920 gives 0.5625 and is not.
    return std::ranges::count(KnownTablets, Screen::Size()) > 0 || camera.Aspect() >= NarrowestTabletAspect;
}

} // namespace

void iPadCanvasScaler::Describe(Type<iPadCanvasScaler>& type) {
    type.Field<&iPadCanvasScaler::_canvasScaler>("canvasScaler");
}

void iPadCanvasScaler::AdjustForMobile() {
    _canvasScaler->SetMatchWidthOrHeight(0);
}

void iPadCanvasScaler::AdjustForTablet() {
    _canvasScaler->SetMatchWidthOrHeight(1);
}

void iPadCanvasScaler::OnEnable() {
    if (!_isSetup)
        StartRoutine(Setup());
}

Routine iPadCanvasScaler::Setup() {
    co_await Until([] { return Camera::Main() != nullptr; });
    if (IsTablet(*Camera::Main()))
        AdjustForTablet();
    else
        AdjustForMobile();
    _isSetup = true;
}

} // namespace Velkaro::Core
