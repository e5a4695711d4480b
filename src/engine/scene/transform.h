#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <utility>

namespace Velkaro::Engine {

class MeshRenderer;

/// Where an object is. World values are worked out when asked for, and always see the latest change. A change is
/// told at once only to what below must hear of it (the transforms that physics watches or that a renderer shows, and
/// the kinds that hear moves from above); the rest find it when they are read, by the versions of the transforms above
/// them.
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
        if (_dirty || (_parent && _checked != Changes && !Heard() && !Settled()))
            Check();
        return _world;
    }
    Vec3 TransformPoint(const Vec3& local) const;
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t Version() const { return WorldMatrix(), _version; }
    /// Differs from an earlier reading whenever any transform has changed since.
    static std::uint64_t ChangeCount() { return Changes; }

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
    /// The world pose may have changed: at each change to this transform (`itself`), and, where it hears moves from
    /// above, once for any change above it until the world matrix has been read.
    virtual void OnMoved(bool /*itself*/) {}
    /// Whether `OnMoved` must hear of the changes above it, asked each time it is put under a parent.
    virtual bool HearsMovesFromAbove() const { return true; }
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among its siblings or was (de)activated.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class PhysicsWorld;
    friend class RenderWorld;

    /// This transform has changed.
    void Invalidate() {
        ++Changes;
        if (_hooked)
            OnMoved(true);
        if (_watch)
            TellPhysics();
        if (_shown == Shown)
            TellRenderWorld();
        const bool wasDirty = _dirty;
        _dirty = true;
        if (!wasDirty && _hearers > OwnHearers())
            TellBelow();
    }
    /// One above it has.
    void Follow();
    void TellBelow();
    void TellPhysics();
    void TellRenderWorld();
    /// Brings the world matrix up to date with this transform and those above it.
    void Check() const;
    /// Whether it hears of every change above it, which would have made it dirty: then it has nothing to find above.
    bool Heard() const {
#ifdef NDEBUG
        return _hearers != 0;
#else
        return _hearers != 0 && CheckHeard();
#endif
    }
    /// Throws unless the parent is as it was when this one was worked out.
    bool CheckHeard() const;
    /// Whether its parent, found up to date since the last change or hearing of every change, is as it was when this
    /// one was worked out.
    bool Settled() const {
        const Transform& parent = *_parent;
        if (parent._dirty || (parent._parent && parent._checked != Changes && !parent.Heard()) ||
            parent._version != _parentVersion)
            return false;
        _checked = Changes;
        return true;
    }
    /// Physics begins or ends watching it.
    void Watch();
    void Unwatch();
    /// A renderer begins or ends showing it.
    void Show();
    void Unshow();
    /// It has been put under its parent, or taken from under it.
    void Linked();
    void Unlinked();
    void CountHearers(int change);
    std::uint32_t OwnHearers() const {
        return (_watch & 1u) + (_hearsFromAbove ? 1u : 0u) + (_shown ? 1u : 0u);
    }

    /// Grows at every change of any transform: a transform checked since has nothing to find above it.
    static inline std::uint64_t Changes = 1;

    Transform* _parent = nullptr;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable std::uint32_t _version = 0;
    /// The parent's version that the world matrix was worked out from.
    mutable std::uint32_t _parentVersion = 0;
    mutable std::uint64_t _checked = 0;
    // The flags share a byte, so that a transform takes three lines of the cache, which its slab lines it up with: a
    // frame touches those of every part of a crowd that moves.
    /// Changed itself, or told of a change above, since the world matrix was worked out. A transform that must hear of
    /// changes is dirty whenever one above it is.
    mutable bool _dirty : 1 = true;
    bool _hearsFromAbove : 1 = false;
    /// Set at construction, never changed.
    bool _hooked : 1 = false;
    /// Physics hears of the changes of the transforms of its members, once until it has read them.
    std::uint8_t _watch = 0;
    /// The render world hears of the changes of the transforms that its renderers show, once until it has read them:
    /// `Shown` while one does, and `Queued` too from a change until the render world catches up with it.
    std::uint8_t _shown = 0;
    static constexpr std::uint8_t Shown = 1;
    static constexpr std::uint8_t Queued = 2;
    /// How many reasons it and those below it have to hear of a change above: watched, or hearing moves from above.
    std::uint32_t _hearers = 0;
    /// The renderer that shows it when one alone does, so that the render world catches up with a move without
    /// looking through the object's components for renderers.
    MeshRenderer* _renderer = nullptr;
};

static_assert(sizeof(void*) != 8 || sizeof(Transform) == 192, "A transform takes three lines of the cache");

/// A copy of the original placed at a world position and rotation before any of its hooks runs, so that whatever its
/// hooks set up there, such as bodies and triggers, starts in place.
SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Vec3& position, const Quat& rotation, SceneObject* parent = nullptr) {
    return static_cast<T&>(Instantiate(original.Owner(), position, rotation, parent).CounterpartOf(original));
}

} // namespace Velkaro::Engine
