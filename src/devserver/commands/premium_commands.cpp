/*
 * Gives or takes an amount of a premium resource for the caller and replies with the new state.
 * Both handlers pass the requested currency through PremiumCurrency, so one that is unknown or not
 * premium is refused before the balance changes.
 */
#include "devserver/commands/commands.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

std::string PremiumCurrency(const Request& request) {
    const std::string currency = request.parameters.Text("currency");
    const Core::ResourceStaticModel* resource = FindValue(request.game.resources, currency);
    if (!resource || !resource->premium)
        throw Refusal(Core::ErrorCodes::UserResourcePremiumNotFound);
    return currency;
}

void AddPremium(Request& request) {
    const int amount = request.parameters.Amount("amount");
    request.Caller().Give(PremiumCurrency(request), amount);
    request.ReplyWithPlayer();
}

void UsePremium(Request& request) {
    const int amount = request.parameters.Amount("amount");
    // Take gets the code to refuse with when the balance is too small.
    request.Caller().Take(PremiumCurrency(request), amount, Core::ErrorCodes::UserFillWarehouseInsufficientPremium);
    request.ReplyWithPlayer();
}

} // namespace

void AddPremiumCommands(Commands& commands) {
    commands.Add("User/AddPremium", &AddPremium);
    commands.Add("User/UsePremiumName", &UsePremium);
}

} // namespace Velkaro::DevServer
