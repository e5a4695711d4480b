#pragma once

#include "engine/fwd.h"

#include <type_traits>
#include <utility>

namespace Velkaro::Engine {

/// A weak view of whether an object still lives. It belongs to the thread that made the object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : Lifetime(other._state) {}
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const { return _state && _state->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    struct State {
        int holders = 0;
        bool alive = true;
    };

    explicit Lifetime(State* state);

    State* _state = nullptr;
};

/// The base of whatever can be held by a `Ref` or own a callback, routine or tween. A copy is a new object.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Lifetime& GetLifetime() const;

protected:
    /// Makes every `Ref` to this object read as none and silences its callbacks, ahead of the destructor.
    void EndLifetime();

private:
    friend class Container;

    mutable Lifetime _lifetime;
};

[[noreturn]] void ThrowNotAnObject();

/// The object behind a class or an interface. Throws when the interface's implementation is no `Object`.
template <class T>
const Object& AsObject(const T& value) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return value;
    } else {
        static_assert(std::is_polymorphic_v<T>, "Derive this class from Object");
        const auto* object = dynamic_cast<const Object*>(&value);
        if (!object)
            ThrowNotAnObject();
        return *object;
    }
}

/// Out of line, so that code which only names `Transform` can hold one by a `Ref`.
template <>
const Object& AsObject(const Transform& value);

} // namespace Velkaro::Engine
