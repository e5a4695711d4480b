#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"

#include <map>
#include <memory>

namespace Velkaro::Core {

class GameSettings;

VELKARO_ENUM(eSelectedServer, local, development, production, localhost, localhost2);

struct SecurityInternalSettings {
    static void Describe(Type<SecurityInternalSettings>& type);

    /// The pass phrase that opens the signing hash.
    std::string KEY;
};

/// Which server to talk to and how, and the session once there is one.
class CoreServerSettings : public Asset {
public:
    /// The asset that the framework's installer binds.
    static constexpr std::string_view AssetPath = "settings/server";
    static constexpr std::string_view ENCRYPTED_BUNDLE_URL_SUFFIX = "-v2";

    static void Describe(Type<CoreServerSettings>& type);

    /// Talks to the server at this base address in every kind of build, with its "static/" as the static host.
    void UseServer(const std::string& baseAddress);

    /// What a command is appended to.
    std::string ServerURL() const;
    /// The static host, ending in "/".
    const std::string& S3URL() const { return _s3BucketURL; }
    const std::string& EntryPoint() const { return _entryPoint; }

    const std::string& Session() const { return _session; }
    void SetSession(std::string session) { _session = std::move(session); }
    /// For whatever is logged or reported.
    std::string MaskSession(std::string_view text) const;

    /// The signing hash, deciphered at the first request.
    const std::string& ServerHash() const;
    void ClearDecryptedData() { _hashAlreadyDecrypted = false; }

    bool EncryptedBundle() const { return _encryptedBundle; }
    bool EncryptedCalls() const { return _encryptedCalls; }
    /// `CryptUtils` under these settings' key and vector.
    std::string Encrypt(std::string_view plainText) const;
    std::string Decrypt(std::string_view cipherText) const;
    /// The name under which a bundle is shipped and downloaded.
    std::string BundleFileName(const std::string& bundleName) const;

    const std::string& UserId() const { return _userId; }
    bool IsCoreDebug() const { return _isCoreDebug; }
    /// Holds in development builds only.
    bool AvoidSocialLinking() const;

    // The asset may carry these switches, but no build honours them.
    bool ForceLoadFromLogin() const { return false; }
    bool ForceUserId() const { return false; }
    bool ForceRegister() const { return false; }
    bool ABTest_Participate_Test_Phase() const { return false; }
    std::string ABTest_ForceTestName() const { return {}; }

private:
    std::map<eSelectedServer, std::string> _serverList;
    eSelectedServer _selectedServer = eSelectedServer::local;
    eSelectedServer _productionServer = eSelectedServer::local;
    std::string _s3BucketURL;
    std::string _entryPoint = "index";
    std::string _serverHash;
    bool _forceLoadFromLogin = false;
    bool _encryptedBundle = false;
    bool _encryptedCalls = false;
    std::shared_ptr<GameSettings> _gameSettings;
    bool _abTestUserTestPhase = false;
    std::string _abTestForceTestName;
    bool _isCoreDebug = false;
    bool _forceUserId = false;
    bool _forceRegister = false;
    bool _avoidSocialLinking = false;
    std::string _userId = "TEST-USER";
    /// Both are the Base64 of the text that the cipher takes.
    std::string _cryptoKey;
    std::string _cryptoIV;
    SecurityInternalSettings _security;

    std::string _session;
    mutable std::string _decryptedServerHash;
    mutable bool _hashAlreadyDecrypted = false;
};

} // namespace Velkaro::Core
