/*
 * Keeps the size, safe area, orientation and density of the screen in one `State` that belongs to
 * the runtime. The host writes them through the setters and everyone else reads them. Orientation
 * and density are worked out from the size at each call until they are set.
 */
#include "engine/window/screen.h"

#include "engine/runtime/runtime.h"

namespace Velkaro::Engine::Screen {

namespace {

constexpr float PhoneHeightInches = 5.5f;

struct State : Object {
    Vec2Int size = DefaultSize;
    Rect safeArea{0, 0, DefaultSize.x, DefaultSize.y};
    std::optional<ScreenOrientation> orientation;
    std::optional<float> dpi;
    Signal<> changed;
};

State& Current() {
    return Runtime::Get<State>();
}

} // namespace

Vec2Int Size() {
    return Current().size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

ScreenOrientation Orientation() {
    // A square screen counts as portrait.
    return Current().orientation.value_or(Width() > Height() ? ScreenOrientation::LandscapeLeft
                                                             : ScreenOrientation::Portrait);
}

Rect SafeArea() {
    return Current().safeArea;
}

float Dpi() {
    // At the default size this is 960 / 5.5, about 175.
    return Current().dpi.value_or(static_cast<float>(std::max(Width(), Height())) / PhoneHeightInches);
}

Signal<>& Changed() {
    return Current().changed;
}

void SetSize(Vec2Int pixels) {
    State& state = Current();
    // Neither side can be less than 1, so dividing by the size is possible.
    state.size = glm::max(pixels, 1);
    // Sends the signal too, once, when size and safe area already agree.
    SetSafeArea({0, 0, static_cast<float>(state.size.x), static_cast<float>(state.size.y)});
}

void SetSafeArea(const Rect& area) {
    Current().safeArea = area;
    Current().changed.Emit();
}

void SetOrientation(ScreenOrientation orientation) {
    // Unlike size and safe area, this and the density change without a signal.
    Current().orientation = orientation;
}

void SetDpi(float dotsPerInch) {
    Current().dpi = dotsPerInch;
}

} // namespace Velkaro::Engine::Screen
