#include "engine/physics/collider.h"

#include "engine/physics/collision_body.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {
namespace {

/// Bullet rounds every edge off by its margin, and cannot handle a shape that is flatter than that.
constexpr float Margin = 0.001f;

} // namespace

CollisionBody& CollisionBody::Of(const Collider& collider) {
    CollisionBody& body = *collider._body;
    const Transform& transform = collider.GetTransform();
    if (std::exchange(body.version, transform.Version()) == transform.Version())
        return body;

    Collider::Shape measures = collider.ScaledShape(glm::abs(transform.WorldScale()));
    measures.halfSize = glm::max(glm::abs(measures.halfSize), Vec3(2 * Margin));
    if (std::exchange(body.measures, measures) != measures)
        body.MakeShape();

    const Quat rotation = transform.Rotation();
    body.object.setWorldTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                              ToBullet(transform.TransformPoint(collider._center))));
    btVector3 min, max;
    body.shape->getAabb(body.object.getWorldTransform(), min, max);
    body.bounds = {FromBullet(min + max) / 2.0f, FromBullet(max - min)};
    return body;
}

void CollisionBody::MakeShape() {
    using enum Collider::Shape::Kind;
    const Vec3& half = measures.halfSize;
    switch (measures.kind) {
    case Box: shape = std::make_unique<btBoxShape>(ToBullet(half)); break;
    case Sphere: shape = std::make_unique<btSphereShape>(half.x); break;
    case Capsule: shape = std::make_unique<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.0f)); break;
    case Cylinder: shape = std::make_unique<btCylinderShape>(ToBullet(half)); break;
    }
    if (measures.kind == Box || measures.kind == Cylinder)
        shape->setMargin(Margin);
    object.setCollisionShape(shape.get());
}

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
    return CollisionBody::Of(*this).bounds;
}

void Collider::Reshape() {
    _body->version.reset();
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
