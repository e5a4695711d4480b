#pragma once

#include "engine/core/math.h"

namespace Velkaro::Engine {

// Where an object is, for code that does no more with a transform than read or set it: these need only the name
// `Transform`, so an edit of that class leaves such code alone. Each does what the member of the same name does.

Vec3 PositionOf(const Transform& transform);
Quat RotationOf(const Transform& transform);
Vec3 ForwardOf(const Transform& transform);
Vec3 RightOf(const Transform& transform);
Vec3 LocalPositionOf(const Transform& transform);
Quat LocalRotationOf(const Transform& transform);
Vec3 LocalScaleOf(const Transform& transform);
void SetPositionOf(Transform& transform, const Vec3& position);
void SetRotationOf(Transform& transform, const Quat& rotation);
void SetEulerAnglesOf(Transform& transform, const Vec3& degrees);
void SetLocalPositionOf(Transform& transform, const Vec3& position);
void SetLocalRotationOf(Transform& transform, const Quat& rotation);
void SetLocalEulerAnglesOf(Transform& transform, const Vec3& degrees);
void SetLocalScaleOf(Transform& transform, const Vec3& scale);
Vec3 InverseTransformPointOf(const Transform& transform, const Vec3& world);
/// The object that the transform places.
SceneObject& OwnerOf(const Transform& transform);

} // namespace Velkaro::Engine
