#pragma once

#include "engine/core/signal.h"

namespace Velkaro::Engine {

/// A value that tells its observers when it changes. JSON reads and writes it as the plain value.
template <class T>
class Observable {
public:
    Observable() = default;
    Observable(T value) : _value(std::move(value)) {}
    /// A copy has the value, not the observers.
    Observable(const Observable& other) : _value(other._value) {}
    Observable& operator=(const Observable& other) {
        Set(other._value);
        return *this;
    }

    const T& Get() const { return _value; }

    void Set(T value) {
        if (value != _value)
            SetAndNotify(std::move(value));
    }

    void SetAndNotify(T value) {
        _value = value;
        _changed.Emit(value);
    }

    /// The observer hears the current value at once, and then each change.
    void Subscribe(Action<const T&> observer) {
        _changed.Add(observer);
        observer(T(_value));
    }

    /// Changes only.
    Signal<const T&>& Changed() { return _changed; }

private:
    T _value{};
    Signal<const T&> _changed;
};

} // namespace Velkaro::Engine
