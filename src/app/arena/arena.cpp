/*
 * Moves the pieces of a small physics scene, each behaviour on its own, with its references and
 * tuning filled in from content through `Describe`. They meet through the scene: deactivating an
 * object takes it off a pad, stops a turret from following it and opens a wall. References may be
 * unset or their objects gone, so they are tested before use.
 */
#include "app/arena/arena.h"

#include "engine/input/input_actions.h"
#include "engine/navigation/path_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Velkaro::App {

void ArenaRunner::Describe(Type<ArenaRunner>& type) {
    type.Field<&ArenaRunner::_model>("model");
    type.Field<&ArenaRunner::_speed>("speed");
    type.Field<&ArenaRunner::_pushImpulse>("pushImpulse");
    type.Field<&ArenaRunner::_crateLayer>("crateLayer");
}

void ArenaRunner::OnCreate() {
    _body = GetComponent<Rigidbody>();
}

void ArenaRunner::OnFixedUpdate() {
    if (!_body)
        return;
    const Vec2 move = Runtime::Get<InputActions>().ReadValue("Move");
    const Vec3 velocity = Vec3(move.x, 0, move.y) * _speed;
    // Only the horizontal part is replaced; keeping the vertical speed lets a fall go on. At speed
    // 4 a move of (1, 0) gives x = 4, z = 0.
    _body->SetVelocity({velocity.x, _body->Velocity().y, velocity.z});
    // Without input there is no direction to look in, so the model keeps its last facing.
    if (_model && move != Vec2(0))
        Tweens::LookAt(*_model, _model->Position() + velocity, 0.15f, true);
}

void ArenaRunner::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || collision.collider->Owner().Layer() != _crateLayer)
        return;
    if (Rigidbody* crate = collision.collider->GetComponent<Rigidbody>()) {
        // Flattened and normalized, so the push neither lifts the crate nor depends on the
        // distance. An offset of (3, 1, 4) becomes (0.6, 0, 0.8), and at 3 the impulse is (1.8, 0,
        // 2.4).
        Vec3 away = crate->Position() - GetTransform().Position();
        away.y = 0;
        crate->AddForce(Normalized(away) * _pushImpulse, ForceMode::Impulse);
    }
}

void ArenaPad::Describe(Type<ArenaPad>& type) {
    type.Field<&ArenaPad::_glow>("glow");
    type.Field<&ArenaPad::_tag>("tag");
    type.Field<&ArenaPad::_litTint>("litTint");
    type.Field<&ArenaPad::_darkTint>("darkTint");
}

void ArenaPad::OnCreate() {
    Show();
}

void ArenaPad::OnUpdate() {
    // Repaints only when someone was dropped from the list.
    if (std::erase_if(_standing, [](const Ref<SceneObject>& other) { return !other || !other->IsActiveInHierarchy(); }))
        Show();
}

void ArenaPad::OnTriggerEnter(Collider& other) {
    // An object already listed is not added again, as when a second collider of it enters.
    if (other.Owner().Tag() != _tag || std::ranges::count(_standing, Ref<SceneObject>(&other.Owner())))
        return;
    _standing.emplace_back(&other.Owner());
    Show();
}

void ArenaPad::OnTriggerExit(Collider& other) {
    // Erasing an object that was never listed does nothing, so the tag needs no test here.
    std::erase(_standing, Ref<SceneObject>(&other.Owner()));
    Show();
}

void ArenaPad::Show() {
    if (_glow)
        _glow->SetTint(IsLit() ? _litTint : _darkTint);
}

void ArenaWall::Describe(Type<ArenaWall>& type) {
    type.Field<&ArenaWall::_piece>("piece");
    type.Field<&ArenaWall::_grid>("grid");
    type.Operation<&ArenaWall::KnockDown>("KnockDown");
}

void ArenaWall::KnockDown() {
    // A second call finds the piece inactive and does nothing.
    if (!_piece || !_piece->IsActiveInHierarchy())
        return;
    const Collider* collider = _piece->GetComponent<Collider>();
    // The bounds are read while the piece is still in the world, and the scan follows its removal
    // so that the grid no longer finds it there.
    const Bounds where = collider ? collider->WorldBounds() : Bounds{};
    _piece->SetActive(false);
    if (_grid && collider)
        _grid->Scan(where);
}

void ArenaTurret::Describe(Type<ArenaTurret>& type) {
    type.Field<&ArenaTurret::_head>("head");
    type.Field<&ArenaTurret::_target>("target");
    type.Field<&ArenaTurret::_turnSeconds>("turnSeconds");
}

void ArenaTurret::OnUpdate() {
    // Aims anew in each frame because the target moves.
    if (_head && _target && _target->Owner().IsActiveInHierarchy())
        Tweens::LookAt(*_head, *_target, _turnSeconds, true);
}

void ArenaPickup::Describe(Type<ArenaPickup>& type) {
    type.Field<&ArenaPickup::_spots>("spots");
    type.Field<&ArenaPickup::_restSeconds>("restSeconds");
    type.Field<&ArenaPickup::_hopSeconds>("hopSeconds");
    type.Field<&ArenaPickup::_height>("height");
}

void ArenaPickup::OnCreate() {
    if (!_spots.empty())
        GetTransform().SetPosition(_spots.front());
}

void ArenaPickup::OnUpdate() {
    // The timer runs from the start of a hop, so it covers flight and rest: 0.8 + 1.5 gives a hop
    // every 2.3 seconds. With fewer than two spots it does not run.
    if (_spots.size() < 2 || (_sinceHop += Time::Delta()) < _restSeconds + _hopSeconds)
        return;
    _sinceHop = 0;
    // Wraps around: three spots are visited as 0, 1, 2, 0. Starting at 0 matches the spot taken in
    // `OnCreate`.
    _next = (_next + 1) % _spots.size();
    Tweens::Jump(GetTransform(), _spots[_next], _height, 1, _hopSeconds);
}

void ArenaPool::Describe(Type<ArenaPool>& type) {
    type.Field<&ArenaPool::_pooled>("pooled");
    type.Field<&ArenaPool::_start>("start");
    type.Field<&ArenaPool::_awaySeconds>("awaySeconds");
    type.Operation<&ArenaPool::PutAway>("PutAway");
}

void ArenaPool::PutAway() {
    // Refusing an object that is already away keeps a repeated call from starting a second return.
    if (!_pooled || !_pooled->IsActiveInHierarchy())
        return;
    _pooled->SetActive(false);
    StartRoutine(BringBack());
}

Routine ArenaPool::BringBack() {
    co_await Seconds(_awaySeconds);
    // The object may have been destroyed during the wait.
    if (!_pooled)
        co_return;
    // Moved before it is activated, so that it never reappears where it was put away.
    _pooled->GetTransform().SetPosition(_start);
    _pooled->SetActive(true);
}

} // namespace Velkaro::App
