#pragma once

#include "engine/core/signal.h"
#include "engine/json/json.h"

namespace Velkaro::Engine {

class Copier;
class Reader;
template <class T>
struct Codec;

/// The operations that a scene file has bound to an event.
class EventBindings {
public:
    void Read(const Json& source, Reader& reader);
    void CopyFrom(const EventBindings& other, const Copier& copier);
    void Call(const Json& argument) const;

private:
    struct Binding {
        Ref<SceneObject> target;
        std::string operation;
        Json argument;
    };

    std::vector<Binding> _bindings;
};

/// A signal that scene files can bind too: `onClick: [{target: ../Menu, call: Close}]`. Those bindings run first.
/// The operation gets the binding's `with`, or else the event's argument if that is one plain value.
template <class... Args>
class SceneEvent : public Signal<Args...> {
public:
    void Emit(Args... args) const {
        if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Json, Args> && ...))
            bindings.Call(Json(args...));
        else
            bindings.Call({});
        Signal<Args...>::Emit(args...);
    }

    EventBindings bindings;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    using Event = SceneEvent<Args...>;

    static void Read(Event& event, const Json& source, Reader& reader) { event.bindings.Read(source, reader); }
    static Json Write(const Event&) { return {}; }
    static void Copy(Event& to, const Event& from, const Copier& copier) {
        to.bindings.CopyFrom(from.bindings, copier);
    }
};

} // namespace Velkaro::Engine
