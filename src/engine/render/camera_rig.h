#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Velkaro::Engine {

class Camera;

/// Keeps its object at the target's position plus a world offset, in its late update, so that it sees where the
/// target went in this frame. A missing or destroyed target leaves it where it is. Its rotation stays as it is.
class FollowCamera : public Component {
public:
    static void Describe(Type<FollowCamera>& type);

    /// Puts it in place at once, whatever the damping.
    void Snap();

    Ref<Transform> target;
    Vec3 offset{0, 10, -8};
    /// 0 snaps; otherwise roughly the seconds it takes to catch up, on scaled time.
    float damping = 0;

private:
    void OnLateUpdate() override;
};

/// Sits on a base camera's object and lists the overlay cameras drawn over it, in their order: each overlay draws
/// right after the one before it, clearing only depth, whatever their own depths. An overlay in a stack draws only
/// there, and only while it and the base are enabled.
class CameraStack : public Component {
public:
    static void Describe(Type<CameraStack>& type);

    /// The camera on its own object; null without one.
    Camera* Base() const;
    /// Destroyed ones are left out.
    const std::vector<Ref<Camera>>& Overlays() const;
    /// At an index from 0 to the count; any other index, a camera already in the stack or the base camera itself is an
    /// error, and the stack stays as it was.
    void Insert(std::size_t index, Camera& overlay);
    void Add(Camera& overlay) { Insert(Overlays().size(), overlay); }
    /// One that is not in the stack is left alone.
    void Remove(Camera& overlay);
    bool Contains(const Camera& overlay) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    mutable std::vector<Ref<Camera>> _overlays;
};

} // namespace Velkaro::Engine
