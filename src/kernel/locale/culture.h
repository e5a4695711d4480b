#pragma once

#include "engine/text/numbers.h"

#include <string>

namespace Velkaro::Core {

/// A language in a region, and how it writes numbers.
struct Culture {
    /// A name such as "es-ES". An unknown region writes like the language's main one, an unknown language like English.
    static Culture Named(std::string_view name);
    /// What the project's `ILocale` reports; "en-US" without one.
    static Culture OfDevice();
    /// The main culture of the device's language, whatever the device's region.
    static Culture OfDeviceLanguage();

    /// What numbers are shown in: the device's, until it is set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    std::string name;
    /// In English, such as "Spanish"; empty for an unknown language.
    std::string_view language;
    NumberStyle numbers;
};

namespace LanguageUtil {

/// Its English name, such as "Spanish"; "English" for a language that we do not know.
std::string GetDeviceLanguage();
/// The code of the texts to show for a language. So far that is English for all.
std::string GetLanguageCode(std::string_view language);

} // namespace LanguageUtil

} // namespace Velkaro::Core
