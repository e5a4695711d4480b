/*
 * Evaluates a smooth curve through keys by cubic Hermite interpolation. Both ways in, the
 * constructor and the reading of an asset, sort the keys, because Evaluate finds the span around a
 * time by binary search. A slope that a key leaves out is worked out from its neighbours whenever
 * it is needed.
 */
#include "engine/animation/animation_curve.h"

#include "engine/reflect/type.h"

namespace Velkaro::Engine {

void AnimationCurve::Key::Describe(Type<Key>& type) {
    type.Field<&Key::time>("time");
    type.Field<&Key::value>("value");
    type.Field<&Key::inTangent>("inTangent");
    type.Field<&Key::outTangent>("outTangent");
}

void AnimationCurve::Describe(Type<AnimationCurve>& type) {
    type.Field<&AnimationCurve::_keys>("keys");
    type.AfterRead<&AnimationCurve::Sort>();
}

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    Sort();
}

// Neither key has a tangent, so both automatic slopes equal that of the line, and the cubic
// becomes that line.
AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{.time = startTime, .value = startValue}, {.time = endTime, .value = endValue}});
}

void AnimationCurve::Sort() {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The negation also sends a NaN time to the first value.
    if (!(time > _keys.front().time))
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    // The two returns above ensure that a key lies on each side. As from.time <= time < to.time,
    // the span is above zero even where keys share a time; there, the last of them starts the
    // span.
    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Cubic Hermite between the two keys, with slopes per unit of time.
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Halfway from 0 to 10 over a span of 2, with both slopes 5, this gives 0 + 1.25 + 5 - 1.25 =
    // 5.
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * OutSlope(next - 1) +
           (-2 * t3 + 3 * t2) * to.value + (t3 - t2) * span * InSlope(next);
}

float AnimationCurve::InSlope(std::size_t key) const {
    return _keys[key].inTangent.value_or(AutoSlope(key));
}

float AnimationCurve::OutSlope(std::size_t key) const {
    return _keys[key].outTangent.value_or(AutoSlope(key));
}

// An end key stands in for its own absent neighbour, which leaves the slope to the one beside it.
// For the values 0, 4, 2 at the times 0, 1, 2 the middle slope is (2 - 0) / 2 = 1. A lone key gets
// 0.
float AnimationCurve::AutoSlope(std::size_t key) const {
    const Key& before = _keys[key == 0 ? 0 : key - 1];
    const Key& after = _keys[std::min(key + 1, _keys.size() - 1)];
    const float span = after.time - before.time;
    return span > 0 ? (after.value - before.value) / span : 0;
}

} // namespace Velkaro::Engine
