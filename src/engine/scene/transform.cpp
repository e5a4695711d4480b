#include "engine/scene/transform.h"

#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"

namespace Velkaro::Engine {

void Transform::Describe(Type<Transform>& type) {
    type.Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("position");
    type.Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("rotation");
    type.Property<&Transform::LocalScale, &Transform::SetLocalScale>("scale");
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_position, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == _rotation)
        return;
    _rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_scale, scale) != scale)
        Invalidate();
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return WorldMatrix() * Vec4(local, 1);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    Vec3 local = glm::conjugate(_rotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - _position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

void Transform::Invalidate() {
    OnMoved();
    if (_watch)
        PhysicsWorld::Moved(*this);
    if (!std::exchange(_dirty, true))
        for (const SceneObject* child : Owner().Children())
            child->GetTransform().Follow();
}

// Whatever lies below a dirty transform is dirty too, so the walk stops at the first one.
void Transform::Follow() {
    if (std::exchange(_dirty, true))
        return;
    OnMoved();
    if (_watch)
        PhysicsWorld::Moved(*this);
    for (const SceneObject* child : Owner().Children())
        child->GetTransform().Follow();
}

void Transform::UpdateWorldMatrix() const {
    const Mat4 local = Compose(_position, _rotation, _scale);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _dirty = false;
    ++_version;
}

} // namespace Velkaro::Engine
