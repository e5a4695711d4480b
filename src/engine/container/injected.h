#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

#include <memory>
#include <typeinfo>

namespace Velkaro::Engine {

struct InjectionInfo;

/// What a container hands out, without its type.
class Resolved {
public:
    /// How a class that finds its own instance does so, as seen from a container: `static Resolved FindIn(Container&)`.
    using Finder = Resolved (*)(Container& container);

    Resolved() = default;
    Resolved(void* service, Lifetime lifetime, std::shared_ptr<void> owned = {})
        : _service(service), _lifetime(std::move(lifetime)), _owned(std::move(owned)) {}

    void* Get() const { return _lifetime.IsAlive() || Refind() ? _service : nullptr; }
    /// Throws when there is no service.
    void* Require(const std::type_info& pointerType) const;
    /// Set only for a service that is made anew for each request.
    const std::shared_ptr<void>& Owned() const { return _owned; }

    void Fill(Container& container, const std::type_info& pointerType, const InjectionInfo& info,
              const TypeInfo& asker);
    /// Asks `find` at the first use, and again whenever what it found has gone.
    void FindLater(Container& container, Finder find);

private:
    bool Refind() const;

    mutable void* _service = nullptr;
    mutable Lifetime _lifetime;
    std::shared_ptr<void> _owned;
    Finder _find = nullptr;
    Ref<Container> _container;
};

/// A class that finds its own instance in a container, rather than being bound in it, such as a singleton.
template <class T>
concept FindsItself = requires(Container& container) {
    { T::FindIn(container) } -> std::same_as<Resolved>;
};

/// A member that the container fills after construction. It does not own a single service; following it before the
/// injection or after the service has gone throws, so a destructor leaves it alone. `T` may stay incomplete, except
/// where it finds itself: that is asked for when the member is first followed, and again when what it gave has gone.
template <class T>
class Injected {
public:
    T* Get() const { return static_cast<T*>(_resolved.Get()); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return static_cast<T*>(_resolved.Require(typeid(T*))); }
    T& operator*() const { return *operator->(); }

    void Fill(Container& container, const InjectionInfo& info, const TypeInfo& asker) {
        if constexpr (FindsItself<std::remove_const_t<T>>)
            _resolved.FindLater(container, &std::remove_const_t<T>::FindIn);
        else
            _resolved.Fill(container, typeid(std::remove_const_t<T>*), info, asker);
    }

private:
    Resolved _resolved;
};

} // namespace Velkaro::Engine
