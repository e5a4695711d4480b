#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <utility>

namespace Velkaro::Engine {

/// Where an object is. World values are worked out when asked for, and always see the latest change.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Transform() = default;

    /// Null at a root.
    Transform* Parent() const { return _parent; }

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalPosition(const Vec3& position) {
        if (_hooked)
            OnSetLocalPosition(position);
        StoreLocalPosition(position);
    }
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return _parent ? Vec3(WorldMatrix()[3]) : _position; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(const Vec3& point, const Vec3& up = AxisUp);

    Vec3 Right() const { return Rotation() * AxisRight; }
    Vec3 Up() const { return Rotation() * AxisUp; }
    Vec3 Forward() const { return Rotation() * AxisForward; }

    const Mat4& WorldMatrix() const {
        if (_dirty)
            UpdateWorldMatrix();
        return _world;
    }
    Vec3 TransformPoint(const Vec3& local) const;
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t Version() const { return WorldMatrix(), _version; }

protected:
    /// For a kind of transform that overrides the hooks below. A plain one skips them: every move of every object would
    /// pay for the calls.
    struct Hooked {};
    explicit Transform(Hooked) : _hooked(true) {}

    /// Just before a new local position is taken.
    virtual void OnSetLocalPosition(const Vec3& /*position*/) {}
    /// Takes a local position without `OnSetLocalPosition`.
    void StoreLocalPosition(const Vec3& position) {
        if (std::exchange(_position, position) != position)
            Invalidate();
    }
    /// The world pose may have changed: at each change to this transform (`itself`), and once for any change above it
    /// until the world matrix has been read.
    virtual void OnMoved(bool /*itself*/) {}
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among its siblings or was (de)activated.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class PhysicsWorld;

    /// This transform has changed.
    void Invalidate() {
        if (_hooked)
            OnMoved(true);
        if (_watch)
            TellPhysics();
        if (!std::exchange(_dirty, true) && _hasChildren)
            for (const SceneObject* child : Owner().Children())
                child->GetTransform().Follow();
    }
    /// One above it has.
    void Follow();
    void TellPhysics();
    void UpdateWorldMatrix() const;

    Transform* _parent = nullptr;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable std::uint32_t _version = 0;
    mutable bool _dirty = true;
    /// Physics hears of the changes of the transforms of its members, once until it has read them.
    std::uint8_t _watch = 0;
    const bool _hooked = false;
    /// Kept here so that a move reads nothing of its object when there is nothing below it to tell.
    bool _hasChildren = false;
};

/// A copy of the original placed at a world position and rotation before any of its hooks runs, so that whatever its
/// hooks set up there, such as bodies and triggers, starts in place.
SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Vec3& position, const Quat& rotation, SceneObject* parent = nullptr) {
    return static_cast<T&>(Instantiate(original.Owner(), position, rotation, parent).CounterpartOf(original));
}

} // namespace Velkaro::Engine
