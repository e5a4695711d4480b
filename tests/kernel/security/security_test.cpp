/*
 * Pins the call signature and the two ciphers to known results, and checks how the server settings
 * depend on the kind of build. Fixed expected texts are possible where key and initial vector are
 * given; the salted cipher gives a new text each time, so it is checked by a round trip.
 */
#include "engine/assets/assets.h"
#include "engine/crypto/ciphers.h"
#include "engine/reflect/codec.h"
#include "kernel/security/ciphers.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

TEST(Signature, IsTheMd5OfTextAndHash) {
    EXPECT_EQ(CallSignature("{}", ""), "99914b932bd37a50b983c5e7c90ae93b");
    // Text and hash are joined before hashing, so this is the MD5 of abc.
    EXPECT_EQ(CallSignature("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(PayloadCipher, MatchesTheStandardAndLetsPlainTextThrough) {
    constexpr std::string_view key = "development-payload-key-32-chars", iv = "development-iv16";
    EXPECT_EQ(CryptUtils::Encrypt("{}", key, iv), "afO1zIdRj8Fw76w5nEBwXw==");
    EXPECT_EQ(CryptUtils::Decrypt("afO1zIdRj8Fw76w5nEBwXw==", key, iv), "{}");
    EXPECT_EQ(CryptUtils::Decrypt(R"({"result":1})", key, iv), R"({"result":1})");
    // As base64, AAAA decodes to three bytes, less than one 16-byte block.
    EXPECT_THROW(CryptUtils::Decrypt("AAAA", key, iv), CipherError);
}

TEST(StringCipher, SaltsEachTextAndRefusesAShortOne) {
    const std::string stored = StringCipher::Encrypt("hash", "phrase");
    EXPECT_NE(stored, StringCipher::Encrypt("hash", "phrase"));
    EXPECT_EQ(StringCipher::Decrypt(stored, "phrase"), "hash");
    EXPECT_THROW(StringCipher::Decrypt("AAAA", "phrase"), CipherError);
}

TEST(CoreServerSettings, OpensItsHashAndPicksTheServerByBuild) {
    for (const bool development : {true, false}) {
        Testing::TestEngine engine({}, {.development = development});
        const auto settings = Assets::Load<CoreServerSettings>(CoreServerSettings::AssetPath);
        // Both servers are set in both rounds, so the build kind alone decides which address comes
        // out.
        Populate(*settings, Json::ParseYaml("{selectedServer: localhost2, productionServer: localhost}"));
        EXPECT_EQ(settings->ServerURL(),
                  development ? "http://localhost:8081/index.php/" : "http://localhost/velkaro/index.php/");
        EXPECT_EQ(settings->ServerHash(), "development-signing-hash");
    }
    EXPECT_EQ(CoreServerSettings().ServerHash(), "");
}

} // namespace
} // namespace Velkaro::Core
