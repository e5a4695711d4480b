/*
 * Holds the template bodies that turn a class's member pointers into entries of its `TypeInfo`.
 * Each member, method or base is a template argument, so a function without captures can wrap it
 * and be stored as a plain pointer that takes `void*`. Such a function casts straight back to
 * `T*`, so the address it gets must be that of the `T` part of an object; this is why each base is
 * listed with an upcast. Properties go through `PropertyAccess`, which works on a temporary value
 * between getter and setter.
 */
#pragma once

// What a `Describe` function needs. Include it from source files only.

#include "engine/container/injected.h"
#include "engine/core/class_name.h"
#include "engine/reflect/codec.h"

namespace Velkaro::Engine {

/// Listed as a field, an injected service is filled in place: that is how a reply reaches a shared model.
template <class T>
struct Codec<Injected<T>> {
    // `Reflect` picks the table of the service's real class where that is known, so members that a
    // derived service adds are filled too.
    static void Read(Injected<T>& value, const Json& source, Reader& reader) {
        reader.ReadMembers(Reflect(*value), source);
    }
    static Json Write(const Injected<T>& value) { return value ? WriteMembers(Reflect(*value), false) : Json(); }
};

namespace Detail {

// Declared only, for use inside `decltype`. A setter that takes `const std::string&` yields
// `std::string`, a type that a value can be held in. Only non-const methods with exactly one
// parameter match.
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));

// Keeps the reference or pointer that `ArgumentOf` strips, because `TakesObject` decides by it.
template <class Result, class Class, class Argument>
Argument ParameterOf(Result (Class::*)(Argument));

/// An operation's parameter that takes an object rather than a value: `SceneObject&`, `Collider*` and the like.
template <class Parameter>
using ObjectParameter = std::remove_cvref_t<std::remove_pointer_t<std::remove_reference_t<Parameter>>>;

template <class Parameter>
consteval bool TakesObject() {
    // `Collider*` and `SceneObject&` pass both tests. `const std::string&` is a reference but
    // fails the second, so it is read from JSON instead. The class must be complete here, so the
    // describing source file has to include its header.
    const bool byHandle = std::is_pointer_v<Parameter> || std::is_lvalue_reference_v<Parameter>;
    return byHandle && std::is_base_of_v<Object, ObjectParameter<Parameter>>;
}

/// What an operation that takes an object is handed; a reference must find one of its class.
template <class Parameter>
decltype(auto) GivenObject(Object* object, std::string_view operation) {
    // Casting null gives null, so no object and an object of another class look the same from here
    // on: a pointer parameter receives null for both, and a reference parameter throws for both.
    auto* cast = dynamic_cast<ObjectParameter<Parameter>*>(object);
    if constexpr (std::is_pointer_v<Parameter>) {
        return cast;
    } else {
        if (!cast)
            throw Error("{} was given no {}", operation, ClassName(typeid(ObjectParameter<Parameter>)));
        return static_cast<Parameter>(*cast);
    }
}

/// A view is read into the text that it would point to.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

// `Value` is what the getter returns, without reference and const, or else what the setter takes.
// At least one of the two must be given, since the type comes from them.
template <class T, auto Getter, auto Setter>
struct PropertyAccess {
    static constexpr bool hasGetter = !std::is_null_pointer_v<decltype(Getter)>;
    static constexpr bool hasSetter = !std::is_null_pointer_v<decltype(Setter)>;

    static auto Get(const void* owner) {
        if constexpr (hasGetter)
            return Stored<std::remove_cvref_t<std::invoke_result_t<decltype(Getter), const T&>>>(
                (static_cast<const T*>(owner)->*Getter)());
        else
            return Stored<decltype(ArgumentOf(Setter))>{};
    }

    using Value = decltype(Get(nullptr));

