#include "engine/scene/transform.h"

#include "engine/core/error.h"
#include "engine/core/lanes.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"
#include "engine/render/render_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/pose.h"
#include "engine/scene/scene_manager.h"

namespace Velkaro::Engine {

void Transform::Describe(Type<Transform>& type) {
    type.Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("position");
    type.Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("rotation");
    type.Property<&Transform::LocalScale, &Transform::SetLocalScale>("scale");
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

// Whatever must hear below a dirty transform is dirty too, so the walk stops at the first one.
void Transform::Follow() {
    if (_dirty)
        return;
    _dirty = true;
    if (_hearsFromAbove)
        OnMoved(false);
    if (_watch)
        TellPhysics();
    if (_shown == Shown)
        TellRenderWorld();
    if (_hearers > OwnHearers())
        TellBelow();
}

// Only the children with something to hear below them are walked; the others find the change when they are read.
void Transform::TellBelow() {
    for (const SceneObject* child : Owner().Children())
        if (Transform& below = child->GetTransform(); below._hearers != 0)
            below.Follow();
}

void Transform::TellPhysics() {
    PhysicsWorld::Moved(*this);
}

void Transform::TellRenderWorld() {
    _shown |= Queued;
    RenderWorld::Moved(*this);
}

void Transform::Check() const {
    if (_parent && _parent->Version() != _parentVersion)
        _dirty = true;
    if (_dirty) {
        if (_parent) {
            ComposeInto(_world, _parent->WorldMatrix(), _position, _rotation, _scale);
            _parentVersion = _parent->_version;
        } else {
            ComposeInto(_world, _position, _rotation, _scale);
        }
        _dirty = false;
        ++_version;
    }
    _checked = Changes;
}

// A transform that hears is dirty whenever one above it is, as a change above walks down to it; the parent of one that
// is not is found to be as it was, to the same version, in builds with checks.
bool Transform::CheckHeard() const {
    if (_parent->Version() != _parentVersion)
        throw Error("{} missed a change above it", Owner().Path());
    return true;
}

void Transform::CountHearers(int change) {
    for (Transform* transform = this; transform; transform = transform->_parent)
        transform->_hearers += change;
}

// A new hearer is brought up to date with all above it before it hears, so that the next change above it reaches it
// and each one above that comes to hear is found as it stands.
void Transform::Watch() {
    if (_watch & 1)
        return;
    WorldMatrix();
    _watch |= 1;
    CountHearers(1);
}

void Transform::Unwatch() {
    if (_watch & 1)
        CountHearers(-1);
    _watch = 0;
}

// As a watched one.
void Transform::Show() {
    if (_shown)
        return;
    WorldMatrix();
    _shown = Shown;
    CountHearers(1);
}

void Transform::Unshow() {
    if (_shown)
        CountHearers(-1);
    _shown = 0;
}

// The parent is brought up to date before those above it come to hear of what this one and those below it hear.
void Transform::Linked() {
    const bool hears = _hooked && HearsMovesFromAbove();
    if (_parent && (_hearers != 0 || hears))
        _parent->WorldMatrix();
    if (hears != _hearsFromAbove) {
        _hearsFromAbove = hears;
        _hearers += hears ? 1 : -1;
    }
    for (Transform* above = _parent; above; above = above->_parent)
        above->_hearers += _hearers;
}

void Transform::Unlinked() {
    for (Transform* above = _parent; above; above = above->_parent)
        above->_hearers -= _hearers;
}

SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation, SceneObject* parent) {
    SceneManager& manager = Runtime::Get<SceneManager>();
    SceneObject& copy = manager.CopyAsleep(original, parent);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    manager.WakeCopy(copy);
    return copy;
}

Vec3 PositionOf(const Transform& transform) {
    return transform.Position();
}

Quat RotationOf(const Transform& transform) {
    return transform.Rotation();
}

Vec3 ForwardOf(const Transform& transform) {
    return transform.Forward();
}

Vec3 RightOf(const Transform& transform) {
    return transform.Right();
}

Vec3 LocalPositionOf(const Transform& transform) {
    return transform.LocalPosition();
}

Quat LocalRotationOf(const Transform& transform) {
    return transform.LocalRotation();
}

Vec3 LocalScaleOf(const Transform& transform) {
    return transform.LocalScale();
}

void SetPositionOf(Transform& transform, const Vec3& position) {
    transform.SetPosition(position);
}

void SetRotationOf(Transform& transform, const Quat& rotation) {
    transform.SetRotation(rotation);
}

void SetEulerAnglesOf(Transform& transform, const Vec3& degrees) {
    transform.SetEulerAngles(degrees);
}

void SetLocalPositionOf(Transform& transform, const Vec3& position) {
    transform.SetLocalPosition(position);
}

void SetLocalRotationOf(Transform& transform, const Quat& rotation) {
    transform.SetLocalRotation(rotation);
}

void SetLocalEulerAnglesOf(Transform& transform, const Vec3& degrees) {
    transform.SetLocalEulerAngles(degrees);
}

void SetLocalScaleOf(Transform& transform, const Vec3& scale) {
    transform.SetLocalScale(scale);
}

Vec3 InverseTransformPointOf(const Transform& transform, const Vec3& world) {
    return transform.InverseTransformPoint(world);
}

template <>
const Object& AsObject(const Transform& value) {
    return value;
}

SceneObject& OwnerOf(const Transform& transform) {
    return transform.Owner();
}

template struct Detail::OutOfLineRefCodec<Transform>;

} // namespace Velkaro::Engine
