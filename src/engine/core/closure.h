#pragma once

#include "engine/core/slabs.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Velkaro::Engine {

template <class Signature>
class Closure;

/// A callable that owns what it captures, like `std::function` but movable only, and kept in the slabs: for what is
/// made and dropped many times a frame, such as the writers of tweens. Calling an empty one throws.
template <class Result, class... Args>
class Closure<Result(Args...)> {
public:
    Closure() = default;
    Closure(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<std::remove_cvref_t<Function>, Closure> && std::invocable<Function&, Args...>)
        Closure(Function function)
        : _held(std::make_unique<Held<Function>>(std::move(function))) {}

    explicit operator bool() const { return _held != nullptr; }

    Result operator()(Args... args) const {
        if (!_held)
            throw std::bad_function_call();
        return _held->Call(std::forward<Args>(args)...);
    }

private:
    struct Callable : Slabs::Allocated {
        virtual ~Callable() = default;
        virtual Result Call(Args... args) = 0;
    };

    template <class Function>
    struct Held final : Callable {
        explicit Held(Function function) : function(std::move(function)) {}
        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
        Function function;
    };

    std::unique_ptr<Callable> _held;
};

} // namespace Velkaro::Engine
