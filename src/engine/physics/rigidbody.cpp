/*
 * Keeps a Bullet body, held in `_state`, in step with the component's properties and passes
 * velocities, forces and moves on to it. The setters for mass, gravity, the kinematic flag, the
 * freezes and continuity store their field first and then have the physics world `Reset` the body.
 * Moves wait in `_state` as optional targets, and the pose getters answer with such a target
 * before they look at Bullet or the transform. Enabling adds the body to the world, disabling
 * removes it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collision_body.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Property<&Rigidbody::Mass, &Rigidbody::SetMass>("mass");
    type.Property<&Rigidbody::Drag, &Rigidbody::SetDrag>("drag");
    type.Property<&Rigidbody::UsesGravity, &Rigidbody::SetUseGravity>("useGravity");
    type.Property<&Rigidbody::IsKinematic, &Rigidbody::SetKinematic>("isKinematic");
    type.Property<&Rigidbody::FreezesRotation, &Rigidbody::SetFreezeRotation>("freezeRotation");
    type.Property<&Rigidbody::FreezesHeight, &Rigidbody::SetFreezeHeight>("freezeHeight");
    type.Property<&Rigidbody::IsContinuous, &Rigidbody::SetContinuous>("continuous");
    type.Property<&Rigidbody::Interpolates, &Rigidbody::SetInterpolate>("interpolate");
    type.Property<&Rigidbody::ExcludeLayers, &Rigidbody::SetExcludeLayers>("excludeLayers");
}

// `_state` is the last member, so the other fields already hold their defaults when `BodyState`
// receives the reference.
Rigidbody::Rigidbody() : _state(std::make_unique<BodyState>(*this)) {}
// Defined here because the header only declares `BodyState`, and the `unique_ptr` needs the
// complete type to delete it.
Rigidbody::~Rigidbody() = default;

// The floor also keeps `AddForce` from dividing by zero: 0 and negative masses are both stored as
// 1e-7.
void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of 0 for a body that never moves.
    _mass = std::max(mass, 1e-7f);
    Runtime::Get<PhysicsWorld>().Reset(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    Runtime::Get<PhysicsWorld>().Reset(*this);
}

void Rigidbody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    Runtime::Get<PhysicsWorld>().Reset(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Runtime::Get<PhysicsWorld>().Reset(*this);
}

void Rigidbody::SetFreezeHeight(bool freeze) {
    _freezeHeight = freeze;
    Runtime::Get<PhysicsWorld>().Reset(*this);
}

void Rigidbody::SetContinuous(bool continuous) {
    _continuous = continuous;
    Runtime::Get<PhysicsWorld>().Reset(*this);
}

void Rigidbody::SetInterpolate(bool interpolate) {
    _interpolate = interpolate;
    // Both ends of the blend start at the body's present pose, so no older pose is shown after the
    // switch.
    _state->shownFrom = _state->shownTo = _state->ObjectPose(_state->rigid.getWorldTransform());
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(_state->rigid.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Bullet's linear factor holds back forces and contacts, not a velocity that is set.
    _state->rigid.setLinearVelocity(ToBullet(Held(velocity)));
    // Bullet does not simulate a sleeping body, and setting a velocity does not wake it. `true`
    // forces this for kinematic bodies too.
    _state->rigid.activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(_state->rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    _state->rigid.setAngularVelocity(ToBullet(velocity));
    _state->rigid.activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (_isKinematic)
        return;
    btRigidBody& rigid = _state->rigid;
    // With mass 2 and a vector of length 10, `Force` accelerates by 5 and `Acceleration` by 10,
    // while `Impulse` adds 5 to the velocity at once and `VelocityChange` adds 10. The last two
    // set the velocity and so need `Held` to respect a frozen height.
    switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(ToBullet(force)); break;
    case ForceMode::Acceleration: rigid.applyCentralForce(ToBullet(force * _mass)); break;
    case ForceMode::Impulse: rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(Held(force / _mass))); break;
    case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(Held(force))); break;
    }
    rigid.activate(true);
}

Vec3 Rigidbody::Held(Vec3 change) const {
    if (_freezeHeight)
        change.y = 0;
    return change;
}

void Rigidbody::MovePosition(Vec3 position) {
    _state->movePosition = position;
    _state->rigid.activate(true);
}

void Rigidbody::MoveRotation(Quat rotation) {
    // A rotation needs a unit quaternion, so the target is normalised before it is stored.
    _state->moveRotation = glm::normalize(rotation);
    _state->rigid.activate(true);
}

Vec3 Rigidbody::Position() const {
    if (_state->movePosition)
        return *_state->movePosition;
    // While the transform stands at a blended pose, only Bullet has the physical one; otherwise
    // the transform is the authority.
    return ShowsBetweenSteps() ? FromBullet(_state->ObjectPose(_state->rigid.getWorldTransform()).getOrigin())
                               : GetTransform().Position();
}

Quat Rigidbody::Rotation() const {
    if (_state->moveRotation)
        return *_state->moveRotation;
    return ShowsBetweenSteps() ? FromBullet(_state->rigid.getWorldTransform().getRotation())
                               : GetTransform().Rotation();
}

bool Rigidbody::ShowsBetweenSteps() const {
    // A version other than `writtenVersion` means the transform was changed since that version was
    // recorded, so its own pose counts again.
    return _interpolate && _state->inWorld && GetTransform().Version() == _state->writtenVersion;
}

void Rigidbody::OnEnable() {
    Runtime::Get<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    Runtime::Get<PhysicsWorld>().Remove(*this);
    // Waiting moves are dropped, or the body would jump to an old target once it is enabled again.
    _state->movePosition.reset();
    _state->moveRotation.reset();
}

} // namespace Velkaro::Engine
