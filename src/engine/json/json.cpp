#include "engine/json/json.h"

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Velkaro::Engine {

namespace {

/// The double that is written with the same digits as this float: 0.1f becomes 0.1, not 0.10000000149.
double Widen(float value) {
    if (!std::isfinite(value))
        return value;
    char digits[32];
    double wide = 0;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, wide);
    return wide;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    _line = other._line;
    return *this;
}

Json Json::MakeArray(std::initializer_list<Json> items) {
    Json array;
    array._value.emplace<std::vector<Json>>(items);
    return array;
}

Json Json::MakeObject(std::initializer_list<Member> members) {
    Json object;
    object._value.emplace<std::vector<Member>>(members);
    return object;
}

void Json::ThrowExpected(std::string_view expected) const {
    // The value itself stays out of the message: it may be a secret, and errors are logged.
    static constexpr std::string_view kinds[] = {"null",   "a bool", "an integer", "a number",
                                                 "a text", "a list", "an object"};
    throw ParseError("expected {}, found {}", expected, kinds[_value.index()]);
}

bool Json::AsBool() const {
    if (IsBool())
        return std::get<bool>(_value);
    if (IsInteger())
        return std::get<std::int64_t>(_value) != 0;
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (Strings::EqualsIgnoreCase(*text, "true") || *text == "1")
            return true;
        if (Strings::EqualsIgnoreCase(*text, "false") || *text == "0")
            return false;
    }
    ThrowExpected("a bool");
}

int Json::AsInt() const {
    const std::int64_t wide = AsInt64();
    if (!std::in_range<int>(wide))
        throw ParseError("{} does not fit 32 bits", wide);
    return static_cast<int>(wide);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger())
        return std::get<std::int64_t>(_value);
    if (const auto* text = std::get_if<std::string>(&_value))
        if (const std::optional<std::int64_t> parsed = TryParseInt64(*text))
            return *parsed;
    if (const auto* number = std::get_if<double>(&_value); number && *number == Round(*number))
        if (std::abs(*number) < 0x1p63)
            return static_cast<std::int64_t>(*number);
    ThrowExpected("a whole number");
}

float Json::AsFloat() const {
    const double wide = AsDouble();
    // A float's own shortest digits may lie a little above the largest float.
    if (std::isfinite(wide) && std::abs(wide) > 3.4028235e38)
        throw ParseError("{} does not fit a float", wide);
    const double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::isfinite(wide) ? std::clamp(wide, -largest, largest) : wide);
}

double Json::AsDouble() const {
    if (const auto* number = std::get_if<double>(&_value))
        return *number;
    if (IsInteger())
        return static_cast<double>(std::get<std::int64_t>(_value));
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (*text == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (*text == "Infinity" || *text == "-Infinity")
            return std::numeric_limits<double>::infinity() * (text->front() == '-' ? -1 : 1);
        if (const std::optional<double> parsed = TryParseDouble(*text))
            return *parsed;
    }
    ThrowExpected("a number");
}

std::string Json::AsText() const {
    switch (GetKind()) {
    case Kind::Text: return std::get<std::string>(_value);
    case Kind::Bool: return std::get<bool>(_value) ? "true" : "false";
    case Kind::Integer: return std::to_string(std::get<std::int64_t>(_value));
    case Kind::Number: return fmt::format("{}", std::get<double>(_value));
    default: ThrowExpected("a text");
    }
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray())
        ThrowExpected("a list");
    return std::get<std::vector<Json>>(_value);
}

std::vector<Json>& Json::Items() {
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}

Json& Json::Add(Json item) {
    if (IsNull())
        *this = MakeArray();
    return Items().emplace_back(std::move(item));
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject())
        ThrowExpected("an object");
    return std::get<std::vector<Member>>(_value);
}

std::vector<Json::Member>& Json::Members() {
    return const_cast<std::vector<Member>&>(std::as_const(*this).Members());
}

const Json* Json::Find(std::string_view key) const {
    const auto* members = std::get_if<std::vector<Member>>(&_value);
    if (!members)
        return nullptr;
    // Of a key that a parsed text repeats, the last holds.
    for (auto member = members->rbegin(); member != members->rend(); ++member)
        if (member->first == key)
            return &member->second;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member)
        throw ParseError("\"{}\" is missing", key);
    return *member;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

Json& Json::operator[](std::string_view key) {
    if (IsNull())
        *this = MakeObject();
    Json* member = Find(key);
    return member ? *member : Members().emplace_back(key, Json()).second;
}

bool Json::Remove(std::string_view key) {
    return IsObject() && std::erase_if(Members(), [&](const Member& member) { return member.first == key; }) > 0;
}

std::size_t Json::Size() const {
    return IsArray() ? Items().size() : IsObject() ? Members().size() : 0;
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && GetKind() != other.GetKind())
        return AsDouble() == other.AsDouble();
    return _value == other._value;
}

} // namespace Velkaro::Engine
