#pragma once

#include "engine/core/delegate.h"
#include "engine/core/ref.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Velkaro::Engine {

/// Listeners in the order they came. A delivery walks a snapshot, which costs no copy unless the list changes
/// meanwhile: a listener added during it is not called, one removed still is, one whose owner died is not.
template <class Listener>
class ListenerList {
public:
    /// Kept in the slabs, as lists change often and are copied while they are delivered.
    using Listeners = std::vector<Listener, Slabs::Allocator<Listener>>;
    using Snapshot = std::shared_ptr<const Listeners>;

    void Add(Listener listener) {
        if (!listener)
            return;
        Listeners& listeners = Edit();
        if (listeners.size() == listeners.capacity())
            std::erase_if(listeners, [](const Listener& other) { return !other; });
        listeners.push_back(std::move(listener));
    }

    void AddOnce(Listener listener) {
        if (!Contains(listener))
            Add(std::move(listener));
    }

    /// Removes the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        if (!Contains(listener))
            return;
        Listeners& listeners = Edit();
        listeners.erase(std::find(listeners.rbegin(), listeners.rend(), listener).base() - 1);
    }

    void Clear() { _listeners.reset(); }

    bool Contains(const Listener& listener) const {
        return _listeners && std::find(_listeners->begin(), _listeners->end(), listener) != _listeners->end();
    }

    bool IsEmpty() const {
        return !_listeners ||
               std::none_of(_listeners->begin(), _listeners->end(), [](const Listener& other) { return bool(other); });
    }

    /// Calls `visit` with each living listener. The list itself may be destroyed from inside.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        const Snapshot snapshot = _listeners;
        if (!snapshot)
            return;
        for (const Listener& listener : *snapshot)
            if (listener)
                visit(listener);
    }

protected:
    Listeners& Edit() {
        if (!_listeners)
            _listeners = std::allocate_shared<Listeners>(Slabs::Allocator<Listeners>());
        else if (_listeners.use_count() > 1)
            _listeners = std::allocate_shared<Listeners>(Slabs::Allocator<Listeners>(), *_listeners);
        return *_listeners;
    }

private:
    std::shared_ptr<Listeners> _listeners;
};

/// An event: `shipArrived.Add({this, &Harbour::OnShip})`, then `shipArrived.Emit(ship)`.
/// A listener's exception ends the delivery and reaches the emitter.
template <class... Args>
class Signal : public ListenerList<Action<Args...>> {
public:
    void Emit(Args... args) const {
        this->ForEach([&](const Action<Args...>& listener) { listener(args...); });
    }

    void RemoveAllOf(const Object& owner) {
        std::erase_if(this->Edit(), [&](const Action<Args...>& listener) { return listener.IsOwnedBy(owner); });
    }
};

/// The observers of an events emitter: `_observers.Add(this)`, then `_observers.Notify(&IObserver::OnShip, ship)`.
template <class Observer>
class ObserverList : public ListenerList<Ref<Observer>> {
public:
    template <class Method, class... Args>
    void Notify(Method method, Args&&... args) const {
        this->ForEach([&](const Ref<Observer>& observer) { (observer.Get()->*method)(args...); });
    }
};

} // namespace Velkaro::Engine
