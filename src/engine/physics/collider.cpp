#include "engine/physics/collider.h"

#include "engine/physics/collision_body.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Property<&Collider::Center, &Collider::SetCenter>("center");
    type.Field<&Collider::_isTrigger>("isTrigger");
}

Collider::Collider() : _body(std::make_unique<CollisionBody>()) {}
Collider::~Collider() = default;

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    Reshape();
}

Bounds Collider::WorldBounds() const {
    // The world takes in every move first, as a query does: the reading below takes in a move of this collider's, which
    // would then never reach the broadphase, and the next queries would look for the collider where it stood before.
    if (_body->serial != 0)
        Runtime::Get<PhysicsWorld>().SyncTransforms();
    return CollisionBody::Of(*this).bounds;
}

void Collider::SetTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger)
        return;
    // A trigger and a solid live apart in the world, so it moves over; whatever it touched is forgotten.
    const bool inWorld = _body->serial != 0;
    if (inWorld)
        Runtime::Get<PhysicsWorld>().Remove(*this);
    _isTrigger = isTrigger;
    if (inWorld)
        Runtime::Get<PhysicsWorld>().Add(*this);
}

void Collider::Reshape() {
    _body->stale = true;
    if (_body->serial != 0)
        Runtime::Get<PhysicsWorld>().Reshaped(*this);
}

void Collider::OnEnable() {
    Runtime::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Runtime::Get<PhysicsWorld>().Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    Reshape();
}

Collider::Shape BoxCollider::ScaledShape(const Vec3& scale) const {
    return {Shape::Kind::Box, _size * scale / 2.0f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Property<&SphereCollider::Radius, &SphereCollider::SetRadius>("radius");
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

Collider::Shape SphereCollider::ScaledShape(const Vec3& scale) const {
    return {Shape::Kind::Sphere, Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field<&CapsuleCollider::_radius>("radius");
    type.Field<&CapsuleCollider::_height>("height");
}

Collider::Shape CapsuleCollider::ScaledShape(const Vec3& scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    return {Shape::Kind::Capsule, {radius, _height * scale.y / 2, radius}};
}

void CylinderCollider::Describe(Type<CylinderCollider>& type) {
    type.Base<Collider>();
    type.Field<&CylinderCollider::_radius>("radius");
    type.Field<&CylinderCollider::_height>("height");
}

Collider::Shape CylinderCollider::ScaledShape(const Vec3& scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    return {Shape::Kind::Cylinder, {radius, _height * scale.y / 2, radius}};
}

} // namespace Velkaro::Engine
