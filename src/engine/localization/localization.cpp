/*
 * Looks texts up by language, sheet and key, falling back on the default language. The Texts
 * object reads the CSV sheets when it is constructed and also holds the current language, the
 * listeners and the keys already reported as missing. The free functions all fetch that one object
 * from the Runtime, so a switch of language shows in the next lookup. Only Get records misses;
 * TryGet and Has leave no trace.
 */
#include "engine/localization/localization.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/text/csv.h"
#include "engine/text/strings.h"

#include <map>
#include <set>

namespace Velkaro::Engine::Localization {
namespace {

// The transparent comparison lets a string_view be looked up without building a string first.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// A null map gives null, so lookups can be nested and a missing language or sheet needs no check
// of its own.
template <class Value>
const Value* Find(const ByName<Value>* map, std::string_view name) {
    if (!map)
        return nullptr;
    const auto found = map->find(name);
    return found == map->end() ? nullptr : &found->second;
}

class Texts : public Object {
public:
    // The part after the last slash names the sheet: the path "texts/ui/MENU" fills the sheet
    // "MENU" from "texts/ui/MENU.csv". Files with the same name in different folders thus share
    // one sheet.
    Texts() {
        // A broken file costs its own texts only.
        for (const std::string& path : Assets::List("texts", ".csv"))
            Guarded([&] { ReadSheet(path.substr(path.rfind('/') + 1), path + ".csv"); });
    }

    const std::string* Lookup(std::string_view key, std::string_view sheet) const {
        const std::string* text = Find(Find(Find(&byLanguage, language), sheet), key);
        return text ? text : Find(Find(Find(&byLanguage, DefaultLanguage), sheet), key);
    }

    /// Language, sheet, key.
    ByName<ByName<ByName<std::string>>> byLanguage = {{std::string(DefaultLanguage), {}}};
    std::string language{DefaultLanguage};
    Signal<> languageChanged;
    std::set<std::string> missing;

private:
    void ReadSheet(const std::string& sheet, const std::string& file) {
        const std::vector<CsvRow> rows = ParseCsv(Assets::ReadFile(file), file);
        if (rows.empty() || rows[0].cells.size() < 2 || !Strings::EqualsIgnoreCase(rows[0].cells[0], "key"))
            throw ParseError("{}:1: expected \"key\" and then language codes", file);

        const std::vector<std::string>& header = rows[0].cells;
        // Rows are stored as they are checked, so a row that throws leaves the rows above it in
        // place.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const std::vector<std::string>& cells = rows[i].cells;
            if (cells.size() > header.size())
                throw ParseError("{}:{}: more cells than languages; quote a text that has a comma", file, rows[i].line);
            // With the header key,EN,ES, the row "play,Play," stores nothing for ES, and Lookup
            // then finds "Play" under EN. An empty EN cell is stored, so it counts as a text and
            // not as missing. try_emplace keeps the first text for a key, so the order in which
            // files are read decides between duplicates.
            for (std::size_t column = 1; column < cells.size(); ++column)
                if (!cells[column].empty() || header[column] == DefaultLanguage)
                    byLanguage[header[column]][sheet].try_emplace(cells[0],
                                                                  Strings::Replace(cells[column], "\\n", "\n"));
        }
    }
};

} // namespace

std::string Get(std::string_view key, std::string_view sheet) {
    Texts& texts = Runtime::Get<Texts>();
    if (const std::string* text = texts.Lookup(key, sheet))
        return *text;
    // An empty key gives an empty text without a warning. The insertion succeeds just once for
    // each sheet and key, which keeps a text asked for every frame from filling the log.
    if (!key.empty() && texts.missing.insert(fmt::format("{}/{}", sheet, key)).second)
        Log::Warning("The sheet \"{}\" has no text \"{}\"", sheet, key);
    return std::string(key);
}

std::optional<std::string> TryGet(std::string_view key, std::string_view sheet) {
    const std::string* text = Runtime::Get<Texts>().Lookup(key, sheet);
    return text ? std::optional(*text) : std::nullopt;
}

bool Has(std::string_view key, std::string_view sheet) {
    return Runtime::Get<Texts>().Lookup(key, sheet) != nullptr;
}

const std::string& Language() {
    return Runtime::Get<Texts>().language;
}

// In sorted order. The default language is listed even without any sheet, another one once a cell
// of its column has been stored.
std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    for (const auto& [code, sheets] : Runtime::Get<Texts>().byLanguage)
        codes.push_back(code);
    return codes;
}

bool SwitchLanguage(std::string_view code) {
    Texts& texts = Runtime::Get<Texts>();
    if (!texts.byLanguage.contains(code))
        return false;
    if (texts.language != code) {
        // Set before the listeners run, so that they already read the new texts.
        texts.language = code;
        texts.languageChanged.ForEach([](const Action<>& listener) { Guarded(listener); });
    }
    return true;
}

Signal<>& LanguageChanged() {
    return Runtime::Get<Texts>().languageChanged;
}

std::vector<std::string> Missing() {
    const std::set<std::string>& missing = Runtime::Get<Texts>().missing;
    return {missing.begin(), missing.end()};
}

} // namespace Velkaro::Engine::Localization
