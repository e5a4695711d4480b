#pragma once

#include "engine/container/injected.h"
#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Engine {

// A bound class that implements one of these is made when the container starts, and is called in binding order.
// A system that a game root drives must not implement them.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// How one service comes to be, and what it can be asked for as.
struct BindingInfo {
    using Cast = void* (*)(void* service);
    struct Contract {
        const std::type_info* pointerType;
        Cast cast;
    };

    std::vector<Contract> contracts;
    std::string id;
    Delegate<std::shared_ptr<void>(Container&)> make;
    Instance (*reflect)(void* service) = nullptr;
    Cast initializable = nullptr, tickable = nullptr, disposable = nullptr;
    bool eager = false, transient = false, injected = false, making = false;

    std::shared_ptr<void> service;
    Lifetime lifetime;
};

/// Refines a binding: `container.Bind<Harbour>().As<IHarbour, IBerths>().Eager()`.
template <class T>
class Binding {
public:
    explicit Binding(BindingInfo& info) : _info(info) {}

    /// The same instance also answers for these bases and interfaces.
    template <class... Interfaces>
    Binding& As() {
        (_info.contracts.push_back({&typeid(Interfaces*), &CastTo<Interfaces>}), ...);
        return *this;
    }
    Binding& WithId(std::string_view id) { return _info.id = id, *this; }
    /// Made when the container starts, not at the first request.
    Binding& Eager() { return _info.eager = true, *this; }
    /// Made anew for each request, and owned by whoever asked.
    Binding& Transient() { return _info.transient = true, *this; }

    template <class Interface>
    static void* CastTo(void* service) {
        return static_cast<Interface*>(static_cast<T*>(service));
    }

private:
    BindingInfo& _info;
};

/// Makes injected objects from arguments. Bound with `BindFactory`.
template <class T, class... Args>
class Factory {
public:
    using Make = Delegate<std::shared_ptr<T>(Args...)>;

    explicit Factory(Make make) : _make(std::move(make)) {}
    std::shared_ptr<T> Create(Args... args) const { return _make(std::forward<Args>(args)...); }

private:
    Make _make;
};

/// Owns services and hands them to whoever lists them. What it lacks it asks its parent for. It answers for itself
/// as `Container`. Of two bindings for one type and id, the later holds.
class Container : public Object {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    /// Runs the dispose hooks, then frees the services, the last made first.
    ~Container() override;

    /// One `T`, made and injected at the first request.
    template <class T>
    Binding<T> Bind() {
        return BindFrom<T>([](Container&) { return std::make_shared<T>(); });
    }

    /// The same, made by `make(Container&)`, which gives a `shared_ptr<T>`.
    template <class T, class Make>
    Binding<T> BindFrom(Make make) {
        BindingInfo& info = Add<T>();
        info.make = {Unowned, [make](Container& container) -> std::shared_ptr<void> {
                         return std::shared_ptr<T>(make(container));
                     }};
        return Binding<T>(info);
    }

    /// An object that exists, such as a settings asset. It is injected before its first use.
    template <class T>
    Binding<T> BindInstance(std::shared_ptr<T> instance) {
        BindingInfo& info = Add<T>();
        SetInstance(info, std::move(instance), typeid(T));
        return Binding<T>(info);
    }

    /// An object that someone else owns and injects, such as a component.
    template <class T>
    Binding<T> BindInstance(const Ref<T>& instance) {
        BindingInfo& info = Add<T>();
        info.service = std::shared_ptr<void>(std::shared_ptr<void>(), &*instance);
        info.lifetime = AsObject(*instance).GetLifetime();
        info.injected = true;
        return Binding<T>(info);
    }

    /// Binds `Factory<T, Args...>`, which makes a `Product` from those arguments.
    template <class T, class... Args, class Product = T>
    void BindFactory(std::type_identity<Product> = {}) {
        using Made = Factory<T, Args...>;
        BindInstance(std::make_shared<Made>(
            typename Made::Make(this, [this](Args... args) { return Create<Product>(std::forward<Args>(args)...); })));
    }

    /// Throws when nothing is bound. A transient service is asked for with `ResolveNew`.
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(FindSingle(typeid(T*), id, false));
    }
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(FindSingle(typeid(T*), id, true));
    }
    template <class T>
    std::shared_ptr<T> ResolveNew(std::string_view id = {}) {
        return std::static_pointer_cast<T>(FindTransient(typeid(T*), id));
    }

    /// A new, injected object, bound or not.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        Inject(*object);
        return object;
    }

    /// Fills the listed members, a base's first, and runs the after-injection hooks. Can be repeated.
    template <class T>
    void Inject(T& object) {
        Inject(Reflect(object));
    }
    void Inject(Instance object);
    /// Every component of an object and of all below it, active or not.
    void InjectTree(SceneObject& root);

    /// Keeps an object alive as long as the services are.
    void Adopt(std::shared_ptr<Object> object);

    /// An object that its own class finds here again by type, such as a scene's singleton. It is not offered to
    /// injection: the class answers for itself (see `FindsItself`). Of two, the later holds.
    void Keep(const std::type_info& type, Resolved object);
    /// Only when `object` is the one kept.
    void Forget(const std::type_info& type, const void* object);
    /// In this container alone; none when nothing kept is still alive.
    Resolved Kept(const std::type_info& type) const;
    /// What it asks for what it lacks; none for the project's container.
    Container* Parent() const;

    // The scene calls these.
    void CreateEager();
    void Initialize();
    void Tick();
    void Dispose();
    /// Makes the services read as gone, though their memory lasts until the destructor.
    void Close();

private:
    friend class Resolved;
    friend class SceneManager;
    struct State;

    template <class T>
    BindingInfo& Add() {
        BindingInfo& info = AddBinding();
        Binding<T>(info).template As<T>();
        info.reflect = [](void* service) { return Reflect(*static_cast<T*>(service)); };
        if constexpr (std::is_base_of_v<IInitializable, T>)
            info.initializable = &Binding<T>::template CastTo<IInitializable>;
        if constexpr (std::is_base_of_v<ITickable, T>)
            info.tickable = &Binding<T>::template CastTo<ITickable>;
        if constexpr (std::is_base_of_v<IDisposable, T>)
            info.disposable = &Binding<T>::template CastTo<IDisposable>;
        return info;
    }

    BindingInfo& AddBinding();
    void SetInstance(BindingInfo& info, std::shared_ptr<void> instance, const std::type_info& type);
    Resolved Provide(BindingInfo& info, BindingInfo::Cast cast);
    void FillMembers(Instance object);
    void InjectComponents(const std::vector<Component*>& components);
    Resolved Find(const std::type_info& pointerType, std::string_view id);
    void* FindSingle(const std::type_info& pointerType, std::string_view id, bool optional);
    std::shared_ptr<void> FindTransient(const std::type_info& pointerType, std::string_view id);

    std::unique_ptr<State> _state;
};

} // namespace Velkaro::Engine
