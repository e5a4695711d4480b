/*
 * Builds the member tables and finds members and operations by name along the chain of bases.
 * `MakeTypeInfo` fills a table, then files it by C++ type in a store shared by all threads, from
 * which tables are never removed. Searches that carry an address run `upcast` at each step to a
 * base, so that address and table keep describing the same part. `TypeRegistry` is a separate
 * index by name, holding just the classes added to it.
 */
#include "engine/reflect/type_info.h"

#include "engine/core/class_name.h"
#include "engine/core/error.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/strings.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Velkaro::Engine {

namespace {

/// Every table that has been built. The local server's threads build and look up tables too.
struct KnownTypes {
    std::mutex mutex;
    // A list because its nodes never move: the map, the bases of other tables and the static in
    // `TypeOf` all hold plain addresses of these elements.
    std::list<TypeInfo> tables;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType;
};

KnownTypes& Known() {
    static KnownTypes known;
    return known;
}

// The first base is searched with all its own bases before the second. `address` is called with
// the part that lists the member, after the upcasts that lead there.
template <class Matches>
BoundMember FindMatching(Instance object, Matches matches) {
    for (const MemberInfo& member : object.type->members)
        if (matches(member.name))
            return {member.address(object.address), &member};
    for (const TypeInfo::Base& base : object.type->bases)
        if (const BoundMember found = FindMatching({base.upcast(object.address), base.type}, matches))
            return found;
    return {};
}

/// The part of an object that is of the first class in its chain of bases that matches, depth first.
template <class Matches>
Instance FindClassPart(Instance object, Matches matches) {
    if (matches(*object.type))
        return object;
    for (const TypeInfo::Base& base : object.type->bases)
        if (const Instance found = FindClassPart({base.upcast(object.address), base.type}, matches); found.type)
            return found;
    return {};
}

const OperationInfo* FindOwnOperation(const TypeInfo& type, std::string_view name) {
    const auto found = std::ranges::find(type.operations, name, &OperationInfo::name);
    return found == type.operations.end() ? nullptr : &*found;
}

} // namespace

// `wireName` is built from `qualifiedName` and so relies on being declared after it. A qualified
// name of "Core.Menu" gives "Velkaro.Core.Menu", which `Type::WireName` can replace while the
// table is filled.
TypeInfo::TypeInfo(const std::type_info& cppType)
    : cppType(cppType), name(ClassName(cppType)), qualifiedName(QualifiedClassName(cppType)),
      wireName("Velkaro." + qualifiedName) {}

// Only looks and never builds. For a class whose table does not exist yet it gives null, and
// `Reflect` then falls back to the static type.
const TypeInfo* TypeInfo::Find(const std::type_info& cppType) {
    const std::scoped_lock lock(Known().mutex);
    const auto found = Known().byCppType.find(cppType);
    return found == Known().byCppType.end() ? nullptr : found->second;
}

// Tables are compared by address, which works because `TypeOf` gives the same one for a class each
// time.
bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || std::ranges::any_of(bases, [&](const Base& base) { return base.type->IsA(other); });
}

void* TypeInfo::Upcast(void* object, const TypeInfo& wanted) const {
    if (this == &wanted)
        return object;
    // Null means that this branch does not lead to `wanted`, so the object passed in must not be
    // null, or a match would look like a miss.
    for (const Base& base : bases)
        if (void* found = base.type->Upcast(base.upcast(object), wanted))
            return found;
    return nullptr;
}

const TypeInfo& Detail::MakeTypeInfo(const std::type_info& cppType, void (*fill)(TypeInfo&)) {
    // Filled without the lock: it builds the tables of the bases.
    std::list<TypeInfo> made;
    TypeInfo& info = made.emplace_back(cppType);
    // Reaches this function again for each base whose table is missing; holding the mutex here
    // would lock it twice in one thread. If filling throws, the local list discards the table and
    // nothing has been filed.
    fill(info);

    const std::scoped_lock lock(Known().mutex);
    // Moves the node itself, so `info` stays valid. Other threads can find the table once the lock
    // is released and read it without locking, so it must be complete by now.
    Known().tables.splice(Known().tables.end(), made);
    Known().byCppType[cppType] = &info;
    return info;
}

BoundMember FindMember(Instance object, std::string_view name) {
    // This pass covers the bases too, so an exact name in a base wins over an own member that
    // differs only in case.
    if (const BoundMember exact = FindMatching(object, [&](std::string_view listed) { return listed == name; }))
        return exact;
    if (const BoundMember found =
            FindMatching(object, [&](std::string_view listed) { return Strings::EqualsIgnoreCase(listed, name); }))
        return found;
    // "Core.Menu.closeButton" splits at the last dot into the class "Core.Menu" and the member
    // "closeButton". The class name must match in case; the member's need not.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    const std::string_view className = name.substr(0, dot);
    const Instance part = FindClassPart(
        object, [&](const TypeInfo& type) { return type.name == className || type.qualifiedName == className; });
    // What follows the last dot contains no further dot, so this recurses only once.
    return part.type ? FindMember(part, name.substr(dot + 1)) : BoundMember{};
}

bool HasOperation(const TypeInfo& type, std::string_view name) {
    return FindOwnOperation(type, name) ||
           std::ranges::any_of(type.bases, [&](const TypeInfo::Base& base) { return HasOperation(*base.type, name); });
}

// Runs the operation on the part whose class lists it, the object's own class first. `any_of`
// stops at the first success, so at most one operation is called. Whatever the call throws passes
// through.
bool CallOperation(Instance object, std::string_view name, const Json& argument, Object* given) {
    if (const OperationInfo* operation = FindOwnOperation(*object.type, name)) {
        operation->call(object.address, argument, given);
        return true;
    }
    return std::ranges::any_of(object.type->bases, [&](const TypeInfo::Base& base) {
        return CallOperation({base.upcast(object.address), base.type}, name, argument, given);
    });
}

// The reference points into a vector and may dangle once another member is added. Use it at once,
// as in `Field<...>(...).OmitNull()`, and do not store it.
MemberInfo& TypeBuilder::AddMember(std::string_view name, void* (*address)(void*), const ValueType& value) {
    return _info.members.emplace_back(MemberInfo{std::string(name), address, &value});
}

void TypeBuilder::AddInjection(decltype(InjectionInfo::inject) inject, std::string_view id, bool optional) {
    _info.injections.push_back({inject, std::string(id), optional});
}

void TypeBuilder::AddOperation(std::string_view name, decltype(OperationInfo::call) call) {
    _info.operations.push_back({std::string(name), call});
}

void TypeBuilder::AddBase(const TypeInfo& base, void* (*upcast)(void*)) {
    _info.bases.push_back({&base, upcast});
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo& type) {
    const std::scoped_lock lock(_mutex);
    // `try_emplace` leaves a name that is taken with its holder, so order of registration matters
    // and adding a class twice changes nothing. Only the address of the table is kept.
    for (const std::string& name : {type.name, type.qualifiedName, type.wireName})
        _byName.try_emplace(name, &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

} // namespace Velkaro::Engine
