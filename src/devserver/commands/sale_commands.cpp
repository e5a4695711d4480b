#include "devserver/commands/commands.h"
#include "devserver/commands/purchase_commands.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

/// Replies with the sales that are left, and says so when there are none.
void ReplySales(Request& request) {
    const Json& sales = std::as_const(request.Caller().DynamicData())["sales"];
    request.reply["noSales"] = sales.IsNull() || sales.Size() == 0;
    request.ReplyWithPlayer();
    request.ReplyWithDynamicData();
}

/// Grants the sale's product for the store's receipt; the sale is then used up.
void Purchase(Request& request) {
    const std::string saleId = request.parameters.Text("saleId");
    const Json& sale = std::as_const(request.Caller().DynamicData())["sales"][saleId];
    if (!sale.IsObject() || sale["in_app"].IsNull() || sale["in_app"].AsText() != request.parameters.Text("inApp"))
        throw Refusal(Core::ErrorCodes::SaleNotFound);
    GrantInApp(request);
    request.Caller().DynamicData()["sales"].Remove(saleId);
    ReplySales(request);
}

void Refresh(Request& request) {
    ReplySales(request);
}

} // namespace

void AddSaleCommands(Commands& commands) {
    commands.Add("Sales/Purchase", &Purchase);
    commands.Add("Sales/Refresh", &Refresh);
}

} // namespace Velkaro::DevServer
