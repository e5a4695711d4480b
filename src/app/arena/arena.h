#pragma once

#include "engine/core/math.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

/// The small behaviours of the arena, the diorama that shows the engine's physics, paths, input and tweens at work:
/// `velkaro --scene scenes/Arena`.
namespace Velkaro::App {

/// Runs its body along the "Move" action of its input, turning to where it goes, and pushes the crates it walks into.
class ArenaRunner : public Component {
public:
    static void Describe(Type<ArenaRunner>& type);

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Rigidbody> _body;
    Ref<Transform> _model;
    float _speed = 4;
    /// Of each push, along the way from the runner to the crate.
    float _pushImpulse = 3;
    std::string _crateLayer = "Crate";
};

/// Glows while a runner stands on it. Who leaves by being put away (deactivated) is seen to be gone at the next frame,
/// since a trigger tells no exit then.
class ArenaPad : public Component {
public:
    static void Describe(Type<ArenaPad>& type);

    bool IsLit() const { return !_standing.empty(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Show();

    Ref<MeshRenderer> _glow;
    std::string _tag = "Player";
    Color _litTint{1.0f, 0.78f, 0.35f};
    Color _darkTint{0.35f, 0.42f, 0.48f};
    std::vector<Ref<SceneObject>> _standing;
};

/// A wall whose middle can be knocked down: the piece is taken out of the world at once and the grid rescanned where
/// it stood, so that a chaser finds the gap in the same frame.
class ArenaWall : public Component {
public:
    static void Describe(Type<ArenaWall>& type);

    void KnockDown();

private:
    Ref<SceneObject> _piece;
    Ref<PathGrid> _grid;
};

/// Keeps a turret's head on a moving target, about the vertical axis.
class ArenaTurret : public Component {
public:
    static void Describe(Type<ArenaTurret>& type);

private:
    void OnUpdate() override;

    Ref<Transform> _head;
    Ref<Transform> _target;
    float _turnSeconds = 0.4f;
};

/// Hops from place to place among its spots, settling on the ground between hops.
class ArenaPickup : public Component {
public:
    static void Describe(Type<ArenaPickup>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Vec3> _spots;
    float _restSeconds = 1.5f;
    float _hopSeconds = 0.8f;
    float _height = 1.2f;
    float _sinceHop = 0;
    std::size_t _next = 0;
};

/// Puts its object away for a moment and brings it back at its start, as a pool takes a character and gives it out
/// again.
class ArenaPool : public Component {
public:
    static void Describe(Type<ArenaPool>& type);

    void PutAway();

private:
    Routine BringBack();

    Ref<SceneObject> _pooled;
    Vec3 _start{0};
    float _awaySeconds = 1;
};

} // namespace Velkaro::App
