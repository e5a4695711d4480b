/*
 * Converts the plain value types to and from `Json`, and holds the helpers behind the codecs for
 * enums, integers and shared pointers. `Codec<T>::Read` and `Write` choose a `ReadValue` or
 * `WriteValue` overload by type. Values made of several numbers pass through `ReadComponents` and
 * `WriteComponents`, which take their keys as one string with a letter per component.
 */
#include "engine/reflect/codec.h"

#include "engine/text/numbers.h"

#include <glm/gtc/type_ptr.hpp>

namespace Velkaro::Engine {

namespace {

// Accepts three forms. For a `Vec3`, `{"y": 2}` changes y alone, `[1, 2, 3]` sets all in order,
// and a single `5` gives (5, 5, 5); an array of another length throws. `keys` may be longer than
// `values`, as with "xyzw" here, but not shorter.
template <class T>
void ReadComponents(std::span<T> values, std::string_view keys, const Json& source, T (Json::*convert)() const) {
    if (source.IsObject()) {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (const Json* component = source.Find(keys.substr(i, 1)))
                values[i] = (component->*convert)();
    } else if (!source.IsArray()) {
        std::ranges::fill(values, (source.*convert)());
    } else if (source.Size() == values.size()) {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = (source.Items()[i].*convert)();
    } else {
        throw ParseError("expected {} numbers", values.size());
    }
}

template <class T>
Json WriteComponents(std::span<const T> values, std::string_view keys) {
    Json object = Json::MakeObject();
    for (std::size_t i = 0; i < values.size(); ++i)
        object[keys.substr(i, 1)] = values[i];
    return object;
}

void ReadValue(bool& value, const Json& source) {
    value = source.AsBool();
}

void ReadValue(float& value, const Json& source) {
    value = source.AsFloat();
}

void ReadValue(double& value, const Json& source) {
    value = source.AsDouble();
}

void ReadValue(std::string& value, const Json& source) {
    value = source.IsNull() ? std::string() : source.AsText();
}

void ReadValue(Json& value, const Json& source) {
    value = source;
}

template <glm::length_t Size>
void ReadValue(glm::vec<Size, float>& value, const Json& source) {
    ReadFloats({glm::value_ptr(value), Size}, "xyzw", source);
}

template <glm::length_t Size>
void ReadValue(glm::vec<Size, int>& value, const Json& source) {
    ReadComponents<int>({glm::value_ptr(value), Size}, "xyz", source, &Json::AsInt);
}

// A rotation is written as Euler angles. The present value is converted first, so `{"y": 90}`
// replaces one angle and keeps the other two.
void ReadValue(Quat& value, const Json& source) {
    Vec3 degrees = ToEuler(value);
    ReadValue(degrees, source);
    value = FromEuler(degrees);
}

void ReadValue(Color& value, const Json& source) {
    if (source.IsText()) {
        const std::optional<Color> color = Color::FromHex(source.AsText());
        if (!color)
            throw ParseError("\"{}\" is no colour", source.AsText());
        value = *color;
        return;
    }
    // Caught here because `ReadComponents` would take null for a single number and the message
    // would not mention the quotes.
    if (source.IsNull())
        throw ParseError("expected a colour; \"#RRGGBB\" needs its quotes");
    // Starting from the present channels lets `{"a": 0.5}` keep the colour; a bare `0.5` sets all
    // four, alpha included.
    float channels[] = {value.r, value.g, value.b, value.a};
    ReadFloats(channels, "rgba", source);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void ReadValue(Rect& value, const Json& source) {
    float numbers[] = {value.x, value.y, value.width, value.height};
    ReadFloats(numbers, "xywh", source);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Without a "center" the present centre stays.
void ReadValue(Bounds& value, const Json& source) {
    ReadValue(value.size, source.At("size"));
    if (const Json* center = source.Find("center"))
        ReadValue(value.center, *center);
}

Json WriteValue(const Json& value) {
    return value;
}

template <glm::length_t Size, class T>
Json WriteValue(const glm::vec<Size, T>& value) {
    return WriteComponents<T>({glm::value_ptr(value), Size}, "xyzw");
}

Json WriteValue(const Quat& value) {
    return WriteValue(ToEuler(value));
}

Json WriteValue(const Color& value) {
    return WriteFloats(std::array{value.r, value.g, value.b, value.a}, "rgba");
}

Json WriteValue(const Rect& value) {
    return WriteFloats(std::array{value.x, value.y, value.width, value.height}, "xywh");
}

Json WriteValue(const Bounds& value) {
    return Json::MakeObject({{"center", WriteValue(value.center)}, {"size", WriteValue(value.size)}});
}

} // namespace

template <Detail::Plain T>
void Codec<T>::Read(T& value, const Json& source, Reader&) {
    ReadValue(value, source);
}

template <Detail::Plain T>
Json Codec<T>::Write(const T& value) {
    return WriteValue(value);
}

// The bodies of `Read` and `Write` are visible only in this source file, so each type in
// `Detail::Plain` needs its line here, or its users fail to link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Json>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Vec2Int>;
template struct Codec<Vec3Int>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Bounds>;

void ReadFloats(std::span<float> values, std::string_view keys, const Json& source) {
    ReadComponents(values, keys, source, &Json::AsFloat);
}

Json WriteFloats(std::span<const float> values, std::string_view keys) {
    return WriteComponents(values, keys);
}

// Booleans are looked up by their text, like names, instead of being turned into 0 or 1. A number
// is returned as it is, without a check that the table has an entry for it.
int Detail::ReadEnum(const EnumTable& table, const Json& source, const Reader& reader) {
    if (!source.IsText() && !source.IsBool())
        return source.AsInt();
    const std::string name = source.AsText();
    if (const std::optional<int> value = table.Find(name, true))
        return *value;
    // Names go first. Outside content, text such as "3" then counts as the number 3; in content it
    // fails like an unknown name.
    if (const std::optional<int> number = TryParseInt(name); number && !reader.IsContent())
        return *number;

    std::string known;
    for (const EnumTable::Entry& entry : table.Entries())
        known.append(known.empty() ? "" : ", ").append(entry.name);
    throw ParseError("\"{}\" is none of {}", name, known);
}

std::shared_ptr<void> Detail::CreateShared(const TypeInfo& real, const TypeInfo& declared) {
    if (!real.create)
        throw ParseError("\"$type\" must say which kind of {} this is", declared.name);
    // Owned from here on, so the object is destroyed through its real type even if the upcast
    // below fails.
    const std::shared_ptr<void> object(real.create(), real.destroy);
    void* address = real.Upcast(object.get(), declared);
    if (!address)
        throw Error("{} does not list {} as a base", real.name, declared.name);
    // Shares ownership of the whole object but points at its `declared` part, which may lie at
    // another address. Callers can therefore cast the `void` pointer straight to the declared
    // class.
    return {object, address};
}

void Detail::ThrowOutOfRange(const Json& source) {
    throw ParseError("{} is out of range", source.AsText());
}

} // namespace Velkaro::Engine
