#pragma once

#include "engine/core/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Velkaro::Engine {

class Copier;
class Reader;

/// How values of one C++ type are read, written and copied. See `Codec`.
struct ValueType {
    void (*read)(void* value, const Json& source, Reader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Copier& copier);
    const std::type_info* type;
};

/// A listed field or property.
class MemberInfo {
public:
    /// Written, but never set from outside.
    MemberInfo& OutputOnly() { return readable = false, *this; }
    /// Set from outside, but never written.
    MemberInfo& InputOnly() { return written = false, *this; }
    /// Left out when it would be written as null.
    MemberInfo& OmitNull() { return omitNull = true, *this; }
    /// For a map: an entry that exists is filled in place, ignoring nulls. Without this it is replaced.
    MemberInfo& MergeEntries() { return mergeEntries = true, *this; }
    /// For a map: entries that the text does not carry go. Without this they stay.
    MemberInfo& ReplaceWhole() { return replaceWhole = true, *this; }

    std::string name;
    /// For a field the functions of `value` take its address; for a property they take the owner's.
    void* (*address)(void* owner) = nullptr;
    const ValueType* value = nullptr;
    bool isProperty = false;
    bool readable = true;
    bool written = true;
    bool omitNull = false;
    bool mergeEntries = false;
    bool replaceWhole = false;
};

/// A member that the container fills.
struct InjectionInfo {
    void (*inject)(void* owner, Container& container, const InjectionInfo& info, const TypeInfo& asker);
    std::string id;
    bool optional = false;
};

/// A method that scene files and animation clips can call by name, with at most one argument: a plain value, or an
/// object for a method that takes one by reference or pointer.
struct OperationInfo {
    std::string name;
    void (*call)(void* owner, const Json& argument, Object* object);
};

/// A class's member table, without the class. `Type<T>` fills it and `TypeOf<T>()` gives it.
class TypeInfo {
public:
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void* derived);
    };

    explicit TypeInfo(const std::type_info& cppType);
    TypeInfo(const TypeInfo&) = delete;

    /// The table of a class that has been registered or used, or null.
    static const TypeInfo* Find(const std::type_info& cppType);

    bool IsA(const TypeInfo& other) const;
    /// The address of the `base` part of an object of this class; null if that is none of its listed bases.
    void* Upcast(void* object, const TypeInfo& base) const;

    const std::type_info& cppType;
    /// "Menu" and "Core.Menu".
    std::string name;
    std::string qualifiedName;
    /// What "$type" holds.
    std::string wireName;

    std::vector<Base> bases;
    std::vector<MemberInfo> members;
    std::vector<InjectionInfo> injections;
    std::vector<OperationInfo> operations;
    void (*afterRead)(void* object) = nullptr;
    void (*afterInject)(void* object) = nullptr;

    /// Null for a class that cannot be made without arguments.
    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    /// Null for a class that is no `Object`.
    Object* (*asObject)(void* object) = nullptr;
};

/// An object together with its member table.
struct Instance {
    void* address = nullptr;
    const TypeInfo* type = nullptr;
};

/// A member of one object, found by name.
struct BoundMember {
    void* address = nullptr;
    const MemberInfo* info = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// Matches exactly first, then ignoring case. A class's own members hide those of its bases; "Menu.closeButton" names
/// the member of the class `Menu` among them, where one of the object's own class hides it.
BoundMember FindMember(Instance object, std::string_view name);
bool HasOperation(const TypeInfo& type, std::string_view name);
/// False when the object lists no such operation. One that takes an object gets `object`.
bool CallOperation(Instance target, std::string_view name, const Json& argument, Object* object = nullptr);

/// What `Describe` is handed; see "engine/reflect/type.h".
class TypeBuilder {
protected:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    MemberInfo& AddMember(std::string_view name, void* (*address)(void*), const ValueType& value);
    void AddInjection(decltype(InjectionInfo::inject) inject, std::string_view id, bool optional);
    void AddOperation(std::string_view name, decltype(OperationInfo::call) call);
    void AddBase(const TypeInfo& base, void* (*upcast)(void*));

    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class Owner>
Owner* DescribedClass(void (*describe)(Type<Owner>&));

/// The class whose `Describe` a `T` has: itself, or the base that it inherits it from.
template <class T>
using DescriberOf = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;

template <class T>
concept Described = requires {
    typename DescriberOf<T>;
};

const TypeInfo& MakeTypeInfo(const std::type_info& cppType, void (*fill)(TypeInfo&));

template <class T>
void FillTypeInfo(TypeInfo& info) {
    if constexpr (requires { new T(); }) {
        info.create = []() -> void* { return new T(); };
        // Through the class's own `operator delete`, where it has one.
        info.destroy = [](void* object) { delete static_cast<T*>(object); };
    }
    if constexpr (std::is_base_of_v<Object, T>)
        info.asObject = [](void* object) -> Object* { return static_cast<T*>(object); };
    if constexpr (Described<T>) {
        using Describer = DescriberOf<T>;
        if constexpr (std::is_same_v<Describer, T>) {
            Type<T> type(info);
            T::Describe(type);
        } else {
            info.bases.push_back({&TypeOf<Describer>(), [](void* object) -> void* {
                                      return static_cast<Describer*>(static_cast<T*>(object));
                                  }});
        }
    }
}

} // namespace Detail

/// Lists the members of a class, in its `static void Describe(Type<T>& type)`. The bodies are in
/// "engine/reflect/type.h", which the source file includes. A class that adds nothing to its base needs no `Describe`.
template <class T>
class Type : TypeBuilder {
public:
    explicit Type(TypeInfo& info) : TypeBuilder(info) {}

    /// Takes in the table of a base class. Only `Component`, `Installer` and `Asset` go without saying.
    template <class B>
    void Base();

    /// A member that JSON and scene files read and write, and that is copied with a template.
    template <auto Member>
    MemberInfo& Field(std::string_view name);
    /// The same through a getter and a setter; either may be `nullptr`. Both are called on objects that are still
    /// being loaded. With `Json` as its type, the class reads and writes the value itself.
    template <auto Getter, auto Setter = nullptr>
    MemberInfo& Property(std::string_view name);

    /// An `Injected<X>` member.
    template <auto Member>
    void Inject(std::string_view id = {});
    template <auto Member>
    void InjectOptional(std::string_view id = {});

    template <auto Method>
    void Operation(std::string_view name);

    /// Runs after each read into the object, and after each injection (a component overrides `OnInject`).
    template <auto Method>
    void AfterRead();
    template <auto Method>
    void AfterInject();

    /// What "$type" holds, where that is not "Velkaro." and the qualified name.
    void WireName(std::string_view name) { _info.wireName = name; }
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = Detail::MakeTypeInfo(typeid(T), &Detail::FillTypeInfo<T>);
    return info;
}

/// An object with the table of its real class, if that has been registered or used; else with the table of `T`.
template <class T>
Instance Reflect(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const TypeInfo* real = typeid(object) == typeid(T) ? nullptr : TypeInfo::Find(typeid(object)))
            return {const_cast<void*>(dynamic_cast<const void*>(&object)), real};
    }
    return {const_cast<T*>(&object), &TypeOf<T>()};
}

} // namespace Velkaro::Engine
