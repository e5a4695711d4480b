#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

struct CollisionBody;

/// A shape that queries and the path grid find while it is enabled, from the moment it is enabled until the moment it
/// is disabled or destroyed. It is on its object's layer, and follows its transform. On an object with a body, it is
/// part of the body's shape, unless it is a trigger. A trigger meets other colliders without pushing them.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Bounds WorldBounds() const;

protected:
    /// A shape about the origin, with its axis along y.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule, Cylinder };

        Kind kind;
        Vec3 halfSize;

        bool operator==(const Shape&) const = default;
    };

    /// Under that scale, which is never negative.
    virtual Shape ScaledShape(const Vec3& scale) const = 0;
    /// To be called when the shape's measures change.
    void Reshape();

private:
    friend class PhysicsWorld;
    friend struct CollisionBody;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0};
    bool _isTrigger = false;
    std::unique_ptr<CollisionBody> _body;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    Shape ScaledShape(const Vec3& scale) const override;

    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape ScaledShape(const Vec3& scale) const override;

    float _radius = 0.5f;
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    Shape ScaledShape(const Vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

/// Upright.
class CylinderCollider : public Collider {
public:
    static void Describe(Type<CylinderCollider>& type);

private:
    Shape ScaledShape(const Vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 1;
};

} // namespace Velkaro::Engine
