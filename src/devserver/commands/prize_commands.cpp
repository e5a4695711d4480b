/*
 * Opens chests, launches spins, converts premium currency and grants the prizes that come of them.
 * A chest handler builds a CallerChest, which loads the chest and its template or refuses, then
 * checks the chest's state and ends in Keep for a changed chest or Open for an emptied one. Open
 * and LaunchSpin share DrawPrizes, which draws from a table and hands the result to GrantPrizes.
 * Timed prices go through PremiumPrice, as conversions do, so both follow the same tables.
 */
#include "devserver/commands/prize_commands.h"

#include "devserver/commands/commands.h"
#include "engine/reflect/codec.h"
#include "kernel/utils/random_id_generator.h"
#include "model/game_dynamic_model.h"
#include "model/records/prize_records.h"
#include "rules/error_codes.h"
#include "rules/gacha/gacha_controller.h"
#include "rules/resources/resources_warehouse.h"

namespace Velkaro::DevServer {
namespace {

namespace ErrorCodes = Core::ErrorCodes;
using Core::ChestDynamicModel;
using Core::ChestStaticModel;

// Draws until the id is not a key of taken. GrantPrizes stores each record before it asks for the
// next id, so two items of one list cannot share one.
std::string NewId(const Json& taken) {
    std::string id;
    do
        id = Core::RandomIdGenerator::GenerateNewId();
    while (taken.Contains(id));
    return id;
}

/// The premium price of the whole seconds of a span, as the client computes it.
int PremiumPriceOfTime(const Request& request, double seconds) {
    // Part of a second is not charged: 90.7 seconds cost as much as 90.
    return PremiumPrice(request, Core::TimeResource, int(std::floor(seconds)));
}

/// A chest of the caller, from the players' chests or, with `free`, the free ones.
class CallerChest {
public:
    CallerChest(Request& request, bool free)
        : _request(request), _list(free ? "freeChests" : "playerChests"), _id(request.parameters.Text("id")) {
        const Json& source = std::as_const(request.Caller().DynamicData())[_list][_id];
        if (!source.IsObject())
            throw Refusal(ErrorCodes::ChestsInvalidInstanceId);
        chest = FromJson<ChestDynamicModel>(source);
        const Json& definition = request.game.content.gameData["chests"][chest.templateId];
        if (!definition.IsObject())
            throw Refusal(ErrorCodes::ChestsInvalidTemplateId);
        chestTemplate = FromJson<ChestStaticModel>(definition);
        now = DateTime::FromUnixSeconds(request.now);
    }

    // Keeps a chest on its path: it must not be opening yet to start or to open at once, and must
    // be opening already to finish.
    void RequireOpening(bool opening) const {
        if (chest.isOpening != opening)
            throw Refusal(ErrorCodes::ChestsInvalidState);
    }

    void Pay(double secondsLeft) {
        _request.Caller().Take(PremiumId(_request), PremiumPriceOfTime(_request, secondsLeft),
                               ErrorCodes::ChestsNotEnoughResources);
    }

    /// Draws the chest's prizes, and the chest is gone.
    void Open() {
        // The draw comes first, so a chest whose prize table yields nothing is refused and stays
        // in the list.
        _request.reply["prizes"] = DrawPrizes(_request, chestTemplate.gacha);
        _request.Caller().DynamicData()[_list].Remove(_id);
        Reply();
    }

    void Reply() {
        _request.ReplyWithPlayer();
        _request.ReplyWithDynamicData();
    }

    void Keep() {
        _request.Caller().DynamicData()[_list][_id] = ToJson(chest);
        Reply();
    }

