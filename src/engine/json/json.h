#pragma once

#include "engine/fwd.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Velkaro::Engine {

/// The value tree of JSON and YAML. Objects keep insertion order, and each parsed value knows its line.
/// Asking for the wrong kind throws `ParseError`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    /// Is written in the shortest form that gives this float back.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const void*) = delete;
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json MakeArray(std::initializer_list<Json> items = {});
    static Json MakeObject(std::initializer_list<Member> members = {});

    /// Empty, cut or too deeply nested text throws `ParseError`, which names `source` and the line.
    static Json Parse(std::string_view text, std::string_view source = {});
    static Json ParseYaml(std::string_view text, std::string_view source = {});
    /// Compact unless an indent is given. NaN and the infinities are written as texts, which `AsDouble` reads.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    /// An integer is a number too.
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Number; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Scalars convert where nothing is lost: "12" and 12.0 read as 12, and 12 as "12". Null converts to nothing.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    /// Null becomes an array.
    Json& Add(Json item);

    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    /// The member with exactly this key; null when there is none, or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Throws when the member is missing.
    const Json& At(std::string_view key) const;
    /// A missing member reads as null.
    const Json& operator[](std::string_view key) const;
    /// Adds a missing member. Null becomes an object.
    Json& operator[](std::string_view key);
    bool Remove(std::string_view key);

    /// The number of items or members; 0 for a scalar.
    std::size_t Size() const;

    /// Counted from 1; 0 for a value that was not parsed.
    int Line() const { return _line; }
    void SetLine(int line) { _line = line; }

    /// Numbers compare by value, objects member by member in order.
    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        _value;
    int _line = 0;
};

} // namespace Velkaro::Engine
