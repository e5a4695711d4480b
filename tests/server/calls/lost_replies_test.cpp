/*
 * Plays spends and registrations through a proxy that spoils replies, then compares what the
 * client believes with what the server stored. Faults are off while the account is set up and
 * while the balance is read back, so a difference comes from the calls between.
 */
#include "devserver/database.h"
#include "model/user_model.h"
#include "server/catalogue/premium_calls.h"
#include "server/login/login_calls.h"
#include "tests/server/support/client_engine.h"
#include "tests/server/support/faulty_proxy.h"

#include <gmock/gmock.h>
#include <set>

namespace Velkaro::Core {
namespace {

/// Short here; scripts/soak sets the long run.
int Rounds(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    // Unset and empty both give the fallback; text that does not start with a number makes
    // std::stoi throw.
    return value && *value ? std::stoi(value) : fallback;
}

TEST(LostReplies, NoSpendIsChargedTwiceOrLeftUnrewardedAndNoRegistrationMakesTwoAccounts) {
    constexpr int Start = 100'000, Price = 10;
    Testing::FaultyProxy proxy(Rounds("VELKARO_SOAK_SEED", 16));
    proxy.SetFaulty(false);
    Testing::LoggedInEngine engine({
        .gameData =
            fmt::format(R"({{"resources": {{"gems": {{"id": "gems", "premium": true, "initial": {}}}}}}})", Start),
        .route = [&proxy](const std::string& server) { return proxy.Route(server); },
    });
    const auto gems = [&engine] { return engine.Resolve<UserModel>().ResourceAmount("gems"); };

    proxy.SetFaulty(true);
    const int spends = Rounds("VELKARO_SOAK_SPENDS", 25);
    int rewarded = 0;
    for (int spend = 0; spend < spends; ++spend) {
        const auto use = engine.GetContainer().Create<CallUsePremium>();
        use->SetCurrency("gems");
        use->SetAmount(Price);
        rewarded += engine.Send(*use);
    }
    const int faultsInSpends = proxy.Faults();
    // The balance that the client holds before the relaunch, to be compared with the one it gets
    // by logging in again: 25 rewarded spends leave 99750 in both.
    const int seen = gems();
    proxy.SetFaulty(false);
    engine.Relaunch();
    EXPECT_EQ(gems(), Start - Price * rewarded) << "the server charged other spends than those the game rewarded";
    EXPECT_EQ(seen, gems());
    EXPECT_EQ(rewarded, spends);

    proxy.SetFaulty(true);
    // Starts with the account of the login, hence the one added below: ten registrations make
    // eleven accounts. A registration carried out twice would add a row whose id never got here.
    std::set<std::string> accounts{engine.Resolve<UserModel>().id_user};
    const int registrations = Rounds("VELKARO_SOAK_REGISTRATIONS", 10);
    for (int registration = 0; registration < registrations; ++registration) {
        const auto call = engine.GetContainer().Create<CallUserRegister>();
        call->SetDevice("test device");
        if (engine.Send(*call))
            accounts.insert(engine.Resolve<UserModel>().id_user);
    }
    engine.StopServer();
    DevServer::Database store(engine.DataFolder() / "server/server.sqlite");
    EXPECT_EQ(store.Run("SELECT count(*) FROM players")[0][0].AsInt(), static_cast<int>(accounts.size()));
    EXPECT_EQ(accounts.size(), registrations + 1u);
    // Guards against a run in which too little went wrong to prove anything: 25 spends need at
    // least three faults.
    EXPECT_GT(faultsInSpends, spends / 10);
    std::cout << spends << " spends, " << rewarded << " rewarded, " << registrations << " registrations, "
              << proxy.Faults() << " replies spoiled\n";
}

} // namespace
} // namespace Velkaro::Core
