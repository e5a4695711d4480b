#pragma once

#include "engine/reflect/codec.h"

#include <string>
#include <string_view>

namespace Velkaro::Core {

/// Turns values into JSON text and back, by their member tables. A text that does not fit throws `ParseError`.
class IJsonSystem {
public:
    virtual ~IJsonSystem() = default;

    template <class T>
    std::string SerializeObject(const T& data) const {
        return Serialize(ToJson(data));
    }

    template <class T>
    T DeserializeObject(std::string_view rawData) const {
        return FromJson<T>(Parse(rawData));
    }

    /// A new object of a class that is known only at run time.
    virtual std::shared_ptr<void> DeserializeObject(const TypeInfo& type, std::string_view rawData) const = 0;

    /// Fills an object in place: only the listed members that the text carries change.
    virtual void PopulateObject(std::string_view rawData, Instance target) const = 0;
    template <class T>
    void PopulateObject(std::string_view rawData, T& target) const {
        PopulateObject(rawData, Reflect(target));
    }

    /// Adds the entries that `data` lacks. Those it has keep their identity and take the members that are not null.
    template <class Map>
    void PopulateDictionary(Map& data, const Map& deserialized) const {
        for (const auto& [key, value] : deserialized) {
            if (data.count(key))
                Reader().Merge(&data.at(key), ValueTypeOf<typename Map::mapped_type>, ToJson(value));
            else
                data.emplace(key, value);
        }
    }

private:
    virtual std::string Serialize(const Json& tree) const = 0;
    virtual Json Parse(std::string_view rawData) const = 0;
};

class JsonSystem : public IJsonSystem {
public:
    using IJsonSystem::DeserializeObject;
    using IJsonSystem::PopulateObject;

    std::shared_ptr<void> DeserializeObject(const TypeInfo& type, std::string_view rawData) const override;
    void PopulateObject(std::string_view rawData, Instance target) const override;

private:
    std::string Serialize(const Json& tree) const override;
    Json Parse(std::string_view rawData) const override;
};

/// Reads a record whose class follows from its own members rather than from "$type":
///     template <> struct Codec<std::shared_ptr<IShip>> : Core::JsonCreationConverter<IShip, &PickShip> {};
template <class T, std::shared_ptr<T> (*Create)(const Json& source)>
struct JsonCreationConverter {
    static void Read(std::shared_ptr<T>& value, const Json& source, Reader& reader) {
        value = source.IsNull() ? nullptr : Create(source);
        if (value)
            reader.ReadMembers(Reflect(*value), source);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? WriteMembers(Reflect(*value), false) : Json(); }
};

} // namespace Velkaro::Core
