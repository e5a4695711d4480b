/*
 * Wraps the engine's ciphers for text: raw cipher output becomes Base64 on the way out and is
 * decoded on the way in. One pair of functions takes its key and vector from the caller; the other
 * derives a key from a pass phrase and carries its random salt and vector inside the result.
 */
#include "kernel/security/ciphers.h"

#include "engine/crypto/ciphers.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"

namespace Velkaro::Core {
namespace {

/// Of the string cipher's salt, vector and key alike.
constexpr std::size_t PartSize = 32;

std::string DeriveKey(std::string_view passPhrase, std::string_view salt) {
    return Pbkdf2Sha1(passPhrase, salt, 1000, PartSize);
}

} // namespace

std::string CryptUtils::Encrypt(std::string_view plainText, std::string_view key, std::string_view iv) {
    return ToBase64(AesEncrypt(plainText, key, iv));
}

// Input that fails to decode, or decodes to nothing, is returned unchanged and never reaches the
// cipher.
std::string CryptUtils::Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv) {
    const std::optional<std::string> bytes = TryFromBase64(cipherText);
    return bytes && !bytes->empty() ? AesDecrypt(*bytes, key, iv) : std::string(cipherText);
}

std::string CryptUtils::Base64Encode(std::string_view text) {
    return ToBase64(text);
}

std::string CryptUtils::Base64Decode(std::string_view text) {
    return FromBase64(text);
}

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const std::string salt = SecureRandomBytes(PartSize);
    const std::string iv = SecureRandomBytes(PartSize);
    return ToBase64(salt + iv + Rijndael256Encrypt(plainText, DeriveKey(passPhrase, salt), iv));
}

// Undoes the layout that `Encrypt` writes: bytes 0 to 31 are the salt, 32 to 63 the vector, and
// the cipher text starts at 64. The key can be rebuilt because its salt travels with the message.
std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = FromBase64(cipherText);
    if (bytes.size() < 2 * PartSize)
        throw CipherError("The cipher text is too short for its salt and vector");
    return Rijndael256Decrypt(bytes.substr(2 * PartSize), DeriveKey(passPhrase, bytes.substr(0, PartSize)),
                              bytes.substr(PartSize, PartSize));
}

} // namespace Velkaro::Core
