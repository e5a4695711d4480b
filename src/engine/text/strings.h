#pragma once

#include "engine/fwd.h"

#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8. Letter case is known for the Latin, Greek and Cyrillic alphabets, and never depends on a locale.
namespace Velkaro::Engine::Strings {

inline constexpr std::string_view WhiteSpace = " \t\n\r\f\v";

enum class Empties { Keep, Drop };

/// An empty text gives one empty part, unless those are dropped.
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Empty, or only white space.
bool IsBlank(std::string_view text);

/// Every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
/// `width` counts characters.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// Below, at or above 0.
int CompareIgnoreCase(std::string_view a, std::string_view b);

} // namespace Velkaro::Engine::Strings
