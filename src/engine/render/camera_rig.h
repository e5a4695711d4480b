#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Velkaro::Engine {

class Camera;

/// Keeps its object at the target's position plus a world offset, after the late updates of the frame. A missing or
/// destroyed target leaves it where it is.
class FollowCamera : public Component {
public:
    static void Describe(Type<FollowCamera>& type);

    Ref<Transform> target;
    Vec3 offset{0, 10, -8};
    /// 0 snaps; otherwise roughly the seconds it takes to catch up.
    float damping = 0;

private:
    void OnLateUpdate() override;
};

/// A base camera and the overlay cameras drawn over it in their order: each overlay draws after the one before it,
/// clearing only depth, whatever their own depths.
class CameraStack : public Component {
public:
    static void Describe(Type<CameraStack>& type);

    const std::vector<Ref<Camera>>& Overlays() const { return _overlays; }
    /// At an index from 0 to the count; any other index, a camera already in the stack or the base camera itself is an
    /// error.
    void Insert(std::size_t index, Camera& overlay);
    void Add(Camera& overlay) { Insert(_overlays.size(), overlay); }
    /// One that is not in the stack is left alone.
    void Remove(Camera& overlay);
    bool Contains(const Camera& overlay) const;

private:
    std::vector<Ref<Camera>> _overlays;
};

} // namespace Velkaro::Engine
