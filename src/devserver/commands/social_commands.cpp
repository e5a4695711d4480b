#include "devserver/commands/commands.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

constexpr int RankingLength = 100;

void CheckLink(Request& request) {
    const std::optional<std::string> linked = request.store.FindLinkedPlayer(request.parameters.Text("id"));
    PlayerState* player = linked ? request.FindPlayer(*linked) : nullptr;
    if (!player)
        throw Refusal(Core::ErrorCodes::SocialNetworkLinkDoesNotExist);
    // An id is all that a login asks for, and the caller has not proved the identity that it names.
    Json& shown = request.reply["player"] = player->Account();
    if (player != &request.Caller())
        shown = Json::MakeObject({{"nick", std::as_const(shown)["nick"]}});
}

void UpdateLink(Request& request) {
    PlayerState& caller = request.Caller();
    const std::string identity = request.parameters.Text("id");
    const std::string network = request.parameters.Text("socialNetwork");
    if (request.parameters.Text("idUser") != caller.Id())
        throw Refusal(Core::ErrorCodes::BadParameters);
    if (request.store.FindLinkedPlayer(identity).value_or(caller.Id()) != caller.Id())
        throw Refusal(Core::ErrorCodes::SocialNetworkLinkAlreadyExists);

    request.store.Link(identity, caller.Id());
    caller.Account()["social_network_data"][network] =
        Json::MakeObject({{"id", identity}, {"social_network", network}});
    request.ReplyWithPlayer();
}

void UpdateToken(Request& request) {
    request.Caller().Private("push") = Json::MakeObject({{"token", request.parameters.Text("token")},
                                                         {"platform", request.parameters.Text("platform")},
                                                         {"language", request.parameters.Text("language")}});
}

/// One ranking, "elo", of everyone on this server. Only the caller's own line has its id.
void RefreshRanking(Request& request) {
    Json ranking = Json::MakeObject({{"ranking", Json::MakeArray()}});
    int position = 0;
    for (const Store::Rated& player : request.store.PlayersByElo()) {
        const bool isCaller = player.id == request.Caller().Id();
        if (++position <= RankingLength)
            ranking["ranking"].Add(Json::MakeObject(
                {{"id_user", isCaller ? player.id : ""}, {"nick", player.nick}, {"ranking_score", player.elo}}));
        if (isCaller) {
            ranking["position"] = position;
            ranking["score"] = player.elo;
        }
    }
    request.reply["rankingData"]["rankings"]["elo"] = std::move(ranking);
}

} // namespace

void AddSocialCommands(Commands& commands) {
    commands.Add("User/CheckLink", &CheckLink);
    commands.Add("User/UpdateLink", &UpdateLink);
    commands.Add("User/UpdateToken", &UpdateToken);
    commands.Add("User/RefreshRanking", &RefreshRanking);
}

} // namespace Velkaro::DevServer
