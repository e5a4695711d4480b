#pragma once

#include "engine/core/ordered_map.h"
#include "engine/reflect/type_info.h"

#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Core {

/// Records by id, in the order they came. An entry that was sent as null holds none.
template <class Record>
using RecordMap = OrderedMap<std::string, std::shared_ptr<Record>>;

template <class Map>
std::vector<std::string> IdsOf(const Map& map) {
    std::vector<std::string> ids;
    ids.reserve(map.size());
    for (const auto& entry : map)
        ids.push_back(entry.first);
    return ids;
}

/// The records of a map, without the entries that hold none.
template <class Record>
std::vector<std::shared_ptr<Record>> RecordsOf(const RecordMap<Record>& map) {
    std::vector<std::shared_ptr<Record>> records;
    for (const auto& [id, record] : map)
        if (record)
            records.push_back(record);
    return records;
}

/// The records of a map that pass a filter, in the map's order, without the entries that hold none. Nothing is
/// copied: the filter runs while the sequence is walked, on every walk, so it sees the records as they are then. Walk
/// it only while the map stays as it is.
template <class Record>
class RecordSequence {
public:
    using Filter = std::function<bool(const std::string& id, const Record& record)>;
    using Entries = RecordMap<Record>;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<Record>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        Iterator(typename Entries::const_iterator at, typename Entries::const_iterator end,
                 std::shared_ptr<const Filter> filter)
            : _at(at), _end(end), _filter(std::move(filter)) {
            SkipRejected();
        }

        reference operator*() const { return _at->second; }
        pointer operator->() const { return &_at->second; }
        Iterator& operator++() {
            ++_at;
            SkipRejected();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void SkipRejected() {
            while (_at != _end && (!_at->second || (*_filter && !(*_filter)(_at->first, *_at->second))))
                ++_at;
        }

        typename Entries::const_iterator _at;
        typename Entries::const_iterator _end;
        std::shared_ptr<const Filter> _filter;
    };

    /// Without a filter every record passes.
    explicit RecordSequence(const Entries& entries, Filter filter = {})
        : _entries(&entries), _filter(std::make_shared<const Filter>(std::move(filter))) {}

    Iterator begin() const { return {_entries->begin(), _entries->end(), _filter}; }
    Iterator end() const { return {_entries->end(), _entries->end(), _filter}; }
    bool empty() const { return begin() == end(); }

private:
    const Entries* _entries;
    std::shared_ptr<const Filter> _filter;
};

/// Templates of a kind that a game may extend. After `Narrow<Derived>()` every template in it is a `Derived`.
template <class Record>
class ExtensibleRecordMap : public RecordMap<Record> {
public:
    template <std::derived_from<Record> Derived>
    void Narrow() {
        _type = &TypeOf<Derived>();
    }

    const TypeInfo& RecordType() const { return *_type; }

    /// A template of another class is stored as none.
    void Set(const std::string& id, std::shared_ptr<Record> record) {
        const bool fits = record && Reflect(*record).type->IsA(*_type);
        this->insert_or_assign(id, fits ? std::move(record) : nullptr);
    }

    /// Null when there is none.
    template <std::derived_from<Record> Derived>
    std::shared_ptr<Derived> FindAs(const std::string& id) const {
        return std::dynamic_pointer_cast<Derived>(ValueOr(*this, id));
    }

private:
    const TypeInfo* _type = &TypeOf<Record>();
};

} // namespace Velkaro::Core
