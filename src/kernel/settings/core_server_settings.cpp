/*
 * Chooses the server address, deciphers the signing hash on demand and applies the configured key
 * and vector to calls. `Describe` ties the asset's entries to the private members; the session and
 * the deciphered hash are left out of it, being state of the running app.
 */
#include "kernel/settings/core_server_settings.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/text/strings.h"
#include "kernel/security/ciphers.h"
#include "kernel/settings/game_settings.h"

namespace Velkaro::Core {

void SecurityInternalSettings::Describe(Type<SecurityInternalSettings>& type) {
    type.Field<&SecurityInternalSettings::KEY>("KEY");
}

void CoreServerSettings::Describe(Type<CoreServerSettings>& type) {
    type.Field<&CoreServerSettings::_serverList>("serverList");
    type.Field<&CoreServerSettings::_selectedServer>("selectedServer");
    type.Field<&CoreServerSettings::_productionServer>("productionServer");
    type.Field<&CoreServerSettings::_s3BucketURL>("S3BucketURL");
    type.Field<&CoreServerSettings::_entryPoint>("entryPoint");
    type.Field<&CoreServerSettings::_serverHash>("serverHash");
    type.Field<&CoreServerSettings::_forceLoadFromLogin>("forceLoadFromLogin");
    type.Field<&CoreServerSettings::_encryptedBundle>("encryptedBundle");
    type.Field<&CoreServerSettings::_encryptedCalls>("encryptedCalls");
    type.Field<&CoreServerSettings::_gameSettings>("gameSettings");
    type.Field<&CoreServerSettings::_abTestUserTestPhase>("abtest_user_test_phase");
    type.Field<&CoreServerSettings::_abTestForceTestName>("abtest_forcetestname");
    type.Field<&CoreServerSettings::_isCoreDebug>("isCoreDebug");
    type.Field<&CoreServerSettings::_forceUserId>("forceUserId");
    type.Field<&CoreServerSettings::_forceRegister>("forceRegister");
    type.Field<&CoreServerSettings::_avoidSocialLinking>("avoidSocialLinking");
    type.Field<&CoreServerSettings::_userId>("userId");
    type.Field<&CoreServerSettings::_cryptoKey>("cryptoKey");
    type.Field<&CoreServerSettings::_cryptoIV>("cryptoIV");
    type.Field<&CoreServerSettings::_security>("security");
}

// Both entries are set because `ServerURL` reads one or the other, depending on the build. The
// address must end in "/", since "static/" is appended directly: "base/" gives "base/static/".
void CoreServerSettings::UseServer(const std::string& baseAddress) {
    _serverList[_selectedServer] = baseAddress;
    _serverList[_productionServer] = baseAddress;
    _s3BucketURL = baseAddress + "static/";
}

// Joins the parts without adding a separator, so an address "base/" and the entry point "index"
// give "base/index.php/".
std::string CoreServerSettings::ServerURL() const {
    const eSelectedServer server = Runtime::Current().IsDevelopment() ? _selectedServer : _productionServer;
    const auto address = _serverList.find(server);
    if (address == _serverList.end())
        throw Error("The server settings have no address for \"{}\"", EnumName(server));
    return address->second + _entryPoint + ".php/";
}

// The flag is set only after deciphering succeeds, so a call that throws leaves the next one to
// try again. An empty stored hash is never deciphered. `ClearDecryptedData` resets the flag, which
// makes the next call decipher anew into the same string that earlier references point to.
const std::string& CoreServerSettings::ServerHash() const {
    if (!_hashAlreadyDecrypted && !_serverHash.empty()) {
        _decryptedServerHash = StringCipher::Decrypt(_serverHash, _security.KEY);
        _hashAlreadyDecrypted = true;
    }
    return _decryptedServerHash;
}

// With no session there is nothing to hide, and the text is copied as it is.
std::string CoreServerSettings::MaskSession(std::string_view text) const {
    return _session.empty() ? std::string(text) : Strings::Replace(text, _session, "***");
}

// Key and vector are stored as Base64 and decoded at each call, so a changed setting applies at
// once.
std::string CoreServerSettings::Encrypt(std::string_view plainText) const {
    return CryptUtils::Encrypt(plainText, CryptUtils::Base64Decode(_cryptoKey), CryptUtils::Base64Decode(_cryptoIV));
}

std::string CoreServerSettings::Decrypt(std::string_view cipherText) const {
    return CryptUtils::Decrypt(cipherText, CryptUtils::Base64Decode(_cryptoKey), CryptUtils::Base64Decode(_cryptoIV));
}

// With encrypted bundles, "units" becomes "units-v2"; otherwise the name stays the same.
std::string CoreServerSettings::BundleFileName(const std::string& bundleName) const {
    return _encryptedBundle ? bundleName + std::string(ENCRYPTED_BUNDLE_URL_SUFFIX) : bundleName;
}

bool CoreServerSettings::AvoidSocialLinking() const {
    return _avoidSocialLinking && Runtime::Current().IsDevelopment();
}

} // namespace Velkaro::Core
