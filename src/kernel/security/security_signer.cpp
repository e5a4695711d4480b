/*
 * Computes a request's signature as the hex MD5 of the text followed by the signing hash, which
 * the server settings supply deciphered.
 */
#include "kernel/security/security_signer.h"

#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "kernel/settings/core_server_settings.h"

namespace Velkaro::Core {

// The text comes first and the hash last; both sides must join them in this order or their
// signatures differ.
std::string CallSignature(std::string_view text, std::string_view signingHash) {
    return ToHex(Engine::Md5(std::string(text).append(signingHash)));
}

void CallSecuritySigner::Describe(Type<CallSecuritySigner>& type) {
    type.Inject<&CallSecuritySigner::_serverSettings>();
}

std::string CallSecuritySigner::Sign(std::string_view text) const {
    return CallSignature(text, _serverSettings->ServerHash());
}

std::string CallSecuritySigner::Md5(std::string_view text) const {
    return ToHex(Engine::Md5(text));
}

bool CallSecuritySigner::Check(std::string_view sourceString, std::string_view sign) const {
    return SecureEquals(Sign(sourceString), sign);
}

} // namespace Velkaro::Core
