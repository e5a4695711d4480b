/*
 * Puts OpenSSL and zlib behind functions on strings of raw bytes, keeping nothing between calls.
 * Output buffers have their full size before a library writes into them. A digest, key or random
 * draw that fails ends in an `Error`, so no caller gets a half-filled result.
 */
#include "engine/crypto/hashes.h"

#include "engine/core/error.h"
#include "engine/crypto/encoding.h"

#include <array>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace Velkaro::Engine {
namespace {

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    // 16 bytes for MD5 and 32 for SHA-256, which is just what `EVP_Digest` writes.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    auto* output = reinterpret_cast<unsigned char*>(digest.data());
    if (!EVP_Digest(bytes.data(), bytes.size(), output, nullptr, algorithm, nullptr))
        throw Error("{} is not available", EVP_MD_get0_name(algorithm));
    return digest;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

// `crc32_z` takes its length as a `size_t`, so a long input needs no splitting.
std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                iterations, static_cast<int>(size), reinterpret_cast<unsigned char*>(key.data())))
        throw Error("Cannot derive a key");
    return key;
}

std::string SecureRandomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(size)) != 1)
        throw Error("The system gives no random bytes");
    return bytes;
}

std::string NewUuid() {
    std::string text;
    AppendNewUuid(text);
    return text;
}

// The random bytes are drawn before `text` is touched, so a failure leaves it as it was.
void AppendNewUuid(std::string& text) {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw Error("The system gives no random bytes");
    // Version 4, variant 1.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so this digit is 8, 9, a or b: 0xFF gives 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr std::string_view Digits = "0123456789abcdef";
    // Dashes before bytes 4, 6, 8 and 10 make groups of 8-4-4-4-12 digits, 36 characters in all.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0F];
    }
}

// The sizes must match first, since `CRYPTO_memcmp` reads `a.size()` bytes of both.
bool SecureEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Velkaro::Engine
