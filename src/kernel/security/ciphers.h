#pragma once

#include <string>
#include <string_view>

/// The cipher of requests, replies and game-data bundles: AES-256-CBC, as Base64.
namespace Velkaro::Core::CryptUtils {

/// The key has 32 characters and the vector 16.
std::string Encrypt(std::string_view plainText, std::string_view key, std::string_view iv);
/// A text that is not Base64 comes back as it is. A wrong key or bad padding throws.
std::string Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv);

std::string Base64Encode(std::string_view text);
std::string Base64Decode(std::string_view text);

} // namespace Velkaro::Core::CryptUtils

/// The cipher in which the settings keep the signing hash: Base64 of salt, vector and 256-bit-block Rijndael.
namespace Velkaro::Core::StringCipher {

std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

} // namespace Velkaro::Core::StringCipher
