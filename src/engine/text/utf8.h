#pragma once

#include "engine/fwd.h"

#include <string>
#include <string_view>

/// A byte that is not part of a well-formed sequence reads as one replacement character.
namespace Velkaro::Engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// The character at `offset`, which must lie inside the text and is moved past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// The number of characters.
int Length(std::string_view text);
/// Counted in characters, and cut to what the text has.
std::string Substring(std::string_view text, int first, int count);
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace Velkaro::Engine::Utf8
