#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "engine/core/slabs.h"
#include "engine/reflect/type_info.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

#include <cstdint>

namespace Velkaro::Engine {

class Collider;
struct Collision;

/// A behaviour on a scene object. Its listed members are set before any hook runs.
class Component : public Object, public Slabs::Allocated {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *_owner; }
    const std::string& Name() const { return _owner->Name(); }
    Transform& GetTransform() const { return *_transform; }
    const TypeInfo& GetType() const { return *_type; }
    /// This component with the table of its real class.
    Instance AsInstance() const { return {const_cast<void*>(dynamic_cast<const void*>(this)), _type}; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    T* GetComponent() const {
        return _owner->GetComponent<T>();
    }

    /// Runs at once up to its first wait; stops when the object is deactivated or destroyed.
    /// On an inactive object it logs an error and does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// After each injection, also on an inactive object.
    virtual void OnInject() {}
    /// When the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate` has run. References to the object still work in here.
    virtual void OnDestroy() {}

    // These reach every created component on an active object.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Physics tells these to the enabled components of both objects, after the fixed step in which it happened.
    // A trigger's exit is not told when a collider is disabled, or either object deactivated or destroyed.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class Container;
    friend class SceneObject;
    friend class SceneBuilder;
    friend class SceneManager;
    friend class PhysicsWorld;

    enum Hook : std::uint8_t { Update = 1, FixedUpdate = 2, LateUpdate = 4 };

    // Override these freely. They are private because the defaults take the component off that hook's list.
    virtual void OnUpdate() { _hooks &= ~Update; }
    virtual void OnFixedUpdate() { _hooks &= ~FixedUpdate; }
    virtual void OnLateUpdate() { _hooks &= ~LateUpdate; }

    /// Runs whichever of the created, enabled and disabled hooks are due.
    void Refresh();

    SceneObject* _owner = nullptr;
    /// The owner's, which it keeps for life; read at every move, so kept here rather than looked up.
    Transform* _transform = nullptr;
    const TypeInfo* _type = nullptr;
    std::uint8_t _hooks = Update | FixedUpdate | LateUpdate;
    std::uint8_t _listed = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _hasRoutines = false;
    bool _destroyed = false;
};

/// Destroys a component at the end of the frame, or at once. Null is harmless.
void Destroy(const Ref<Component>& component);
void DestroyImmediate(const Ref<Component>& component);

/// A copy of the original's object, and in it the counterpart of the original.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr, Keep keep = Keep::LocalPose) {
    return static_cast<T&>(Instantiate(original.Owner(), parent, keep).CounterpartOf(original));
}

} // namespace Velkaro::Engine
