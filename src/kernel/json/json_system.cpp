/*
 * Moves JSON text into reflected objects, new or existing, by way of a `Json` tree, and dumps such
 * trees as text.
 */
#include "kernel/json/json_system.h"

namespace Velkaro::Core {
namespace {

void Fill(Instance target, const Json& source) {
    if (!source.IsObject())
        throw ParseError("expected an object to fill {} from", target.type->name);
    Reader().Read(target, source);
}

} // namespace

std::shared_ptr<void> JsonSystem::DeserializeObject(const TypeInfo& type, std::string_view rawData) const {
    const Json source = Parse(rawData);
    if (source.IsNull())
        return nullptr;
    // A class named in the text takes precedence over the requested one.
    const TypeInfo* named = Reader().NamedType(source, type);
    const TypeInfo& real = named ? *named : type;
    if (!real.create)
        throw ParseError("{} cannot be created", real.name);
    // Owned before it is filled, so that a throw from `Fill` still destroys it.
    const std::shared_ptr<void> object(real.create(), real.destroy);
    Fill({object.get(), &real}, source);
    // Shares ownership with `object` but points to its `type` part, so `real.destroy` still gets
    // the full object.
    return {object, real.Upcast(object.get(), type)};
}

void JsonSystem::PopulateObject(std::string_view rawData, Instance target) const {
    Fill(target, Parse(rawData));
}

std::string JsonSystem::Serialize(const Json& tree) const {
    return tree.Dump();
}

Json JsonSystem::Parse(std::string_view rawData) const {
    return Json::Parse(rawData);
}

} // namespace Velkaro::Core
