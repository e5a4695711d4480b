#pragma once

#include "engine/reflect/type_info.h"

#include <map>
#include <mutex>

namespace Velkaro::Engine {

/// The classes that text can name. Where two share a short name, the first one registered (the lower layer's) has it,
/// and the other goes by its qualified name, such as "Prototype.Menu".
class TypeRegistry {
public:
    static TypeRegistry& Global();

    template <class... Classes>
    void Add() {
        (Add(TypeOf<Classes>()), ...);
    }
    void Add(const TypeInfo& type);

    /// By short, qualified or wire name; null when there is none.
    const TypeInfo* Find(std::string_view name) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, const TypeInfo*, std::less<>> _byName;
};

} // namespace Velkaro::Engine
