#pragma once

#include "engine/core/ordered_map.h"
#include "engine/json/json.h"
#include "kernel/collections/collection_errors.h"

namespace Velkaro::Core {

/// An ordered map that is stored as two lists, `m_Keys` and `m_Values`, so that any value can be a key. Where the keys
/// are texts, numbers or enumerations, content may write a plain map instead.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    using OrderedMap<TKey, TValue>::OrderedMap;

    void Add(TKey key, TValue value) {
        if (!this->try_emplace(key, std::move(value)).second)
            throw DuplicateItemException("The key {} is already present.", ElementText(key));
    }

    /// The first key with this value. Throws when there is none.
    const TKey& KeyOf(const TValue& value) const {
        for (const auto& entry : *this)
            if (entry.second == value)
                return entry.first;
        throw ItemNotFoundException("No key has the value {}.", ElementText(value));
    }
};

} // namespace Velkaro::Core

namespace Velkaro::Engine {

class Copier;
class Reader;
template <class T>
struct Codec;

template <class TKey, class TValue>
struct Codec<Core::SerializableDictionary<TKey, TValue>> {
    using Dictionary = Core::SerializableDictionary<TKey, TValue>;

    static void Read(Dictionary& dictionary, const Json& source, Reader& reader) {
        std::vector<TKey> keys;
        std::vector<TValue> values;
        const bool asLists = source.IsNull() || source.Contains("m_Keys");
        Json lists = asLists ? source : Json();
        if (!asLists) {
            for (const auto& [key, value] : source.Members()) {
                lists["m_Keys"].Add(key);
                lists["m_Values"].Add(value);
            }
        }
        Codec<std::vector<TKey>>::Read(keys, lists["m_Keys"], reader);
        Codec<std::vector<TValue>>::Read(values, lists["m_Values"], reader);
        if (keys.size() != values.size())
            throw ParseError("{} keys but {} values", keys.size(), values.size());

        dictionary.clear();
        for (std::size_t i = 0; i < keys.size(); ++i)
            dictionary.Add(keys[i], values[i]);
    }

    static Json Write(const Dictionary& dictionary) {
        Json stored = Json::MakeObject({{"m_Keys", Json::MakeArray()}, {"m_Values", Json::MakeArray()}});
        for (const auto& [key, value] : dictionary) {
            stored["m_Keys"].Add(Codec<TKey>::Write(key));
            stored["m_Values"].Add(Codec<TValue>::Write(value));
        }
        return stored;
    }

    static void Copy(Dictionary& to, const Dictionary& from, const Copier& copier) {
        Codec<OrderedMap<TKey, TValue>>::Copy(to, from, copier);
    }
};

} // namespace Velkaro::Engine
