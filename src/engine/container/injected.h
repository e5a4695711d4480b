#pragma once

#include "engine/core/object.h"

#include <memory>
#include <typeinfo>

namespace Velkaro::Engine {

struct InjectionInfo;

/// What a container hands out, without its type.
class Resolved {
public:
    Resolved() = default;
    Resolved(void* service, Lifetime lifetime, std::shared_ptr<void> owned = {})
        : _service(service), _lifetime(std::move(lifetime)), _owned(std::move(owned)) {}

    void* Get() const { return _lifetime.IsAlive() ? _service : nullptr; }
    /// Throws when there is no service.
    void* Require(const std::type_info& pointerType) const;
    /// Set only for a service that is made anew for each request.
    const std::shared_ptr<void>& Owned() const { return _owned; }

    void Fill(Container& container, const std::type_info& pointerType, const InjectionInfo& info,
              const TypeInfo& asker);

private:
    void* _service = nullptr;
    Lifetime _lifetime;
    std::shared_ptr<void> _owned;
};

/// A member that the container fills after construction. It does not own a single service; following it before the
/// injection or after the service has gone throws, so a destructor leaves it alone. `T` may stay incomplete.
template <class T>
class Injected {
public:
    T* Get() const { return static_cast<T*>(_resolved.Get()); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return static_cast<T*>(_resolved.Require(typeid(T*))); }
    T& operator*() const { return *operator->(); }

    void Fill(Container& container, const InjectionInfo& info, const TypeInfo& asker) {
        _resolved.Fill(container, typeid(std::remove_const_t<T>*), info, asker);
    }

private:
    Resolved _resolved;
};

} // namespace Velkaro::Engine
