#pragma once

#include "engine/core/ordered_map.h"
#include "engine/reflect/type_info.h"

#include <concepts>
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
