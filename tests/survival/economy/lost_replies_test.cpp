/*
 * Plays rounds of spending, payout, shop offer and store pack through a proxy that spoils replies,
 * then checks that the balance matches what the game was told. The proxy is kept faultless while
 * the game starts and the opening balance is read, turned faulty for the rounds, and made
 * faultless again before a restart. That restart settles packs whose grant was lost, so the final
 * sums are taken after it.
 */
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "server/catalogue/premium_calls.h"
#include "services/purchases/in_app_system.h"
#include "services/purchases/in_game_system.h"
#include "tests/server/support/faulty_proxy.h"
#include "tests/services/support/services_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

using namespace Core;

/// Short here; scripts/soak sets the long run.
int Rounds(const char* variable, int fallback) {
    // An unset or empty variable gives the fallback; text that is not a number makes std::stoi
    // throw.
    const char* value = std::getenv(variable);
    return value && *value ? std::stoi(value) : fallback;
}

/// The survival game's own resources and store packs, and an offer of the shop that sells a chronometer for money.
std::string SurvivalGameData() {
    // The 50 charged here has to equal Offer below, or the final sum will not add up.
    Json data = Json::Parse(R"({"inGames": {"chronometer": {"id": "chronometer", "resource": "money", "amount": 50,
                                   "result_resource": "chronometer", "amount_result": 1}}})");
    data["resources"] = Json::Parse(Files::Read("content/survival/game_data/resources.json"));
    data["inApps"] = Json::Parse(Files::Read("content/survival/game_data/inApps.json"));
    return data.Dump();
}

// A continue costs 10, a day's coins are paid in, the shop's offer costs 50 and its first pack brings 500.
constexpr int Continue = 10, Coins = 5, Offer = 50, Pack = 500;

TEST(LostReplies, NoContinuePurchaseOrPayoutIsChargedOrGrantedTwice) {
    // The seed is read through the same helper as the number of rounds, with 16 as its fallback.
    FaultyProxy proxy(Rounds("VELKARO_SOAK_SEED", 16));
    proxy.SetFaulty(false);
    ServicesEngine game(
        {
            .gameData = SurvivalGameData(),
            .route = [&proxy](const std::string& server) { return proxy.Route(server); },
        },
        [](ServicesEngine&) {
            Assets::Mount("shared/settings/store_products.yaml",
                          Files::Read("content/survival/settings/store_products.yaml"));
        });
    // Looks the user model up at each call, so it reads the current one after StartAgain too.
    const auto amount = [&game](const char* resource) { return game.Get<UserModel>().ResourceAmount(resource); };
    const int money = amount("money"), chronometers = amount("chronometer");
    ASSERT_GT(money, 0);

    proxy.SetFaulty(true);
    const int rounds = Rounds("VELKARO_SOAK_SPENDS", 12);
    int continued = 0, paid = 0, offered = 0, bought = 0, packs = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto use = game.GetContainer().Create<CallUsePremium>();
        use->SetCurrency("money");
        use->SetAmount(Continue);
        // Send's result adds 1 when the game was told of success, so the counters hold the game's
        // view and not the server's.
        continued += game.Send(*use);

        const auto add = game.GetContainer().Create<CallAddPremium>();
        add->SetCurrency("money");
        add->SetAmount(Coins);
        paid += game.Send(*add);

        // Stays empty until the callback runs, which tells a purchase not yet answered from one
        // that failed.
        std::optional<PURCHASE_RESULT> offer;
        game.Get<IInGameSystem>().Purchase(game.Get<IGameStaticModel>().GetInGame("chronometer"), "Shop",
                                           OnPurchase{&game, [&](PURCHASE_RESULT result) { offer = result; }});
        ASSERT_TRUE(game.RunUntil([&] { return offer.has_value(); }, 120));
        offered += *offer == PURCHASE_RESULT::SUCCESS;

        std::optional<PURCHASE_RESULT> pack;
        game.Get<IInAppSystem>().Purchase(game.Get<IGameStaticModel>().GetInApp("money_small"), "Shop",
                                          OnPurchase{&game, [&](PURCHASE_RESULT result) { pack = result; }});
        game.Step(2);
        game.Tap("Buy");
        // Counts every pack paid for, whatever the answer; bought counts those reported as a
        // success. The gap between them is what the restart has to grant.
        ++packs;
        ASSERT_TRUE(game.RunUntil([&] { return pack.has_value(); }, 120));
        bought += *pack == PURCHASE_RESULT::SUCCESS;
        game.Step(3);
    }
    // Both are read before the restart, as the late grants would change the balance.
    const int faults = proxy.Faults();
    const int seen = amount("money");

    // A pack paid for in the store whose grant went astray is granted at the next start, and only then.
    proxy.SetFaulty(false);
    game.StartAgain();
    // Each round comes to -10 + 5 - 50 + 500 = 445, so 12 rounds with every call successful add
    // 5340. A call charged or granted twice would shift the sum.
    EXPECT_EQ(amount("money"), money - Continue * continued + Coins * paid - Offer * offered + Pack * packs)
        << "the server charged or granted other calls than those the game was told of";
    EXPECT_EQ(amount("chronometer"), chronometers + offered);
    // If 2 of the packs went unanswered, the restart must add exactly 1000.
    EXPECT_EQ(seen + Pack * (packs - bought), amount("money"));
    EXPECT_EQ(continued, rounds);
    EXPECT_EQ(paid, rounds);
    EXPECT_EQ(offered, rounds);
    // Guards against passing without real trouble: 12 rounds need at least 7 spoiled replies.
    EXPECT_GT(faults, rounds / 2);
    std::cout << rounds << " rounds of a continue, a payout, an offer and a pack; " << continued << " continues, "
              << paid << " payouts, " << offered << " offers and " << bought << " of " << packs
              << " packs answered at once; " << faults << " replies spoiled\n";
}

} // namespace
} // namespace Velkaro::Testing
