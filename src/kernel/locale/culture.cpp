/*
 * Turns a culture name into a language and a number style by way of one constant table, and keeps
 * the culture that numbers are shown in. `Named` tries the full name, then the language part
 * alone, then falls back on English numbers, and the device queries are built on it. The current
 * culture lives in a runtime object, which starts as the device's culture and is replaced by
 * `SetCurrent`. Without a runtime both the device's and the current culture are "en-US".
 */
#include "kernel/locale/culture.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "platform/locale.h"

namespace Velkaro::Core {

namespace {

// The group separator, then the decimal mark: `Point` writes 1,234.5 and `Comma` 1.234,5. The
// no-break space of `Spaced` keeps a number on one line.
constexpr NumberStyle Point{",", "."};
constexpr NumberStyle Comma{".", ","};
constexpr NumberStyle Spaced{"\u00A0", ","};

struct KnownCulture {
    std::string_view name;
    std::string_view language;
    NumberStyle numbers;
};

/// The first of each language is its main culture.
constexpr KnownCulture KnownCultures[] = {
    {"en-US", "English", Point},    {"es-ES", "Spanish", Comma},     {"es-MX", "Spanish", Point},
    {"es-US", "Spanish", Point},    {"de-DE", "German", Comma},      {"de-CH", "German", {"'", "."}},
    {"pt-BR", "Portuguese", Comma}, {"pt-PT", "Portuguese", Spaced}, {"ru-RU", "Russian", Spaced},
    {"it-IT", "Italian", Comma},    {"fr-FR", "French", Spaced},     {"zh-CN", "Chinese", Point},
    {"ja-JP", "Japanese", Point},   {"ko-KR", "Korean", Point},      {"tr-TR", "Turkish", Comma},
    {"nl-NL", "Dutch", Comma},      {"pl-PL", "Polish", Spaced},     {"sv-SE", "Swedish", Spaced},
    {"da-DK", "Danish", Comma},     {"nb-NO", "Norwegian", Spaced},  {"fi-FI", "Finnish", Spaced},
    {"cs-CZ", "Czech", Spaced},     {"hu-HU", "Hungarian", Spaced},  {"ro-RO", "Romanian", Comma},
    {"el-GR", "Greek", Comma},      {"uk-UA", "Ukrainian", Spaced},  {"ca-ES", "Catalan", Comma},
    {"id-ID", "Indonesian", Comma}, {"vi-VN", "Vietnamese", Comma},  {"th-TH", "Thai", Point},
    {"he-IL", "Hebrew", Point},     {"ar-SA", "Arabic", Point},
};

// Without a hyphen `find` gives `npos`, and the whole name is the code: both "es-AR" and "es" give
// "es".
std::string_view LanguageCodeOf(std::string_view cultureName) {
    return cultureName.substr(0, cultureName.find('-'));
}

// Compares language codes alone, so the order of the table decides: "pt-AO" finds "pt-BR", which
// stands before "pt-PT".
const KnownCulture* FindMainCulture(std::string_view name) {
    const auto found = std::ranges::find(KnownCultures, LanguageCodeOf(name),
                                         [](const KnownCulture& culture) { return LanguageCodeOf(culture.name); });
    return found == std::end(KnownCultures) ? nullptr : found;
}

struct CurrentCulture : Object {
    Culture culture = Culture::OfDevice();
};

} // namespace

Culture Culture::Named(std::string_view name) {
    // The full name goes first, or "es-MX" would get the decimal comma of "es-ES".
    const auto exact = std::ranges::find(KnownCultures, name, &KnownCulture::name);
    const KnownCulture* known = exact != std::end(KnownCultures) ? exact : FindMainCulture(name);
    // The name stays as it was given, even when the rest is borrowed: "de-AT" keeps its name and
    // gets German with `Comma`. `language` views a literal of the table, so it outlives any
    // culture.
    return {std::string(name), known ? known->language : "", known ? known->numbers : Point};
}

Culture Culture::OfDevice() {
    const auto* locale = Runtime::Exists() ? Scenes::Project().GetContainer().TryResolve<Platform::ILocale>() : nullptr;
    return Named(locale ? locale->CultureName() : "en-US");
}

Culture Culture::OfDeviceLanguage() {
    // A device set to "es-MX" gives "es-ES", and so the decimal comma.
    const KnownCulture* main = FindMainCulture(OfDevice().name);
    return main ? Named(main->name) : Current();
}

// The reference is to the stored culture itself, so a later `SetCurrent` shows through it. Copy it
// to keep the old one.
const Culture& Culture::Current() {
    static const Culture withoutEngine = Named("en-US");
    return Runtime::Exists() ? Runtime::Get<CurrentCulture>().culture : withoutEngine;
}

void Culture::SetCurrent(Culture culture) {
    Runtime::Get<CurrentCulture>().culture = std::move(culture);
}

std::string LanguageUtil::GetDeviceLanguage() {
    const Culture culture = Culture::OfDevice();
    if (culture.language.empty()) {
        Log::Message("The language of {} cannot be mapped. Using English.", culture.name);
        return "English";
    }
    Log::Message("Android locale detected: {}", culture.language);
    return std::string(culture.language);
}

std::string LanguageUtil::GetLanguageCode(std::string_view /*language*/) {
    return std::string(Localization::DefaultLanguage);
}

} // namespace Velkaro::Core
