#pragma once

#include "engine/container/container.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kernel/pools/pool_elements.h"

namespace Velkaro::Core {

/// What `ObjectPool` and `Pool<T>` share: copies of one template, which are parked instead of destroyed. It grows by
/// one whenever none is free, and never shrinks by itself.
class ParkingPool : public Component {
public:
    static void Describe(Type<ParkingPool>& type);

    void FreeAll();
    const std::vector<PoolElement>& Elements() const { return _elements.list; }

protected:
    /// Parks the instances that the scene lists, and tops them up to `initialElements`.
    void Fill(bool deactivate);
    SceneObject& ProvideObject();
    bool FreeObject(SceneObject& object);
    void RegisterObject(SceneObject& object);
    bool UnregisterObject(SceneObject& object);
    SceneObject& ExpandByOne();
    void DestroyAll() { _elements.DestroyAll(); }

    bool _reparentOnFree = true;

private:
    void SetElements(std::vector<PoolElement> elements) { _elements.list = std::move(elements); }
    void Park(SceneObject& object) const;

    /// In the world.
    Vec3 _pooledPosition{0};
    int _initialElements = 0;
    Ref<SceneObject> _pooledParent;
    Ref<SceneObject> _template;
    PoolElements _elements;
};

/// A pool of scene objects.
class ObjectPool : public ParkingPool, public IInitializable, public IDisposable {
public:
    static void Describe(Type<ObjectPool>& type);

    /// Only the first call counts.
    void Initialize() override;
    /// Destroys every instance, handed out or not.
    void Dispose() override { DestroyAll(); }

    /// Active, and where it was parked: the caller places it.
    SceneObject& Provide() { return ProvideObject(); }
    /// These two are false for an object that is not of this pool.
    bool Free(SceneObject& object) { return FreeObject(object); }
    /// Destroys it.
    bool Unregister(SceneObject& object) { return UnregisterObject(object); }

private:
    bool _isInitialized = false;
};

/// A pool of objects that carry a `T`.
template <class T>
class Pool : public ParkingPool {
public:
    /// Every call parks all instances again, and leaves them as active as they are.
    virtual void Initialize() { Fill(false); }

    T& Provide() { return ComponentOf(ProvideObject()); }
    bool Free(T& instance) { return FreeObject(instance.Owner()); }
    void Register(T& instance) { RegisterObject(instance.Owner()); }
    bool Unregister(T& instance) { return UnregisterObject(instance.Owner()); }
    T& Expand() { return ComponentOf(ExpandByOne()); }
    void Expand(int amount) {
        for (int i = 0; i < amount; ++i)
            ExpandByOne();
    }

private:
    static T& ComponentOf(const SceneObject& object) { return *Ref(object.GetComponent<T>()); }
};

} // namespace Velkaro::Core
