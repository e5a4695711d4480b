/*
 * Turns the share of time that has passed into the share of the change that is done. `Evaluate`
 * settles the two ends, then picks a curve, which `Out` and `InOut` mirror where needed.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Velkaro::Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is one curve that starts slowly; its other forms are mirror images.
template <class Curve>
float Out(Curve curve, float time) {
    // For `Quad` at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - curve(1 - time);
}

template <class Curve>
float InOut(Curve curve, float time) {
    // Each half is squeezed to half size, and they meet at 0.5: `Quad` gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    return time < 0.5f ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
}

float Sine(float time) {
    return 1 - std::cos(time * Pi / 2);
}

float Quad(float time) {
    return time * time;
}

float Cubic(float time) {
    return time * time * time;
}

auto Back(float overshoot) {
    // Below 0 until `time` reaches overshoot / (overshoot + 1), about 0.63 for the default.
    return [overshoot](float time) { return time * time * ((overshoot + 1) * time - overshoot); };
}

float OutBounce(float time) {
    // Four parabolas of one steepness, each a quarter as high as the one before.
    const float x = time * 2.75f;
    // The pieces meet at 1, where x is 1, 2 and 2.5, and the last ends there at 2.75.
    if (x < 1)
        return Quad(x);
    if (x < 2)
        return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f)
        return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

} // namespace

float Evaluate(Ease ease, float time, float amount) {
    // Makes the ends exact. `Flash` is left out because an even number of flashes ends at 0: with
    // 2, the value is 1 at half time and 0 at the end.
    if (ease != Ease::Flash && (time <= 0 || time >= 1))
        return time <= 0 ? 0 : 1;

    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InCubic: return Cubic(time);
    case Ease::OutCubic: return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InBack: return Back(amount)(time);
    case Ease::OutBack: return Out(Back(amount), time);
    case Ease::InOutBack: return InOut(Back(amount * 1.525f), time);
    // One swing takes 0.3 of the time, and the swings halve with every tenth.
    case Ease::OutElastic: return 1 - std::exp2(-10 * time) * std::cos(time * 2 * Pi / 0.3f);
    case Ease::OutBounce: return OutBounce(time);
    case Ease::Flash: return 1 - std::abs(1 - std::fmod(time * std::round(amount), 2.0f));
    }
    return time;
}

} // namespace Velkaro::Engine
