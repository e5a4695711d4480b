#include "devserver/game_service.h"

#include "engine/core/log.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"
#include "engine/text/strings.h"
#include "kernel/security/security_signer.h"
#include "rules/error_codes.h"

#include <algorithm>

namespace Velkaro::DevServer {
namespace {

namespace ErrorCodes = Core::ErrorCodes;

constexpr int ProtocolVersion = 2;

Json Outcome(int result, int errorCode) {
    return Json::MakeObject({{"result", result}, {"errorCode", errorCode}});
}

const std::string& FieldOf(const FormFields& form, std::string_view name) {
    const auto field = std::ranges::find(form, name, &FormFields::value_type::first);
    if (field == form.end())
        throw Refusal(ErrorCodes::BadParameters);
    return field->second;
}

} // namespace

GameService::GameService(Game game, const std::filesystem::path& storeFolder, std::shared_ptr<const Clock> clock)
    : _game(std::move(game)), _clock(std::move(clock)), _store(storeFolder) {}

std::string GameService::Answer(const std::string& command, const FormFields& form) {
    const std::scoped_lock lock(_mutex);
    Json reply;
    try {
        try {
            reply = Serve(command, form);
        } catch (const Database::Unwritable& error) {
            if (_store.GetDatabase().InMemory())
                throw;
            // Nothing of the request was kept, so it runs again in full.
            _store.GetDatabase().MoveToMemory(error.what());
            reply = Serve(command, form);
        }
    } catch (const Refusal& refusal) {
        reply = Outcome(ErrorCodes::ResultCallError, refusal.code);
    } catch (const std::exception& error) {
        Log::Error("#Server# {} failed: {}", command, error.what());
        reply = Outcome(ErrorCodes::ResultFatalError, ErrorCodes::UnexpectedException);
    }
    return _game.settings.EncryptedCalls() ? _game.settings.Encrypt(reply.Dump()) : reply.Dump();
}

Json GameService::ReadParameters(const FormFields& form) const {
    const Core::CoreServerSettings& settings = _game.settings;
    const std::string& signingHash = settings.ServerHash();
    const std::string& signature = FieldOf(form, "data2");
    std::string text = FieldOf(form, "data");
    try {
        if (settings.EncryptedCalls())
            text = settings.Decrypt(text);
    } catch (const Error&) {
        // The same answer as for a wrong signature: another one would tell a stranger whether the padding was right.
        throw Refusal(ErrorCodes::BadSign);
    }
    if (!SecureEquals(Core::CallSignature(text, signingHash), signature))
        throw Refusal(ErrorCodes::BadSign);
    try {
        return Json::Parse(text);
    } catch (const ParseError&) {
        throw Refusal(ErrorCodes::BadParameters);
    }
}

Json GameService::Serve(const std::string& command, const FormFields& form) {
    Request request(_game, _store, ReadParameters(form), static_cast<int>(_clock->UtcSeconds()));
    // An anonymous report comes without the common parameters, and is welcome from any version.
    if (command != Commands::AnonymousEvents && request.parameters.Int("protocol_version") < ProtocolVersion)
        throw Refusal(ErrorCodes::ClientVersionRequireUpdate);

    // A client sends a call again, unchanged, when it could not read the reply, which may have come after the command
    // acted. A login only opens a session, and its body may well come again from another run of the same client; the
    // other two only read, and their replies are large.
    const bool remembered = command != "User/Login" && command != "Save/LoadData" && command != "GameData/Refresh";
    const std::string digest = ToHex(Sha256(command + '\n' + FieldOf(form, "data") + '\n' + FieldOf(form, "data2")));

    Database::Transaction transaction(_store.GetDatabase());
    if (std::optional<Store::Remembered> earlier = remembered ? _store.FindReply(digest) : std::nullopt) {
        if (earlier->hadSession)
            earlier->reply["session"] = _store.OpenSession(earlier->playerId);
        // Calls that went out after it may have changed the account since, and the client merges what it is given.
        // Only the caller's own account is shown as it is now: a reply may show what another player lets it see.
        const Json& shown = std::as_const(earlier->reply)["player"]["id_user"];
        const std::optional<Json> state =
            shown.IsText() && shown.AsText() == earlier->playerId ? _store.LoadPlayer(earlier->playerId) : std::nullopt;
        if (state && state->Contains("player"))
            earlier->reply["player"] = (*state)["player"];
        transaction.Commit();
        return std::move(earlier->reply);
    }

    request.reply = Outcome(ErrorCodes::ResultOK, ErrorCodes::None);
    _commands.Run(command, request);
    request.SavePlayers();
    if (remembered)
        Remember(digest, request);
    transaction.Commit();
    return std::move(request.reply);
}

void GameService::Remember(const std::string& digest, const Request& request) {
    Store::Remembered remembered{request.reply, request.CallerId()};
    const Json& registered = std::as_const(remembered.reply)["player"]["id_user"];
    if (remembered.playerId.empty() && registered.IsText())
        remembered.playerId = registered.AsText();
    if (remembered.reply.Contains("session")) {
        remembered.reply.Remove("session");
        remembered.hadSession = true;
    }
    _store.RememberReply(digest, remembered);
}

std::optional<std::string> GameService::StaticFile(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    const Core::CoreServerSettings& settings = _game.settings;
    if (path == settings.BundleFileName(Game::BundleName))
        return settings.EncryptedBundle() ? settings.Encrypt(_game.bundle) : _game.bundle;
    if (const std::string* file = FindValue(_game.content.staticFiles, path))
        return *file;
    return SaveCopy(path);
}

std::optional<std::string> GameService::SaveCopy(const std::string& path) {
    // <entry point>/[test_]user_data/<four folders that spread the players>/<player>/<name>
    const std::vector<std::string> parts = Strings::Split(path, '/');
    if (parts.size() != 8 || parts[0] != _game.settings.EntryPoint() ||
        (parts[1] != "user_data" && parts[1] != "test_user_data"))
        return std::nullopt;
    return _store.ReadSave(parts[6], parts[7]);
}

} // namespace Velkaro::DevServer
