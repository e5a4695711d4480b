#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

#include <memory>

namespace Velkaro::Engine {

struct BodyState;

/// How `AddForce` reads its vector. A force and an acceleration act over one fixed step; an impulse and a velocity
/// change act at once. A force and an impulse are divided by the mass, the other two are not.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object by physics at each fixed step; its colliders on the same object give it its shape. A body never
/// sleeps while something sets its velocity, and none moves while the time scale is 0.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// Moved only by `MovePosition`, `MoveRotation` and its transform; pushes dynamic bodies, is never pushed.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// Where the next fixed step takes it; until then its transform stays where it is.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    /// Where physics has it, which is its transform's pose unless a move waits for the next step.
    Vec3 Position() const;
    Quat Rotation() const;

    /// Locks rotation on every axis, as characters want.
    bool FreezesRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    /// Keeps its height: neither its own velocity, nor a force, nor what it meets moves it up or down, as a character
    /// that walks on flat ground wants.
    bool FreezesHeight() const { return _freezeHeight; }
    void SetFreezeHeight(bool freeze);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    /// Sweeps its shape along each step, so that a fast body does not pass through what lies between two steps.
    bool IsContinuous() const { return _continuous; }
    void SetContinuous(bool continuous);
    /// Shows its object between the poses of the last two fixed steps in the frames between them, so that it moves
    /// smoothly at any frame rate; `Position` still says where physics has it.
    bool Interpolates() const { return _interpolate; }
    void SetInterpolate(bool interpolate);
    /// It passes through the colliders and bodies of these layers, and they through it. Read when a pair of them
    /// first comes near, so set it before it meets them.
    LayerMask ExcludeLayers() const { return _excludeLayers; }
    void SetExcludeLayers(LayerMask layers) { _excludeLayers = layers; }

private:
    friend class PhysicsWorld;
    friend struct BodyState;

    void OnEnable() override;
    void OnDisable() override;
    /// Whether its transform may stand between two steps rather than where physics has it.
    bool ShowsBetweenSteps() const;
    /// A change of velocity without its vertical part when the height is frozen.
    Vec3 Held(Vec3 change) const;

    float _mass = 1;
    float _drag = 0;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    bool _freezeHeight = false;
    bool _continuous = false;
    bool _interpolate = false;
    LayerMask _excludeLayers = LayerMask::Nothing();
    std::unique_ptr<BodyState> _state;
};

} // namespace Velkaro::Engine
