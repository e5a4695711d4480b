#pragma once

#include "engine/fwd.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Velkaro::Engine {

// Digests are raw bytes; `ToHex` spells them.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);

/// `size` bytes of key material, by PBKDF2 with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t size);

/// From the system's cryptographic generator: never repeats with the run's seed.
std::string SecureRandomBytes(std::size_t size);
/// A random UUID in lower case, with dashes.
std::string NewUuid();
/// The same at the end of `text`, which asks the heap for nothing when the text has the room.
void AppendNewUuid(std::string& text);

/// Takes the same time wherever the two differ: for signatures and tokens.
bool SecureEquals(std::string_view a, std::string_view b);

} // namespace Velkaro::Engine
