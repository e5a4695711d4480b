#pragma once

#include "engine/fwd.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names are known at run time, in a namespace or a class. Values are decimal literals.
///     VELKARO_ENUM(Tide, Low, High = 5);
#define VELKARO_ENUM(Name, ...)                                                                                        \
    enum class Name { __VA_ARGS__ };                                                                                   \
    static_assert(sizeof(::Velkaro::Engine::Detail::EnumListing<Name, #__VA_ARGS__>) > 0)

namespace Velkaro::Engine {

/// The names and values of one enumeration, in declared order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view listing);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// The first name with that value, or else the number.
    std::string NameOf(int value) const;
    std::optional<int> Find(std::string_view name, bool ignoreCase) const;

private:
    std::vector<Entry> _entries;
};

namespace Detail {

template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&source)[Size]) { std::copy_n(source, Size, text); }
    char text[Size];
};

// A friend that one template declares and another defines: the only way to attach the listing from inside a class too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-template-friend"
template <class E>
struct EnumKey {
    friend constexpr auto ListingOf(EnumKey);
};
#pragma GCC diagnostic pop

template <class E, Literal Listing>
struct EnumListing {
    friend constexpr auto ListingOf(EnumKey<E>) { return std::string_view(Listing.text); }
};

} // namespace Detail

template <class E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(ListingOf(Detail::EnumKey<E>()));
    return table;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTableOf<E>().Find(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace Velkaro::Engine
