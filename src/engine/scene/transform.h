#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Where an object is. World values are worked out when asked for, and always see the latest change.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    /// Null at a root.
    Transform* Parent() const { return _parent; }

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    virtual void SetLocalPosition(const Vec3& position);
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
    /// The world pose may have changed: at each change to this transform, and once for any change above it until the
    /// world matrix has been read.
    virtual void OnMoved() {}
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among its siblings or was (de)activated.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class PhysicsWorld;

    /// This transform has changed.
    void Invalidate();
    /// One above it has.
    void Follow();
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
};

} // namespace Velkaro::Engine
