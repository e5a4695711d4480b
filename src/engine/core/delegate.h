#pragma once

#include "engine/core/object.h"
#include "engine/core/slabs.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>

namespace Velkaro::Engine {

/// Stands in for the owner of a callback that captures nothing that can die before it.
inline constexpr struct NoOwner {
} Unowned;

template <class Signature>
class Delegate;

/// A callback with an owner: `{this, &Harbour::OnShip}` or `{this, [this] { ... }}`.
/// Calling one that is empty, or whose owner is gone, does nothing and gives the result's default value.
/// Two are equal when owner and method are the same; one made from a lambda equals only its own copies.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method>
    Delegate(Owner* owner, Method method) requires std::is_member_function_pointer_v<Method>
        : _owner(AsObject(*owner).GetLifetime()), _target(const_cast<std::remove_const_t<Owner>*>(owner)) {
        static_assert(sizeof(Method) == sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(Method));
        _call = [](const Delegate& self, Args... args) -> Result {
            Method stored;
            std::memcpy(&stored, self._method.data(), sizeof(Method));
            return static_cast<Result>((static_cast<Owner*>(self._target)->*stored)(std::forward<Args>(args)...));
        };
    }

    template <class Owner, class Function>
    Delegate(Owner* owner, Function function) requires(!std::is_member_function_pointer_v<Function>)
        : Delegate(Unowned, std::move(function)) {
        _owner = AsObject(*owner).GetLifetime();
    }

    template <class Function>
    Delegate(NoOwner, Function function)
        : _closure(std::allocate_shared<Function>(Slabs::Allocator<Function>(), std::move(function))) {
        _call = [](const Delegate& self, Args... args) -> Result {
            // The callback may overwrite the very delegate that it runs from.
            const std::shared_ptr<void> closure = self._closure;
            return static_cast<Result>((*static_cast<Function*>(closure.get()))(std::forward<Args>(args)...));
        };
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return _call && (_owner.IsAlive() || _owner == Lifetime()); }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        return _call(*this, std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Object& owner) const { return _owner == owner.GetLifetime(); }

    bool operator==(const Delegate& other) const {
        return _owner == other._owner && _method == other._method && _closure == other._closure;
    }

private:
    Lifetime _owner;
    void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
    std::shared_ptr<void> _closure;
    Result (*_call)(const Delegate&, Args...) = nullptr;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

} // namespace Velkaro::Engine
