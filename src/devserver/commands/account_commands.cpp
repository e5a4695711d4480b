/*
 * Answers the commands that create a player, log one in, echo a text and resend the game data.
 * Registration and login differ only in how they get the player: both end in `StartSession`, which
 * tops up resources, opens the session and fills the reply.
 */
#include "devserver/commands/commands.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

// Whole-number division by this gives a day number: second 86399 is in day 0, second 86400 in day
// 1.
constexpr int SecondsPerDay = 24 * 60 * 60;

Json GameVariables(const Game& game) {
    Json variables = game.content.variables;
    // The names go into a copy, so the loaded content stays unchanged.
    for (auto& [name, variable] : variables.Members())
        variable["name"] = name;
    return variables;
}

/// Also runs at each login, for resources that the game data has gained since.
void GrantStartingResources(const Game& game, PlayerState& player) {
    // Tests for presence and not for the amount, so a resource that was spent down to 0 is not
    // granted again.
    for (const auto& [id, resource] : game.resources)
        if (!std::as_const(player.Account())["resources"].Contains(id))
            player.Give(id, resource.initial);
}

void StartSession(Request& request, PlayerState& player) {
    GrantStartingResources(request.game, player);
    const Json today = request.now / SecondsPerDay;
    // Stores today and compares it with the day stored before, so a second login on the same day
    // gives false.
    const bool firstOfDay = std::exchange(player.Private("lastLoginDay"), today) != today;

    Json& reply = request.reply;
    reply["session"] = request.store.OpenSession(player.Id());
    reply["time_reference"] = request.now;
    reply["first_session_of_day"] = firstOfDay;
    reply["gameDataBundle"] =
        Json::MakeObject({{"bundleName", Game::BundleName}, {"crc", request.game.bundleChecksum}});
    // Copied after the grant above, so the reply shows the new resources.
    reply["player"] = player.Account();
    reply["dynamicData"] = player.DynamicData();
    // Added to the reply only; the player's own dynamic data does not gain the variables.
    reply["dynamicData"]["gameVariables"] = GameVariables(request.game);
}

void Register(Request& request) {
    // The id is all that a login asks for, so it must not be guessable. The client expects the entry point in front.
    const std::string id = request.game.settings.EntryPoint() + ToHex(SecureRandomBytes(8));
    PlayerState& player = request.AddPlayer(id, request.game.content.newPlayer);
    // These fields must be set before `StartSession`, which copies the account into the reply.
    player.Account()["id_user"] = id;
    player.Account()["device"] = request.parameters.Text("device");
    player.Account()["first_session"] = request.now;
    StartSession(request, player);
}

void Login(Request& request) {
    PlayerState* player = request.FindPlayer(request.parameters.Text("id_user"));
    if (!player)
        throw Refusal(Core::ErrorCodes::UnableToLoadUser);
    // The session of the registration counts as number 0.
    player->CountStatistic("NUM_SESSIONS");
    StartSession(request, *player);
}

void RefreshGameData(Request& request) {
    request.reply["gameData"] = request.game.content.gameData;
}

void Echo(Request& request) {
    request.reply["message"] = request.parameters.Text("voice");
}

} // namespace

void AddAccountCommands(Commands& commands) {
    // These three must work for a caller that has no session yet.
    commands.AddWithoutSession("User/Register", &Register);
    commands.AddWithoutSession("User/Login", &Login);
    commands.AddWithoutSession("echo", &Echo);
    commands.Add("GameData/Refresh", &RefreshGameData);
}

} // namespace Velkaro::DevServer
