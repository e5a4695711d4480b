#pragma once

#include "engine/scene/transform.h"

namespace Velkaro::Core::Tools {

/// A copy that is given a pose and then put under `parent`. Without `worldPositionStays` the pose is relative to it.
inline SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Vec3& position,
                                const Quat& rotation, bool worldPositionStays = true) {
    SceneObject& copy = Engine::Instantiate(original);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.SetParent(parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
    return copy;
}

/// The `T` of a copy at the origin; null when it has none.
template <class T>
T* Instantiate(const SceneObject& original) {
    return Instantiate(original, nullptr, Vec3(0), Quat(1, 0, 0, 0)).GetComponent<T>();
}

} // namespace Velkaro::Core::Tools