    // A decoded copy: changes reach the player's data only through Keep.
    ChestDynamicModel chest;
    ChestStaticModel chestTemplate;
    DateTime now;

private:
    Request& _request;
    std::string _list;
    std::string _id;
};

void StartOpen(Request& request) {
    CallerChest opened(request, false);
    opened.RequireOpening(false);
    opened.chest.isOpening = true;
    opened.chest.startOpenTime = opened.now;
    // The finish time is stored, so a later change of the template does not move it. Started at
    // second 1000 with time_to_open 3600, the chest can be finished from second 4600 on.
    opened.chest.finishOpenTime = opened.now.AddSeconds(opened.chestTemplate.time_to_open);
    opened.Keep();
}

void OpenInstantly(Request& request) {
    CallerChest opened(request, false);
    opened.RequireOpening(false);
    // The chest has not started, so the full opening time is charged.
    opened.Pay(opened.chestTemplate.time_to_open);
    opened.Open();
}

void FinishOpenChest(Request& request, bool free) {
    CallerChest opened(request, free);
    opened.RequireOpening(true);
    if (opened.now < opened.chest.finishOpenTime)
        throw Refusal(ErrorCodes::ChestsInvalidTime);
    opened.Open();
}

void FinishOpen(Request& request) {
    FinishOpenChest(request, false);
}

void FinishOpenFree(Request& request) {
    FinishOpenChest(request, true);
}

void FinishOpenInstantly(Request& request) {
    CallerChest opened(request, false);
    opened.RequireOpening(true);
    // Only while the time runs: from the finish second on, FinishOpen opens the chest without
    // payment. With a finish at 4600, second 4000 pays for 600 seconds and second 4600 is refused.
    if (opened.now < opened.chest.startOpenTime || opened.now >= opened.chest.finishOpenTime)
        throw Refusal(ErrorCodes::ChestsInvalidTime);
    opened.Pay(opened.chest.finishOpenTime - opened.now);
    opened.Open();
}

/// Buys an amount of a resource with premium currency. As on the client, the balance must stay above 0.
void ConvertResource(Request& request) {
    const int amount = request.parameters.Amount("amount");
    const std::string resource = request.parameters.Text("resource");
    const std::string premium = PremiumId(request);
    const int price = PremiumPrice(request, resource, amount);
    PlayerState& player = request.Caller();
    // With a price of 10, a balance of 10 is refused and one of 11 leaves 1.
    if (player.Resource(premium) <= price)
        throw Refusal(ErrorCodes::UserFillWarehouseInsufficientPremium);
    player.Take(premium, price, ErrorCodes::UserFillWarehouseInsufficientPremium);
    player.Give(resource, amount);
    request.ReplyWithPlayer();
}

void LaunchSpin(Request& request) {
    const Json& source = request.game.content.gameData["spins"][request.parameters.Text("spin")];
    if (!source.IsObject())
        throw Refusal(ErrorCodes::SpinNotFound);
    const auto spin = FromJson<Core::GachaSpinStaticModel>(source);
    if (!spin.active)
        throw Refusal(ErrorCodes::SpinNotActive);
    const DateTime now = DateTime::FromUnixSeconds(request.now);
    // The end date is outside the span: a spin is refused from that very moment on.
    if (now < spin.start_date || now >= spin.end_date)
        throw Refusal(ErrorCodes::SpinInvalidDate);
    // Taken before the draw, so a player who cannot pay gets no prizes.
    request.Caller().Take(spin.resource, spin.amount, ErrorCodes::SpinNotEnoughResources);
    request.reply["prizes"] = DrawPrizes(request, spin.gacha);
    request.ReplyWithPlayer();
    request.ReplyWithDynamicData();
}

} // namespace

int PremiumPrice(const Request& request, const std::string& resource, int amount) {
    Core::ResourcesWarehouse::Definitions definitions;
    // The warehouse is built from the game's definitions at each call, only to use its conversion;
    // it is given no player's balances.
    for (const auto& [id, definition] : request.game.resources)
        definitions.push_back(std::make_shared<Core::ResourceStaticModel>(definition));
    Core::ResourcesWarehouse resources;
    resources.InitWithArray(definitions);
    // NoResource passes without a definition; any other unknown id is refused.
    if (resource != Core::NoResource && !resources.GetDefinition(resource))
        throw Refusal(ErrorCodes::BadParameters);
    return resources.CalculateConversionToPremium(resource, amount);
}

std::string PremiumId(const Request& request) {
    // If several resources are premium, the first in the order of game.resources wins.
    for (const auto& [id, resource] : request.game.resources)
        if (resource.premium)
            return id;
    throw Refusal(ErrorCodes::UserResourcePremiumNotFound);
}

Json GrantPrizes(Request& request, const Json& prizes) {
    PlayerState& player = request.Caller();
    Json granted = Json::MakeArray();
    for (const Json& source : prizes.Items()) {
        auto prize = FromJson<Core::GachaPrizesModel>(source);
        switch (prize.GetType()) {
        case Core::GachaType::RESOURCES: player.Give(prize.json, prize.value); break;
        case Core::GachaType::ITEMS: {
            Json& items = player.DynamicData()["items"];
            const std::string id = NewId(items);
            items[id] = Json::MakeObject({{"id", id}, {"templateId", prize.json}, {"quantity", prize.value}});
            prize.items_created.push_back(id);
            break;
        }
        case Core::GachaType::CHARACTERS: {
            Json& characters = player.DynamicData()["characters"];
            const std::string id = NewId(characters);
            characters[id] = Json::MakeObject({{"id", id}, {"templateId", prize.json}});
            prize.characters_created.push_back(id);
            break;
        }
        // Other types give nothing here, but the prize is still in the returned list.
        default: break;
        }
        granted.Add(ToJson(prize));
    }
    return granted;
}

Json DrawPrizes(Request& request, const std::string& gachaName) {
    Core::GachaController gacha;
    const Json& tables = request.game.content.gameData["gacha"];
    // The controller takes its tables as JSON text and returns the prizes as text too, hence the
    // Dump here and the Parse below.
    if (tables.IsObject())
        gacha.SetDefinition(tables.Dump());
    const std::optional<std::string> drawn = gacha.Launch(gachaName);
    if (!drawn)
        throw Refusal(ErrorCodes::SpinsConfigurationNotFound);
    return GrantPrizes(request, Json::Parse(*drawn));
}

void AddPrizeCommands(Commands& commands) {
    commands.Add("ChestsService/StartOpen", &StartOpen);
    commands.Add("ChestsService/OpenInstantly", &OpenInstantly);
    commands.Add("ChestsService/FinishOpen", &FinishOpen);
    commands.Add("ChestsService/FinishOpenInstantly", &FinishOpenInstantly);
    commands.Add("FreeChestsService/FinishOpen", &FinishOpenFree);
    commands.Add("Spin/Launch", &LaunchSpin);
    commands.Add("User/ConvertResource", &ConvertResource);
}

} // namespace Velkaro::DevServer
