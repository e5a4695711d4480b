#pragma once

#include "engine/core/signal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts by key and sheet. A sheet is made of every "texts/**/<SHEET>.csv" in the project's content folders; where two
/// give one key, the game's own wins over the shared one. The first row is "key" and then language codes: `key,EN,ES`.
/// An empty cell falls back on English, and "\n" in a cell is a line break.
namespace Velkaro::Engine::Localization {

inline constexpr std::string_view DefaultLanguage = "EN";

/// A missing text gives its key, and is reported once.
std::string Get(std::string_view key, std::string_view sheet);
std::optional<std::string> TryGet(std::string_view key, std::string_view sheet);
bool Has(std::string_view key, std::string_view sheet);

/// A code such as "EN" or "ZH_TW".
const std::string& Language();
/// The codes that some sheet has a column for.
std::vector<std::string> Languages();
/// False, and nothing changes, when there are no texts in that language.
bool SwitchLanguage(std::string_view code);
Signal<>& LanguageChanged();

/// "SHEET/key" of each text that `Get` has missed in this run.
std::vector<std::string> Missing();

} // namespace Velkaro::Engine::Localization
