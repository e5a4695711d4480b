/*
 * Chooses at compile time how a type is read from `Json`, written to it and copied. `ValueTypeOf`
 * wraps a codec in functions over `void*`, the form in which `Reader` and `Copier` call it without
 * knowing the type. Containers and wrappers hand their contents to the codecs of the element
 * types, while described classes go to `Reader::ReadMembers`, which calls the codec of each member
 * it finds, so the two sides recurse through each other. Many reads begin with the value that is
 * already there, so what the source leaves out is kept.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/observable.h"
#include "engine/core/ref.h"
#include "engine/reflect/reader.h"
#include "engine/ui/fwd.h"

#include <array>
#include <optional>

namespace Velkaro::Engine {

/// Reads, writes and copies a `T`. Covers bool, integers, floats, texts, `VELKARO_ENUM`s, the maths types, `Json`,
/// optional, vector, array, maps, `Observable`, `shared_ptr` (with "$type"; an asset by its path), `Ref`, `Injected`,
/// `SceneEvent` and every class with a `Describe`. Specialise it for anything else; `Copy` may be left out.
template <class T>
struct Codec {
    // Depends on `T`, so it fails only when a type without a specialisation of its own ends up
    // here.
    static_assert(Detail::Described<T>, "Give this class a Describe function, or specialise Codec");

    static void Read(T& value, const Json& source, Reader& reader) { reader.ReadMembers(Reflect(value), source); }
    static Json Write(const T& value) { return WriteMembers(Reflect(value), false); }
    static void Copy(T& to, const T& from, const Copier& copier) { copier.CopyMembers(TypeOf<T>(), &to, &from); }
};

// Uses the codec's `Copy` if it has one, else plain assignment. An `int` is assigned, while a
// vector of records must go through `Copy`, since assignment would leave both vectors sharing the
// same records.
template <class T>
void CopyValue(T& to, const T& from, const Copier& copier) {
    if constexpr (requires { Codec<T>::Copy(to, from, copier); })
        Codec<T>::Copy(to, from, copier);
    else
        to = from;
}

// The lambdas cast without a check: the pointers must be to exactly a `T`, not to a derived object
// or another base part of it.
template <class T>
inline constexpr ValueType ValueTypeOf{
    [](void* value, const Json& source, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), source, reader); },
    [](const void* value) -> Json { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const Copier& copier) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
    },
    &typeid(T)};

namespace Detail {

template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);

// A type added here also needs its `ReadValue` and `WriteValue` overloads and its instantiation in
// codec.cpp.
template <class T>
concept Plain =
    OneOf<T, bool, float, double, std::string, Json, Vec2, Vec3, Vec4, Vec2Int, Vec3Int, Quat, Color, Rect, Bounds>;

// Asking for `mapped_type` keeps sets out, which have only a `key_type`.
template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
};

int ReadEnum(const EnumTable& table, const Json& source, const Reader& reader);
std::shared_ptr<void> CreateShared(const TypeInfo& real, const TypeInfo& declared);
[[noreturn]] void ThrowOutOfRange(const Json& source);

} // namespace Detail

template <Detail::Plain T>
struct Codec<T> {
    static void Read(T& value, const Json& source, Reader& reader);
    static Json Write(const T& value);
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static void Read(T& value, const Json& source, Reader&) {
        // Read wide first, so that a number that does not fit is refused instead of wrapped: 300
        // for an 8-bit unsigned integer throws and does not become 44, and -1 throws for any
        // unsigned type.
        const std::int64_t wide = source.AsInt64();
        if (!std::in_range<T>(wide))
            Detail::ThrowOutOfRange(source);
        value = static_cast<T>(wide);
    }
    static Json Write(T value) { return value; }
};

/// Read by name or number; written as the number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& source, Reader& reader) {
        value = static_cast<T>(Detail::ReadEnum(EnumTableOf<T>(), source, reader));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    // A value that is present is filled in place and keeps what the source does not mention; an
    // empty optional gets a default `T` first. Null never reaches the inner codec, so an optional
    // text becomes empty rather than "".
    static void Read(std::optional<T>& value, const Json& source, Reader& reader) {
        if (source.IsNull())
            value.reset();
        else
            Codec<T>::Read(value ? *value : value.emplace(), source, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Copier& copier) {
        // `emplace` starts from a new `T`, so nothing of the old value shows through. `to` and
        // `from` must be different objects.
        if (from)
            CopyValue(to.emplace(), *from, copier);
        else
            to.reset();
    }
};

/// Replaced whole; null reads as empty.
template <class T>
struct Codec<std::vector<T>> {
    // Items are built from `T{}` and do not merge with those they replace. The old vector is
    // exchanged only after the last item was read, so a failure leaves it as it was.
    static void Read(std::vector<T>& value, const Json& source, Reader& reader) {
        std::vector<T> items;
        if (!source.IsNull()) {
            items.reserve(source.Size());
            for (const Json& json : source.Items()) {
                T item{};
                Codec<T>::Read(item, json, reader);
                items.push_back(std::move(item));
            }
        }
        value = std::move(items);
    }
    static Json Write(const std::vector<T>& value) {
        Json items = Json::MakeArray();
        for (const T& item : value)
            items.Add(Codec<T>::Write(item));
        return items;
    }
    // `to` is cleared before `from` is read, so the two must not be the same vector.
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Copier& copier) {
        to.clear();
        for (const T& original : from) {
            T item{};
            CopyValue(item, original, copier);
            to.push_back(std::move(item));
        }
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    // A wrong count throws before anything changes. Unlike in a vector, the items are filled in
    // place: they keep what the source leaves out, and a failure at one item leaves those before
    // it changed.
    static void Read(std::array<T, Size>& value, const Json& source, Reader& reader) {
        if (source.Items().size() != Size)
            throw ParseError("expected {} items", Size);
        for (std::size_t i = 0; i < Size; ++i)
            Codec<T>::Read(value[i], source.Items()[i], reader);
    }
    static Json Write(const std::array<T, Size>& value) {
        return Codec<std::vector<T>>::Write({value.begin(), value.end()});
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const Copier& copier) {
        for (std::size_t i = 0; i < Size; ++i)
            CopyValue(to[i], from[i], copier);
    }
};

/// An object whose keys are texts, numbers or enumeration names. Entries that the text does not carry stay.
/// Null empties the map; `[]`, which some servers send for an empty object, reads as `{}`.
template <Detail::MapLike Map>
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Read(Map& map, const Json& source, Reader& reader) {
        // These belong to the member that holds this map. They are taken before the entries are
        // read, because reading an entry's own members sets and clears the reader's options.
        const MemberInfo* options = reader.TakeMemberOptions();
        // With `replaceWhole` the old entries go even if the source is `{}` or `[]`; without it,
        // those two leave the map untouched.
        if (source.IsNull() || (options && options->replaceWhole))
            map.clear();
        if (source.IsNull() || (source.IsArray() && source.Size() == 0))
            return;
        for (const auto& [name, json] : source.Members()) {
            if (name == "$type")
                continue;
            Key key{};
            Codec<Key>::Read(key, name, reader);
            // Suppose an entry holds a = 1 and b = 2 and the source gives it `{"b": 3}`. With
            // `mergeEntries` a stays 1; without it the entry is built anew and a returns to its
            // default. A key that is not in the map yet is built anew either way.
            if (options && options->mergeEntries && map.count(key)) {
                reader.Merge(&map.at(key), ValueTypeOf<Value>, json);
            } else {
                Value value{};
                Codec<Value>::Read(value, json, reader);
                map.insert_or_assign(std::move(key), std::move(value));
            }
        }
    }
    static Json Write(const Map& map) {
        Json object = Json::MakeObject();
        for (const auto& [key, value] : map) {
            // Object keys must be text, so an enum key is written by name although an enum value
            // is written as its number. Other keys use the text of their written form, so 7
            // becomes "7".
            if constexpr (std::is_enum_v<Key>)
                object.Members().emplace_back(EnumName(key), Codec<Value>::Write(value));
            else
                object.Members().emplace_back(Codec<Key>::Write(key).AsText(), Codec<Value>::Write(value));
        }
        return object;
    }
    static void Copy(Map& to, const Map& from, const Copier& copier) {
        to.clear();
        for (const auto& [key, value] : from)
            CopyValue(to[key], value, copier);
    }
};

template <class T>
struct Codec<Observable<T>> {
    // Works on a copy that starts as the present value, and calls `Set` once, only after the read
    // has succeeded.
    static void Read(Observable<T>& value, const Json& source, Reader& reader) {
        T next = value.Get();
        Codec<T>::Read(next, source, reader);
        value.Set(std::move(next));
    }
    static Json Write(const Observable<T>& value) { return Codec<T>::Write(value.Get()); }
};

/// A record that exists is filled in place, unless "$type" names another class. In content an asset is named by its
/// path and shared, also by the copies of a template; any other record is copied.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const Json& source, Reader& reader) {
        if (source.IsNull()) {
            value.reset();
        } else if (IsAsset() && source.IsText()) {
            value = std::static_pointer_cast<T>(reader.LoadAsset(source, TypeOf<Record>()));
        } else {
            const TypeInfo* named = reader.NamedType(source, TypeOf<Record>());
            // A new record is made when there is none, when "$type" names another class than the
            // present one, and for every asset, since filling an asset in place would change it
            // for all who share it. Without "$type", a record of a derived class keeps its class
            // and is filled through `Reflect`, with that class's own members.
            if (!value || IsAsset() || (named && named != Reflect(*value).type))
                value = Create(named ? *named : TypeOf<Record>());
            reader.ReadMembers(Reflect(*value), source);
        }
    }
    static Json Write(const std::shared_ptr<T>& value) {
        if (!value)
            return {};
        const Instance record = Reflect(*value);
        // "$type" is written only if the real class differs from the declared one, which is the
        // case where reading back could not tell which class to create.
        return WriteMembers(record, record.type != &TypeOf<Record>());
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Copier& copier) {
        if (!from || IsAsset()) {
            to = from;
            return;
        }
        // The copy gets the original's real class, not `T`. Both addresses come from `Reflect`
        // because `CopyMembers` expects them to match `original.type`, and a `T` part can lie
        // elsewhere in the object.
        const Instance original = Reflect(*from);
        to = Create(*original.type);
        copier.CopyMembers(*original.type, Reflect(*to).address, original.address);
    }

private:
    static constexpr bool IsAsset() { return std::is_base_of_v<Asset, T>; }
    static std::shared_ptr<T> Create(const TypeInfo& real) {
        // `if constexpr` lets this compile for an abstract `Record`. That case, like any derived
        // class, falls through to `CreateShared`, which throws if the type cannot be created.
        if (&real == &TypeOf<Record>()) {
            if constexpr (std::is_default_constructible_v<Record>)
                return std::make_shared<Record>();
        }
        return std::static_pointer_cast<T>(Detail::CreateShared(real, TypeOf<Record>()));
    }
};

namespace Detail {

template <class T>
struct RefCodec {
    // The filter lets the search accept only objects that are a `T`. `dynamic_cast` also works
    // where `T` is an interface that does not derive from `Object`.
    static void Read(Ref<T>& value, const Json& source, Reader& reader) {
        const ObjectFilter fits = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = source.IsNull() ? nullptr : dynamic_cast<T*>(&reader.FindObject(source, fits, typeid(T)));
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Copier& copier) {
        // The copy refers to whatever `Remap` returns for the original's target; if that is null
        // or no `T`, the reference ends up empty.
        to = from ? dynamic_cast<T*>(copier.Remap(const_cast<Object*>(&AsObject(*from)))) : nullptr;
    }
};

/// The same, compiled once beside the class, for a class that many describe members of without seeing its definition.
template <class T>
struct OutOfLineRefCodec {
    static void Read(Ref<T>& value, const Json& source, Reader& reader);
    static Json Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Copier& copier);
};

// Defined outside the class so that it is not inline: `extern template` does not hold back the
// instantiation of inline functions.
template <class T>
void OutOfLineRefCodec<T>::Read(Ref<T>& value, const Json& source, Reader& reader) {
    RefCodec<T>::Read(value, source, reader);
}

template <class T>
void OutOfLineRefCodec<T>::Copy(Ref<T>& to, const Ref<T>& from, const Copier& copier) {
    RefCodec<T>::Copy(to, from, copier);
}

} // namespace Detail

/// A path to an object or a component; see docs/content/scenes.md. Never written.
template <class T>
struct Codec<Ref<T>> : Detail::RefCodec<T> {};

// The transforms: most holders of one only place things through it. Instantiated in their source files.
template <>
struct Codec<Ref<Transform>> : Detail::OutOfLineRefCodec<Transform> {};
template <>
struct Codec<Ref<RectTransform>> : Detail::OutOfLineRefCodec<RectTransform> {};
// Spares including files these bodies, whose `dynamic_cast` needs the complete class. One source
// file must instantiate each, or linking fails.
extern template struct Detail::OutOfLineRefCodec<Transform>;
extern template struct Detail::OutOfLineRefCodec<RectTransform>;

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Fills a value in place: only the members that the tree carries change. Throws `ParseError`.
template <class T>
void Populate(T& value, const Json& source, std::string_view sourceName = {}) {
    Reader(sourceName).Read(&value, ValueTypeOf<T>, source);
}

// Members that the source does not carry keep the defaults of `T{}`, which `T` must therefore
// allow.
template <class T>
T FromJson(const Json& source, std::string_view sourceName = {}) {
    T value{};
    Populate(value, source, sourceName);
    return value;
}

} // namespace Velkaro::Engine
