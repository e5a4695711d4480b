/*
 * Holds the calls that buy something, from the store, from a sale or inside the game, and the one
 * that refreshes the sales. A caller fills in the parameters through the setters, sends the call
 * and reads the outcome from the public fields. The reply fills those fields by the names given in
 * `Describe`; until then the lists are empty and `noSales` is false.
 */
#pragma once

#include "model/records/prize_records.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// Reports a purchase that the store has charged; the server grants it.
class CallInApp : public CallWithSession {
public:
    static void Describe(Type<CallInApp>& type);
    CallInApp() : CallInApp("Buy/InApp") {}

    void SetInApp(std::string id) { AddParameter("inApp", std::move(id)); }
    void SetReceipt(std::string receipt) { AddParameter("receipt", std::move(receipt)); }
    void SetPurchaseContext(std::string context) { AddParameter("purchaseContext", std::move(context)); }
    void SetIdfa(std::string advertisingId) { AddParameter("idfa", std::move(advertisingId)); }
    // The three "quantities" are the store's price: as plain text, as a number, and as the store shows it.
    void SetQuantity(std::string price) { AddParameter("quantity", std::move(price)); }
    void SetQuantityFloat(float price) { AddParameter("quantityFloat", price); }
    // The spelling is part of the request: the parameter has the same name, so correcting it on
    // this side alone changes what the server gets.
    void SetQuantityStrign(std::string price) { AddParameter("quantityStrign", std::move(price)); }
    void SetCurrencyCode(std::string code) { AddParameter("currencyCode", std::move(code)); }
    void SetPackName(std::string id) { AddParameter("packName", std::move(id)); }
    void SetKey(std::string signature) { AddParameter("key", std::move(signature)); }
    void SetPrice(float price) { AddParameter("price", price); }

    std::vector<GachaPrizesModel> prizes;
    std::string tid;

protected:
    // Lets a derived purchase use another command with the same setters and flags, as
    // `CallPurchaseSale` does.
    explicit CallInApp(std::string command) : CallWithSession(std::move(command), Player | DynamicData) {}
};

struct CallPurchaseSale : CallInApp {
    static void Describe(Type<CallPurchaseSale>& type);
    CallPurchaseSale() : CallInApp("Sales/Purchase") {}
    void SetSaleId(std::string id) { AddParameter("saleId", std::move(id)); }

    bool noSales = false;
};

// Takes no parameters of its own. It is not a `CallInApp`, so it declares `noSales` again.
struct CallRefreshSales : CallWithSession {
    static void Describe(Type<CallRefreshSales>& type);
    CallRefreshSales() : CallWithSession("Sales/Refresh", Player | DynamicData) {}

    bool noSales = false;
};

/// Buys an offer for a resource of the game.
struct CallInGame : CallSessionBinded {
    static constexpr int ERROR_INGAME_NOT_FOUND = 2;
    static constexpr int ERROR_INGAME_INSUFFICIENT_RESOURCES = 3;

    static void Describe(Type<CallInGame>& type);
    CallInGame() : CallSessionBinded("Buy/InGame", Player | DynamicData) {}
    void SetInGame(std::string id) { AddParameter("inGame", std::move(id)); }
    void SetPurchaseContext(std::string context) { AddParameter("purchaseContext", std::move(context)); }

    // Declared again because this call does not derive from `CallInApp`; it shares no field or
    // setter with it.
    std::vector<GachaPrizesModel> prizes;
};

} // namespace Velkaro::Core