    static void Read([[maybe_unused]] void* owner, const Json& source, Reader& reader) {
        // Starting from the current value lets a codec that fills only some parts keep the rest.
        // `Json` starts empty, and its getter is not called.
        Value value = std::is_same_v<Value, Json> ? Value{} : Get(owner);
        Codec<Value>::Read(value, source, reader);
        if constexpr (hasSetter)
            (static_cast<T*>(owner)->*Setter)(std::move(value));
    }

    static Json Write(const void* owner) { return Codec<Value>::Write(Get(owner)); }

    static void Copy([[maybe_unused]] void* to, const void* from, const Copier& copier) {
        Value value{};
        CopyValue(value, Get(from), copier);
        // Without a getter, `Get` returns a default value, and setting that would overwrite what
        // the copy already holds.
        if constexpr (hasGetter && hasSetter)
            (static_cast<T*>(to)->*Setter)(std::move(value));
    }

    // Has static storage, so `MemberInfo::value` can keep its address for as long as the program
    // runs.
    static constexpr ValueType type{&Read, &Write, &Copy, &typeid(Value)};
};

template <class T, auto Member>
void InjectMember(void* owner, Container& container, const InjectionInfo& info, const TypeInfo& asker) {
    (static_cast<T*>(owner)->*Member).Fill(container, info, asker);
}

} // namespace Detail

template <class T>
template <class B>
void Type<T>::Base() {
    // The address has to become a `T*` before the compiler can find `B` inside it; with several
    // bases the result may be a different address. `TypeOf<B>()` builds the base's table first if
    // there is none yet.
    AddBase(TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
}

template <class T>
template <auto Member>
MemberInfo& Type<T>::Field(std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    return AddMember(
        name, [](void* owner) -> void* { return &(static_cast<T*>(owner)->*Member); }, ValueTypeOf<Value>);
}

template <class T>
template <auto Getter, auto Setter>
MemberInfo& Type<T>::Property(std::string_view name) {
    using Access = Detail::PropertyAccess<T, Getter, Setter>;
    MemberInfo& member = AddMember(
        name, [](void* owner) { return owner; }, Access::type);
    // The owner itself serves as the address, and the accessors present set the flags.
    // `OutputOnly` and `InputOnly` can only narrow these further, never enable a missing
    // direction.
    member.isProperty = true;
    member.readable = Access::hasSetter;
    member.written = Access::hasGetter;
    return member;
}

template <class T>
template <auto Member>
void Type<T>::Inject(std::string_view id) {
    AddInjection(&Detail::InjectMember<T, Member>, id, false);
}

template <class T>
template <auto Member>
void Type<T>::InjectOptional(std::string_view id) {
    AddInjection(&Detail::InjectMember<T, Member>, id, true);
}

template <class T>
template <auto Method>
void Type<T>::Operation(std::string_view name) {
    // A method without parameters ignores both arguments. Otherwise the parameter's type decides
    // between `object` and `argument`. For a `std::string_view` the text is parsed into a
    // temporary `std::string`, which lives until the call returns, so the method must not keep the
    // view.
    AddOperation(name, [](void* owner, [[maybe_unused]] const Json& argument, [[maybe_unused]] Object* object) {
        if constexpr (std::is_invocable_v<decltype(Method), T&>) {
            (static_cast<T*>(owner)->*Method)();
        } else {
            using Parameter = decltype(Detail::ParameterOf(Method));
            if constexpr (Detail::TakesObject<Parameter>())
                (static_cast<T*>(owner)->*Method)(Detail::GivenObject<Parameter>(object, TypeOf<T>().name));
            else
                (static_cast<T*>(owner)->*Method)(FromJson<Detail::Stored<std::remove_cvref_t<Parameter>>>(argument));
        }
    });
}

template <class T>
template <auto Method>
void Type<T>::AfterRead() {
    // There is one slot for each class, so a second call replaces the first method.
    _info.afterRead = [](void* object) { (static_cast<T*>(object)->*Method)(); };
}

template <class T>
template <auto Method>
void Type<T>::AfterInject() {
    _info.afterInject = [](void* object) { (static_cast<T*>(object)->*Method)(); };
}

} // namespace Velkaro::Engine
