#pragma once

#include "engine/fwd.h"

#include <optional>
#include <string>
#include <string_view>

// Raw bytes travel as `std::string`, here and in all of the engine.
namespace Velkaro::Engine {

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// White space is skipped; any other foreign character, and missing or misplaced padding, fails.
std::optional<std::string> TryFromBase64(std::string_view text);
/// Throws `ParseError`.
std::string FromBase64(std::string_view text);

/// A raw DEFLATE stream (RFC 1951), without header or checksum.
std::string Deflate(std::string_view bytes);
/// Throws `ParseError` for a stream that is damaged, cut short, followed by more, or larger than `maxSize` unpacked.
std::string Inflate(std::string_view stream, std::size_t maxSize = std::size_t{256} << 20);

} // namespace Velkaro::Engine
