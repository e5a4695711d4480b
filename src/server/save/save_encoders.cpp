/*
 * Converts a save's text to and from the encrypted bytes of the local file and the compressed form
 * used on the server.
 */
#include "server/save/save_encoders.h"

#include "engine/crypto/ciphers.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"

namespace Velkaro::Core {

AESDataEncoder::AESDataEncoder(std::string_view passPhrase, std::string_view salt) {
    constexpr std::size_t keySize = 32, ivSize = 16;
    // One derivation yields 48 bytes: the first 32 become the key, the last 16 the vector.
    // Changing any input, the 1000 rounds included, makes existing files undecodable.
    const std::string material = Pbkdf2Sha1(Sha256(passPhrase), salt, 1000, keySize + ivSize);
    _key = material.substr(0, keySize);
    _iv = material.substr(keySize);
}

std::string AESDataEncoder::EncodeData(std::string_view text) const {
    return AesEncrypt(text, _key, _iv);
}

std::string AESDataEncoder::DecodeData(std::string_view bytes) const {
    return AesDecrypt(bytes, _key, _iv);
}

std::string ZipWrapper::CompressString(std::string_view text) {
    return ToBase64(Deflate(text));
}

std::string ZipWrapper::DecompressToString(std::string_view compressed) {
    try {
        return Inflate(FromBase64(compressed));
    } catch (const ParseError&) {
        return std::string(compressed);
    }
}

} // namespace Velkaro::Core
