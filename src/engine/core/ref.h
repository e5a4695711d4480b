#pragma once

#include "engine/core/object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

namespace Velkaro::Engine {

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

/// A weak handle: none once its object is destroyed. Following it while it is none throws.
/// `T` is an `Object`, or an interface that an `Object` implements; it may be incomplete where the member is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? AsObject(*target).GetLifetime() : Lifetime()) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    T* operator->() const {
        if (!_lifetime.IsAlive())
            ThrowMissingReference(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; none if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    friend struct std::hash<Ref>;

    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Velkaro::Engine

/// A key keeps its hash after its object is gone.
template <class T>
struct std::hash<Velkaro::Engine::Ref<T>> {
    std::size_t operator()(const Velkaro::Engine::Ref<T>& ref) const { return std::hash<T*>()(ref._target); }
};
