#pragma once

#include "engine/json/json.h"
#include "engine/reflect/type_info.h"

#include <span>

namespace Velkaro::Engine {

/// Whether a candidate is of the class or interface that a reference wants.
using ObjectFilter = bool (*)(Object& candidate);

/// Gives meaning to the paths in content: objects in a scene, templates and assets.
class References {
public:
    /// Throws when the path leads nowhere.
    virtual Object& FindObject(std::string_view path, ObjectFilter fits, const std::type_info& wanted) = 0;

protected:
    ~References() = default;
};

/// One pass of filling objects from a value tree. Errors leave it as `ParseError`, with source, line and member.
class Reader {
public:
    /// For replies and saves: unknown members are ignored, and paths mean nothing.
    explicit Reader(std::string_view source = {}) : _source(source) {}
    /// For content: an unknown member is an error, and paths are followed.
    Reader(std::string_view source, References& references) : _source(source), _references(&references) {}

    /// The way in: reads a whole value, and says where it went wrong.
    void Read(void* value, const ValueType& type, const Json& source);
    void Read(Instance object, const Json& source);

    // The rest is for codecs.
    bool IsContent() const { return _references != nullptr; }
    const std::string& Source() const { return _source; }
    void ReadMembers(Instance object, const Json& source);
    /// The class that "$type" names, which must be a `declared`; null when the value names none.
    const TypeInfo* NamedType(const Json& source, const TypeInfo& declared);
    Object& FindObject(const Json& path, ObjectFilter fits, const std::type_info& wanted);
    std::shared_ptr<void> LoadAsset(const Json& path, const TypeInfo& type);
    /// The member being read, for the outermost map in it only; null afterwards.
    const MemberInfo* TakeMemberOptions() { return std::exchange(_options, nullptr); }
    /// Reads with null members left alone.
    void Merge(void* value, const ValueType& type, const Json& source);

private:
    template <class Work>
    void Located(const Json& source, Work work);

    std::string _source;
    References* _references = nullptr;
    const MemberInfo* _options = nullptr;
    const MemberInfo* _member = nullptr;
    int _line = 0;
    /// Inside `Located`, which adds the place to whatever goes wrong.
    bool _locating = false;
    bool _ignoreNulls = false;
};

/// One pass of copying a template: knows the copy of each object inside it.
class Copier {
public:
    /// The copy of an object inside the template; anything else stays itself.
    virtual Object* Remap(Object* original) const { return original; }
    void CopyMembers(const TypeInfo& type, void* to, const void* from) const;
};

/// An object's own members come first, then those of its bases.
Json WriteMembers(Instance object, bool withTypeName);
/// Reads `[1, 2]` or `{x: 1, y: 2}`, with one letter of `keys` for each float.
void ReadFloats(std::span<float> values, std::string_view keys, const Json& source);
Json WriteFloats(std::span<const float> values, std::string_view keys);

} // namespace Velkaro::Engine
