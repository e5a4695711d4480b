#pragma once

#include "engine/core/error.h"

#include <string>
#include <string_view>

namespace Velkaro::Engine {

/// A key or IV of the wrong size, or cipher text that is not whole blocks or has wrong padding.
class CipherError : public Error {
public:
    using Error::Error;
};

// All are CBC with PKCS7 padding, and take and give raw bytes. Keys have 16, 24 or 32 bytes.

/// The IV has 16 bytes.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// Rijndael with a 256-bit block. The IV has 32 bytes.
std::string Rijndael256Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Rijndael256Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

} // namespace Velkaro::Engine
