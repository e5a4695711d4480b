/*
 * Claims quests and inbox messages, deletes messages, and reports the caller's state. A claim
 * makes its checks first, then gives the rewards, and only then takes the quest or message out of
 * the player's data. The message handlers share MessageOf, which refuses an unknown id, and
 * RemoveMessage.
 */
#include "devserver/commands/commands.h"
#include "devserver/commands/prize_commands.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

namespace ErrorCodes = Core::ErrorCodes;

void ReplyWithState(Request& request) {
    request.ReplyWithPlayer();
    request.ReplyWithDynamicData();
}

/// Grants the quest's rewards once; the quest then leaves its group. Whether a goal the client checks is met only the
/// client knows, so only a quest that the server resolves must be completed.
void ClaimQuest(Request& request) {
    PlayerState& player = request.Caller();
    const std::string groupId = request.parameters.Text("quest_group");
    const std::string questId = request.parameters.Text("quest_id");
    Json& dynamicData = player.DynamicData();
    const Json& quest = std::as_const(dynamicData)["quests"][questId];
    Json& group = dynamicData["questGroups"][groupId];
    if (!quest.IsObject() || !group.IsObject())
        throw Refusal(ErrorCodes::QuestsNotFound);
    auto& members = group["quests"].Items();
    const auto member = std::ranges::find(members, Json(questId));
    if (member == members.end())
        throw Refusal(ErrorCodes::QuestsNotFound);
    // The flags may be missing, so each is tested for null before it is read; a missing one counts
    // as false.
    if (!quest["is_claimed"].IsNull() && quest["is_claimed"].AsBool())
        throw Refusal(ErrorCodes::QuestsAlreadyClaimed);

    const Json& definition = request.game.content.gameData["quests"][quest["template_id"].AsText()];
    if (!definition.IsObject())
        throw Refusal(ErrorCodes::QuestsUnableToClaimUnknown);
    const bool completed = !quest["is_completed"].IsNull() && quest["is_completed"].AsBool();
    if (!definition["resolved_at_server"].IsNull() && definition["resolved_at_server"].AsBool() && !completed)
        throw Refusal(ErrorCodes::QuestsNotComplete);

    const Json& resources = definition["reward_resource"];
    const Json& amounts = definition["reward_amount"];
    // A resource without an amount of its own gets 0 and is skipped, as is "none". With resources
    // gold, none, gems and amounts 100, 5, only 100 gold is given.
    for (std::size_t i = 0; resources.IsArray() && i < resources.Items().size(); ++i) {
        const std::string resource = resources.Items()[i].AsText();
        const int amount = amounts.IsArray() && i < amounts.Items().size() ? amounts.Items()[i].AsInt() : 0;
        if (resource != "none" && amount > 0)
            player.Give(resource, amount);
    }
    members.erase(member);
    // quest refers into this entry, so the removal must come after its last use.
    dynamicData["quests"].Remove(questId);
    ReplyWithState(request);
}

/// The inbox's message, which must exist.
const Json& MessageOf(Request& request) {
    const Json& message =
        std::as_const(request.Caller().DynamicData())["inbox"]["messages"][request.parameters.Text("message_id")];
    if (!message.IsObject())
        throw Refusal(ErrorCodes::InBoxMessageNotFound);
    return message;
}

void RemoveMessage(Request& request) {
    Json& inbox = request.Caller().DynamicData()["inbox"];
    inbox["messages"].Remove(request.parameters.Text("message_id"));
    // Counted again from the messages instead of lowered by one, so it matches what is left.
    inbox["message_count"] = int(inbox["messages"].Size());
}

void ClaimMessage(Request& request) {
    const Json& loot = MessageOf(request)["body"]["loot"];
    if (!loot.IsArray() || loot.Items().empty())
        throw Refusal(ErrorCodes::InBoxMessageHasNoRewards);
    // GrantPrizes writes to the same player data that holds the loot, so it gets a copy of the
    // list. The message goes afterwards.
    request.reply["prizes"] = GrantPrizes(request, Json(loot));
    RemoveMessage(request);
    ReplyWithState(request);
}

void DeleteMessage(Request& request) {
    // Called only for its refusal, so that deleting an unknown message is an error.
    MessageOf(request);
    RemoveMessage(request);
    ReplyWithState(request);
}

} // namespace

void AddQuestCommands(Commands& commands) {
    commands.Add("Quests/Claim", &ClaimQuest);
    // The refresh commands change nothing themselves and only send the state.
    commands.Add("Quests/Refresh", &ReplyWithState);
    commands.Add("InBox/Claim", &ClaimMessage);
    commands.Add("InBox/Delete", &DeleteMessage);
    commands.Add("InBox/Refresh", &ReplyWithState);
}

} // namespace Velkaro::DevServer
