/*
 * Sells two kinds of products: an in-app for a receipt and an in-game offer for a resource. Both
 * read their template from the game data through TemplateNamedBy, which refuses an unknown name,
 * and pay out through GiveUnlessEmpty. BuyInApp drops the result of GrantInApp, as a repeated
 * receipt is answered with the player's state too.
 */
#include "devserver/commands/purchase_commands.h"

#include "devserver/commands/commands.h"
#include "engine/reflect/codec.h"
#include "model/records/store_records.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {

namespace {

// "Buy/InGame" has codes of its own.
constexpr int OfferNotFound = 2;
constexpr int OfferNotAffordable = 3;

template <class Template>
Template TemplateNamedBy(const Request& request, std::string_view parameter, std::string_view table,
                         int codeWhenMissing) {
    const Json& source = request.game.content.gameData[table][request.parameters.Text(parameter)];
    if (!source.IsObject())
        throw Refusal(codeWhenMissing);
    return FromJson<Template>(source);
}

/// An empty slot of a template holds "-".
void GiveUnlessEmpty(PlayerState& player, const std::string& resource, int amount) {
    if (!resource.empty() && resource != "-")
        player.Give(resource, amount);
}

void BuyInApp(Request& request) {
    GrantInApp(request);
}

void BuyInGame(Request& request) {
    const auto offer = TemplateNamedBy<Core::InGameStaticModel>(request, "inGame", "inGames", OfferNotFound);
    // Taken first, so a player who cannot pay is refused before anything is given.
    request.Caller().Take(offer.resource, offer.amount, OfferNotAffordable);
    GiveUnlessEmpty(request.Caller(), offer.result_resource, offer.amount_result);
    request.ReplyWithPlayer();
}

} // namespace

bool GrantInApp(Request& request) {
    const auto inApp =
        TemplateNamedBy<Core::InAppStaticModel>(request, "inApp", "inApps", Core::ErrorCodes::InAppNotFound);
    // There is no store to ask whether the receipt is true.
    const std::string receipt = request.parameters.Text("receipt");
    if (receipt.empty())
        throw Refusal(Core::ErrorCodes::BadParameters);

    // Redeemed only after the product and the receipt have passed their checks, so a request with
    // an unknown product does not use the receipt up. A repeated receipt skips the gifts but still
    // gets the player's state.
    const bool isNew = request.store.RedeemReceipt(receipt);
    if (isNew)
        for (int slot = 0; slot < inApp.GetResourcesCount(); ++slot)
            GiveUnlessEmpty(request.Caller(), inApp.GetResourceType(slot), inApp.GetResourceAmount(slot));
    request.ReplyWithPlayer();
    return isNew;
}

void AddPurchaseCommands(Commands& commands) {
    commands.Add("Buy/InApp", &BuyInApp);
    commands.Add("Buy/InGame", &BuyInGame);
}

} // namespace Velkaro::DevServer
