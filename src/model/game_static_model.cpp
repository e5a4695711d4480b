/*
 * Gets a bundle of game data into the static model from a copy on the device, and keeps a
 * downloaded one for the next start. UseBundleInCache tries the built-in asset and then the copy
 * in the preferences, each only if its MD5 equals the checksum asked for. When it gives false, the
 * caller downloads the text and passes it to SetAndSave, which applies it first and stores it
 * second.
 */
#include "model/game_static_model.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"

namespace Velkaro::Core {
namespace {

// These names are what the values are stored under on the device. Changing one makes existing
// installations lose the value behind it.
constexpr std::string_view LocalUserIdKey = "lpid";
constexpr std::string_view BundleNameKey = "gdbn";
constexpr std::string_view BundleCrcKey = "gdc";
constexpr std::string_view BundleTextKey = "gdf";

/// What was applied before an error stays applied.
bool ApplyBundle(Instance target, const std::string& content) {
    try {
        // The text is parsed in full before reading begins, so a parse error leaves the target
        // untouched; only an error during reading can leave it partly filled.
        Reader().Read(target, Json::Parse(content));
        return true;
    } catch (const std::exception& error) {
        Log::Error("UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. {}", error.what());
        return false;
    }
}

} // namespace

void GameStaticModel::Describe(Type<GameStaticModel>& type) {
    type.Base<GameStaticTables>();
    type.Inject<&GameStaticModel::_settings>();
    type.Inject<&GameStaticModel::_security>();
    type.InjectOptional<&GameStaticModel::_analyticsProvider>();
}

void GameStaticModel::SendMissingDefinitionError(std::string_view elementType, std::string_view templateId) const {
    const std::string message = fmt::format("Missing static of type {} with id {}", elementType, templateId);
    // The provider is injected as optional and may be absent; the log entry below is written
    // either way.
    if (_analyticsProvider)
        _analyticsProvider->SendEvent(ErrorEvent("MISSING_STATIC", ErrorEvent::ESeverity::Critical, message));
    Log::Write(LogLevel::Error, message);
}

std::string GameStaticModel::LocalUserId() const {
    return Preferences::GetVitalString(LocalUserIdKey);
}

void GameStaticModel::SetLocalUserId(std::string_view id) {
    Preferences::SetVitalString(LocalUserIdKey, id);
}

bool GameStaticModel::UseBundleInCache(Instance target, const std::string& bundleName, const std::string& crc) {
    const std::string lookupName = _settings->BundleFileName(bundleName);
    // A built-in copy with the right checksum settles the matter: if applying it fails, the result
    // is false and the preferences are not tried.
    if (const std::optional<std::string> builtIn = FindBuiltInBundle(lookupName, crc)) {
        Log::Message("Using GameData from file cache! {}", lookupName);
        return ApplyBundle(target, *builtIn);
    }

    if (Preferences::GetString(BundleNameKey) != bundleName || Preferences::GetString(BundleCrcKey) != crc)
        return false;
    const std::string cached = Preferences::GetString(BundleTextKey);
    // The stored checksum is only a label, so the text itself is hashed again to notice a damaged
    // or incomplete copy.
    if (const std::string local = _security->Md5(cached); local != crc) {
        Log::Message("GameData cache file wrong CRC. Local={} Remote={} Requesting a new file.", local, crc);
        return false;
    }
    Log::Message("Using GameData from cache! {}", lookupName);
    return ApplyBundle(target, cached);
}

bool GameStaticModel::SetAndSave(Instance target, const std::string& bundleName, const std::string& content) {
    if (!ApplyBundle(target, content))
        return false;
    Preferences::SetString(BundleNameKey, bundleName);
    // Hashed from the text itself. If the server names another checksum at the next start, the
    // comparison in UseBundleInCache fails and a new download follows.
    Preferences::SetString(BundleCrcKey, _security->Md5(content));
    Preferences::SetString(BundleTextKey, content);
    Log::Message("New game data used and saved for next boot ups {}", bundleName);
    return true;
}

std::optional<std::string> GameStaticModel::FindBuiltInBundle(const std::string& lookupName,
                                                              const std::string& crc) const {
    // Both halves of the name come from the server.
    const std::filesystem::path name = std::filesystem::path(lookupName + "-" + crc).lexically_normal();
    // Normalizing has moved any remaining ".." to the front, so the first part is enough to check:
    // "x/../../y" with checksum "1" becomes "../y-1" and is refused.
    if (name.is_absolute() || *name.begin() == "..")
        return std::nullopt;

    const auto asset = Assets::TryLoad<TextAsset>("data_bundles/" + name.generic_string());
    if (!asset)
        return std::nullopt;
    try {
        // The checksum is that of the plain text, so deciphering has to come first.
        std::string text = _settings->EncryptedBundle() ? _settings->Decrypt(asset->Text()) : asset->Text();
        if (_security->Md5(text) == crc)
            return text;
    } catch (const Error&) {
        // A copy that cannot be deciphered is as useless as one with the wrong checksum.
    }
    return std::nullopt;
}

} // namespace Velkaro::Core
