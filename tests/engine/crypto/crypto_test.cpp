/*
 * Holds hashes, ciphers, Base64 and raw deflate against published or independently made results,
 * and then feeds the decoders damaged input. Binary values are written as hex or Base64 and turned
 * into byte strings before use. Each encoder is compared with a fixed result as well as with its
 * own decoder, since a pair that shares one mistake would still agree with itself.
 */
#include "engine/crypto/ciphers.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

// Reads two digits per byte. An odd digit at the end would become a byte of its own, and stoi
// throws on a pair that doesn't start with a hex digit.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Hashes, MatchPublishedVectors) {
    EXPECT_EQ(ToHex(Md5("a")), "0cc175b9c0f1b6a831c399e269772661");                                      // RFC 1321
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"); // FIPS 180
    // The last argument counts bytes, so 25 of them give 50 hex digits.
    EXPECT_EQ(ToHex(Pbkdf2Sha1("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25)),
              "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"); // RFC 6070
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST(Hashes, UuidsAreRandomAndWellFormed) {
    // The 4 that opens the third group marks a random UUID, and the 8, 9, a or b that opens the
    // fourth marks the standard variant.
    EXPECT_THAT(NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewUuid(), NewUuid());
}

TEST(Ciphers, AesMatchesTheOpensslCommand) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    const std::string cipher = FromBase64("2YV5HftZDx5y2UPo8r14Bjd8UB3jMbsGXqenmSO3SDA=");
    EXPECT_EQ(AesEncrypt("Velkaro saves the city.", key, iv), cipher);
    EXPECT_EQ(AesDecrypt(cipher, key, iv), "Velkaro saves the city.");
    // The IV serves as a text of exactly 16 bytes here. Padding is still added, as a whole block,
    // which makes 32.
    EXPECT_EQ(AesEncrypt(iv, key, iv).size(), 32u);

    // Nothing at all, a length that is no multiple of 16, and a first block whose plain text
    // doesn't end in valid padding.
    for (const std::string& bad : {std::string(), cipher.substr(0, 17), cipher.substr(0, 16)})
        EXPECT_THROW(AesDecrypt(bad, key, iv), CipherError);
    EXPECT_THROW(AesEncrypt("text", "short key", iv), CipherError);
    EXPECT_THROW(AesEncrypt("text", key, "short iv"), CipherError);
}

TEST(Ciphers, AesMatchesThePublishedVectorsForEachKeySize) {
    // FIPS 197, appendix C: under a zero IV the first block of CBC is the block cipher itself.
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    const std::string zeroIv(16, '\0');
    // The keys have 16, 24 and 32 bytes, so the key length alone picks the variant. The plain text
    // fills one block, and substr cuts off the padding block behind it.
    for (const auto& [key, cipher] :
         {std::pair("000102030405060708090a0b0c0d0e0f", "691f40f880bf48bf793a4bd923d220f5"),
          {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
          {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"}})
        EXPECT_EQ(ToHex(AesEncrypt(plain, FromHex(key), zeroIv).substr(0, 16)), cipher) << key;
}

TEST(Ciphers, RijndaelMatchesThePublishedVector) {
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    const std::string block = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    // The first block is the plain text xor the IV, enciphered; so zeros under this IV give the vector.
    const std::string zeros(32, '\0');
    const std::string cipher = Rijndael256Encrypt(zeros, key, block);
    EXPECT_EQ(ToHex(cipher.substr(0, 32)), "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
    // 32 bytes of text fill one block of this cipher, and the padding adds a second.
    EXPECT_EQ(cipher.size(), 64u);
    EXPECT_EQ(Rijndael256Decrypt(cipher, key, block), zeros);
    // Without its padding block the text ends in a zero byte, which is no valid padding.
    EXPECT_THROW(Rijndael256Decrypt(cipher.substr(0, 32), key, block), CipherError);
}

TEST(Base64, IsStrict) {
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(TryFromBase64(text), bytes);
    }
    // Line breaks are skipped, so wrapped text decodes as well.
    EXPECT_EQ(TryFromBase64("Zm9v\r\nYmFy\n"), "foobar");
    // Missing padding, padding with too little before it, data after the padding, and characters
    // outside the standard alphabet.
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9-", "{\"a\":12}"})
        EXPECT_FALSE(TryFromBase64(bad)) << bad;
}

TEST(Deflate, ReadsRawStreamsOnly) {
    const std::string hello = FromHex("cb48cdc9c90700");
    EXPECT_EQ(Deflate("hello"), hello);
    const std::string large(300'000, 'x');
    EXPECT_EQ(Inflate(Deflate(large)), large);

    // The second argument caps the output: 300,000 bytes don't fit in 100,000.
    EXPECT_THROW(Inflate(Deflate(large), 100'000), ParseError);
    // An empty stream, one cut short, one with a byte left over, and one behind a zlib header.
    for (const std::string& bad : {std::string(), hello.substr(0, 4), hello + "x", FromHex("789c") + hello})
        EXPECT_THROW(Inflate(bad), ParseError);
}

} // namespace
} // namespace Velkaro::Testing
