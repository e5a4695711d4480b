#pragma once

#include "engine/container/container.h"
#include "engine/core/signal.h"

#include <typeindex>
#include <unordered_map>

namespace Velkaro::Core {

/// Any plain record can travel on the bus. Its type is the channel.
template <class T>
concept IMessageBusEvent = std::is_class_v<T>;

/// A handler whose event type has been erased. Only handlers of one type are ever compared.
class BusHandler {
public:
    template <class Event>
    explicit BusHandler(Action<const Event&> action) : _handler(std::make_shared<Typed<Event>>(std::move(action))) {}

    explicit operator bool() const { return _handler->IsAlive(); }
    bool operator==(const BusHandler& other) const { return _handler->Equals(*other._handler); }
    void operator()(const void* event) const { _handler->Call(event); }

private:
    struct Erased {
        virtual ~Erased() = default;
        virtual bool IsAlive() const = 0;
        virtual bool Equals(const Erased& other) const = 0;
        virtual void Call(const void* event) const = 0;
    };

    template <class Event>
    struct Typed final : Erased {
        explicit Typed(Action<const Event&> action) : action(std::move(action)) {}
        bool IsAlive() const override { return bool(action); }
        bool Equals(const Erased& other) const override { return action == static_cast<const Typed&>(other).action; }
        void Call(const void* event) const override { action(*static_cast<const Event*>(event)); }

        Action<const Event&> action;
    };

    std::shared_ptr<const Erased> _handler;
};

/// Tells handlers of an event at once, in the order they came: `Subscribe<SyncErrorEvent>({this, &X::OnSyncError})`.
/// A subscription ends with its owner. A handler that throws is dropped without a word. A disposed bus ignores all.
class IMessageBus : public IDisposable {
public:
    template <IMessageBusEvent Event>
    void Subscribe(Action<const Event&> handler) {
        Add(typeid(Event), BusHandler(std::move(handler)));
    }

    /// Ends the last subscription with this owner and method. A delivery that is under way still reaches it.
    template <IMessageBusEvent Event>
    void UnSubscribe(Action<const Event&> handler) {
        Remove(typeid(Event), BusHandler(std::move(handler)));
    }

    /// Reaches the handlers of the static type only.
    template <IMessageBusEvent Event>
    void Notify(const Event& event) {
        Deliver(typeid(Event), &event);
    }

private:
    friend class MessageBusController;

    virtual void Add(std::type_index type, BusHandler handler) = 0;
    virtual void Remove(std::type_index type, const BusHandler& handler) = 0;
    virtual void Deliver(std::type_index type, const void* event) = 0;
};

/// Notifies the global bus and then the local one. Its plain subscriptions are on the local bus.
class IMessageBusGlobalSubscriber : public IMessageBus {
public:
    template <IMessageBusEvent Event>
    void SubscribeToGlobalBus(Action<const Event&> handler) {
        GlobalBus().Subscribe<Event>(std::move(handler));
    }

    template <IMessageBusEvent Event>
    void UnSubscribeFromGlobalBus(Action<const Event&> handler) {
        GlobalBus().UnSubscribe<Event>(std::move(handler));
    }

private:
    virtual IMessageBus& GlobalBus() = 0;
};

/// One table of handlers. The container's instance is the local bus.
class MessageBus : public Object, public IMessageBus {
public:
    template <IMessageBusEvent Event>
    bool Contains() const {
        return HasHandlers(typeid(Event));
    }
    /// The number of event types that have a handler.
    int Count() const;
    void Clear() { _handlers.clear(); }
    void Dispose() override;

private:
    void Add(std::type_index type, BusHandler handler) override;
    void Remove(std::type_index type, const BusHandler& handler) override;
    void Deliver(std::type_index type, const void* event) override;
    bool HasHandlers(std::type_index type) const;

    std::unordered_map<std::type_index, ListenerList<BusHandler>> _handlers;
    bool _disposed = false;
};

/// Owns the global bus, and joins it to the local one.
class MessageBusController : public Object, public IMessageBusGlobalSubscriber {
public:
    explicit MessageBusController(IMessageBus& localBus) : _localBus(&localBus) {}

    void ClearLocalBus();
    void Dispose() override;

private:
    IMessageBus& GlobalBus() override { return _globalBus; }
    void Add(std::type_index type, BusHandler handler) override;
    void Remove(std::type_index type, const BusHandler& handler) override;
    void Deliver(std::type_index type, const void* event) override;

    MessageBus _globalBus;
    Ref<IMessageBus> _localBus;
};

} // namespace Velkaro::Core
