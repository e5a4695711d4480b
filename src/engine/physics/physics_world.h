#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

#include <memory>

class btDiscreteDynamicsWorld;

namespace Velkaro::Engine {

class Rigidbody;
class Transform;
struct BodyState;

/// The one physics world of a run: the enabled colliders and bodies in Bullet's broadphase, the fixed step, and the
/// trigger and collision events. Bullet's world is made with the first member. Only the engine itself includes this.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// Out of the world at once, and never back: what `Destroy` does to what it will destroy at the end of the frame.
    void TakeOut(SceneObject& object);
    void TakeOut(Component& component);

    /// A watched transform, or one above it, has changed.
    static void Moved(Transform& transform);
    /// The object's layer has changed: queries by layer find its colliders under the new one.
    static void Relayered(SceneObject& object);
    /// A collider's own measures have changed.
    void Reshaped(Collider& collider);
    /// A body's settings have changed.
    void Reset(Rigidbody& body);
    /// The shape of one of its colliders has been made anew.
    static void Reshape(BodyState& body);

    /// The enabled colliders in the order they were enabled; with `within`, only those whose bounds meet it.
    std::vector<Collider*> Colliders(LayerMask mask, QueryTriggers triggers = QueryTriggers::Include,
                                     const Bounds* within = nullptr);
    /// The same into a list of the caller's, which keeps its room from one call to the next.
    void Colliders(LayerMask mask, QueryTriggers triggers, const Bounds* within, std::vector<Collider*>& found);

    /// `ray` has a direction of length 1.
    static std::optional<RaycastHit> Raycast(Collider& collider, const Ray& ray, float maxDistance);
    /// Whether the collider comes within `radius` of the upright line that reaches `halfHeight` from `center` both
    /// ways.
    static bool IsNear(const Collider& collider, Vec3 center, float halfHeight, float radius);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers);
    /// What the query above finds on that one solid collider: the world is brought up to date first as for every
    /// query, also when the collider is not in it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Collider& collider);
    /// Brings every member whose transform or measures changed up to date, as each query does first.
    void SyncTransforms();
    void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                    std::vector<RaycastHit>& hits);
    /// In the order they were enabled; the list is its own and lasts until the next query.
    const std::vector<Collider*>& OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers);

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);

    /// One fixed step of every body, then the trigger and collision events that it brought, told to both objects.
    void Step(float seconds);
    /// Bullet's own world, for measuring it against the engine's step.
    btDiscreteDynamicsWorld& Bullet();

private:
    struct State;

    State& World();

    std::unique_ptr<State> _state;
    Vec3 _gravity{0, -9.81f, 0};
};

} // namespace Velkaro::Engine
