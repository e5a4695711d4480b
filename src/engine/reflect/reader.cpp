/*
 * Walks a `Json` tree alongside a described object: each key is matched to a member, whose codec
 * reads the value and may call back for nested records. `_line` and `_member` follow the walk, so
 * that `Located`, wrapped around the outermost call, can say where an exception arose. Copying and
 * writing go through the same member tables, bases included.
 */
#include "engine/reflect/reader.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Engine {

namespace {

// Bases come first, so a class's hook can rely on its base parts being ready.
void RunAfterRead(Instance object) {
    for (const TypeInfo::Base& base : object.type->bases)
        RunAfterRead({base.upcast(object.address), base.type});
    if (object.type->afterRead)
        object.type->afterRead(object.address);
}

// A class's own members are added before those of its bases, and a name already present is
// skipped, so a derived member hides a base member of the same name.
void AppendMembers(Instance object, Json& target) {
    for (const MemberInfo& member : object.type->members) {
        if (!member.written || target.Contains(member.name))
            continue;
        Json value = member.value->write(member.address(object.address));
        if (!member.omitNull || !value.IsNull())
            target.Members().emplace_back(member.name, std::move(value));
    }
    for (const TypeInfo::Base& base : object.type->bases)
        AppendMembers({base.upcast(object.address), base.type}, target);
}

} // namespace

template <class Work>
void Reader::Located(const Json& source, Work work) {
    _line = source.Line();
    _member = nullptr;
    // Tells `NamedType` that a location will be added further out, so an error is not given two.
    const bool outer = std::exchange(_locating, true);
    try {
        work();
        _locating = outer;
    } catch (const std::exception& error) {
        _locating = outer;
        // Gives, for example, `enemy.json:12: speed: expected 3 numbers`. `_line` and `_member`
        // still hold the place of the failure, as nothing resets them on the way out.
        ParseError located("{}:{}: {}{}", _source.empty() ? "text" : _source, _line,
                           _member ? _member->name + ": " : "", error.what());
        located.KeepPlaceOf(error);
        throw located;
    }
}

void Reader::Read(void* value, const ValueType& type, const Json& source) {
    Located(source, [&] { type.read(value, source, *this); });
}

void Reader::Read(Instance object, const Json& source) {
    Located(source, [&] { ReadMembers(object, source); });
}

void Reader::ReadMembers(Instance object, const Json& source) {
    if (source.IsNull())
        return;
    const MemberInfo* outer = _member;
    for (const auto& [key, value] : source.Members()) {
        if (key == "$type" || (_ignoreNulls && value.IsNull()))
            continue;
        _line = value.Line();
        const BoundMember member = FindMember(object, key);
        // Null leaves such a map alone; its codec would empty it.
        if (member && member.info->mergeEntries && value.IsNull())
            continue;
        // Outside content, unknown keys and members that cannot be read are passed over; in
        // content both throw.
        if (member && member.info->readable) {
            _member = _options = member.info;
            member.info->value->read(member.address, value, *this);
            // Restored so that a later error in the enclosing record names the right member.
            _member = outer;
            _options = nullptr;
        } else if (IsContent()) {
            throw ParseError("{} has no member \"{}\"", object.type->qualifiedName, key);
        }
    }
    RunAfterRead(object);
}

// Null is skipped here and, through `_ignoreNulls`, in nested records too: merging `{"a": null,
// "b": 3}` into a = 1, b = 2 gives a = 1, b = 3.
void Reader::Merge(void* value, const ValueType& type, const Json& source) {
    if (source.IsNull())
        return;
    const bool outer = std::exchange(_ignoreNulls, true);
    type.read(value, source, *this);
    _ignoreNulls = outer;
}

const TypeInfo* Reader::NamedType(const Json& source, const TypeInfo& declared) {
    const Json* name = source.Find("$type");
    if (!name)
        return nullptr;
    const TypeInfo* named = nullptr;
    const auto resolve = [&] {
        _line = name->Line();
        const std::string text = name->AsText();
        // The declared type is compared first, so it can be named without being in the registry.
        named = text == declared.wireName ? &declared : TypeRegistry::Global().Find(text);
        if (!named || !named->IsA(declared))
            throw ParseError("\"{}\" is no known kind of {}", text, declared.name);
    };
    // Within a read the outer `Located` adds the place; a call from outside needs its own.
    _locating ? resolve() : Located(*name, resolve);
    return named;
}

Object& Reader::FindObject(const Json& path, ObjectFilter fits, const std::type_info& wanted) {
    if (!IsContent())
        throw ParseError("only content can refer to objects");
    return _references->FindObject(path.AsText(), fits, wanted);
}

std::shared_ptr<void> Reader::LoadAsset(const Json& path, const TypeInfo& type) {
    if (!IsContent())
        throw ParseError("only content can refer to assets");
    return Assets::Load(path.AsText(), type);
}

// Each level copies its bases, then its members, then runs its hook. A base's hook therefore runs
// before the derived members are copied, whereas after a read the hooks wait until all members are
// in.
void Copier::CopyMembers(const TypeInfo& type, void* to, const void* from) const {
    void* original = const_cast<void*>(from);
    for (const TypeInfo::Base& base : type.bases)
        CopyMembers(*base.type, base.upcast(to), base.upcast(original));
    // Fields are always copied; a property is copied only if it can be both read and written.
    for (const MemberInfo& member : type.members)
        if (!member.isProperty || (member.readable && member.written))
            member.value->copy(member.address(to), member.address(original), *this);
    if (type.afterRead)
        type.afterRead(to);
}

Json WriteMembers(Instance object, bool withTypeName) {
    Json result = Json::MakeObject();
    if (withTypeName)
        result["$type"] = object.type->wireName;
    AppendMembers(object, result);
    return result;
}

} // namespace Velkaro::Engine
