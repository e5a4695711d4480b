/*
 * Turns the text of an enumerator list into pairs of a name and a value, counting up as the
 * language does, and looks them up from either side. The constructor does all the parsing, and the
 * names stay views, so the listing has to outlive the table. Where values repeat, the first in
 * declared order answers.
 */
#include "engine/core/enum.h"

#include "engine/core/error.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace Velkaro::Engine {

namespace {

/// Stays a view: the names point into the listing.
std::string_view WithoutBlanks(std::string_view text) {
    // For nothing but blanks the first search gives `npos`, so the whole text goes; the second
    // then gives `npos` too, and `npos + 1` wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

EnumTable::EnumTable(std::string_view listing) {
    int next = 0;
    while (!listing.empty()) {
        const std::string_view item = listing.substr(0, listing.find(','));
        // The last item has no comma after it to skip.
        listing.remove_prefix(std::min(item.size() + 1, listing.size()));

        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view written = WithoutBlanks(item.substr(equals + 1));
            std::optional<int> value = TryParseInt(written);
            if (!value && !(value = Find(written, false)))
                throw Error("The value of the enumerator {} is neither a decimal literal nor an earlier name", item);
            // `Low, High = 5, Top = High, Next` gives 0, 5, 5 and 6.
            next = *value;
        }
        if (const std::string_view name = WithoutBlanks(item.substr(0, equals)); !name.empty())
            _entries.push_back({name, next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(_entries, value, &Entry::value);
    return entry == _entries.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumTable::Find(std::string_view name, bool ignoreCase) const {
    // An exact match wins even when case is ignored: of `low, Low`, the name `Low` finds the
    // second.
    auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end() && ignoreCase)
        entry = std::ranges::find_if(_entries,
                                     [&](const Entry& other) { return Strings::EqualsIgnoreCase(other.name, name); });
    return entry == _entries.end() ? std::nullopt : std::optional(entry->value);
}

} // namespace Velkaro::Engine
