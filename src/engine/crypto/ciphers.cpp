/*
 * Encrypts and decrypts whole byte strings in CBC mode, AES through OpenSSL and Rijndael with
 * 32-byte blocks through mcrypt. Encrypting pads the text and then runs the cipher; decrypting
 * runs the cipher and then strips the padding. Both runners check the sizes before they touch a
 * library, and work in place on a string of their own. Refused sizes, wrong padding and library
 * failures all come out as `CipherError`.
 */
#include "engine/crypto/ciphers.h"

#include <mcrypt.h>
#include <memory>
#include <mutex>
#include <openssl/evp.h>

namespace Velkaro::Engine {
namespace {

constexpr std::size_t AesBlock = 16;
constexpr std::size_t RijndaelBlock = 32;

enum class Direction { Encrypt, Decrypt };

// Padded text always fills whole blocks, so the last check can only refuse cipher text handed in
// for decryption. As it refuses empty text too, `Unpadded` has a last byte to read.
void CheckSizes(std::string_view blocks, std::string_view key, std::string_view iv, std::size_t blockSize) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw CipherError("A key has 16, 24 or 32 bytes, not {}", key.size());
    if (iv.size() != blockSize)
        throw CipherError("The IV has {} bytes, not {}", iv.size(), blockSize);
    if (blocks.empty() || blocks.size() % blockSize != 0)
        throw CipherError("The cipher text is not a whole number of blocks");
}

// Adds 1 to `blockSize` bytes that each hold their own count: with blocks of 16, a text of 5 bytes
// gains 11 bytes of value 11. A text of 16 bytes gains a whole block more, as otherwise its own
// last byte would be taken for a count.
std::string Padded(std::string_view plain, std::size_t blockSize) {
    const std::size_t padding = blockSize - plain.size() % blockSize;
    return std::string(plain).append(padding, static_cast<char>(padding));
}

std::string Unpadded(std::string blocks, std::size_t blockSize) {
    const std::size_t padding = static_cast<unsigned char>(blocks.back());
    // Zero needs its own test, because every string ends with an empty one.
    if (padding == 0 || padding > blockSize || !blocks.ends_with(std::string(padding, blocks.back())))
        throw CipherError("The padding is invalid: wrong key or damaged data");
    blocks.resize(blocks.size() - padding);
    return blocks;
}

std::string RunAes(std::string blocks, std::string_view key, std::string_view iv, Direction direction) {
    CheckSizes(blocks, key, iv, AesBlock);
    // `CheckSizes` has left 32 as the only other key size.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                                                  : EVP_aes_256_cbc();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    auto* data = reinterpret_cast<unsigned char*>(blocks.data());
    int written = 0;
    // With OpenSSL's own padding off and only whole blocks given, the update puts out every block,
    // so no final call has to follow.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data()), direction == Direction::Encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), data, &written, data, static_cast<int>(blocks.size())))
        throw CipherError("AES is not available");
    return blocks;
}

// The key and IV are copies because the library takes them as writable.
std::string RunRijndael(std::string blocks, std::string key, std::string iv, Direction direction) {
    CheckSizes(blocks, key, iv, RijndaelBlock);

    // The library builds its tables at first use, unguarded, and the local server has threads of its own.
    static std::mutex mutex;
    // Declared before the module, so it is released only after the module has closed.
    const std::lock_guard lock(mutex);

    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    const std::unique_ptr<CRYPT_STREAM, decltype(&mcrypt_module_close)> module(
        mcrypt_module_open(algorithm, nullptr, mode, nullptr), &mcrypt_module_close);
    if (!module || mcrypt_generic_init(module.get(), key.data(), static_cast<int>(key.size()), iv.data()) < 0)
        throw CipherError("Rijndael is not available");
    const auto run = direction == Direction::Encrypt ? &mcrypt_generic : &mdecrypt_generic;
    const int status = run(module.get(), blocks.data(), static_cast<int>(blocks.size()));
    // Comes before the status is looked at, so that a failed run releases its buffers too.
    mcrypt_generic_deinit(module.get());
    if (status != 0)
        throw CipherError("Rijndael failed with status {}", status);
    return blocks;
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Padded(plain, AesBlock), key, iv, Direction::Encrypt);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Unpadded(RunAes(std::string(cipher), key, iv, Direction::Decrypt), AesBlock);
}

std::string Rijndael256Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunRijndael(Padded(plain, RijndaelBlock), std::string(key), std::string(iv), Direction::Encrypt);
}

std::string Rijndael256Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Unpadded(RunRijndael(std::string(cipher), std::string(key), std::string(iv), Direction::Decrypt),
                    RijndaelBlock);
}

} // namespace Velkaro::Engine
