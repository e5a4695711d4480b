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
    void Call(const Json& argument, Object* object = nullptr) const;

private:
    struct Binding {
        Ref<SceneObject> target;
        std::string operation;
        Json argument;
    };

    std::vector<Binding> _bindings;
};

/// A signal that scene files can bind too: `onClick: [{target: ../Menu, call: Close}]`. Those bindings run first.
/// The operation gets the binding's `with`, or else the event's argument if that is one plain value. An operation
/// that takes an object gets the event's argument if that is one object, such as the `SceneObject&` that a sensor saw.
template <class... Args>
class SceneEvent : public Signal<Args...> {
public:
    void Emit(Args... args) const {
        if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Json, Args> && ...))
            bindings.Call(Json(args...));
        else if constexpr (sizeof...(Args) == 1 && (GivesObject<Args> && ...))
            bindings.Call({}, AsObjectPointer(args...));
        else
            bindings.Call({});
        Signal<Args...>::Emit(args...);
    }

    EventBindings bindings;

private:
    template <class Arg>
    static constexpr bool GivesObject =
        std::is_base_of_v<Object, std::remove_cvref_t<std::remove_pointer_t<std::remove_reference_t<Arg>>>>;

    template <class Arg>
    static Object* AsObjectPointer(Arg&& arg) {
        if constexpr (std::is_pointer_v<std::remove_reference_t<Arg>>)
            return const_cast<Object*>(static_cast<const Object*>(arg));
        else
            return const_cast<Object*>(static_cast<const Object*>(&arg));
    }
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
