/*
 * Runs the building operations on the client against a server and checks that both end up with the
 * same buildings and resources. An operation returns its code or amount at once, Settle lets the
 * calls and replies finish, and Run moves the time on so that constructions and production can
 * advance. Restart then starts anew, which shows what the server has kept. Further tests cover
 * refused operations, cancelling, the events about buildings and the time that a client may claim.
 */
#include "kernel/bus/message_bus.h"
#include "model/game_dynamic_model.h"
#include "model/records/character_records.h"
#include "rules/buildings/building_models.h"
#include "rules/error_codes.h"
#include "server/calls/call_events.h"
#include "server/catalogue/building_calls.h"
#include "server/clock/server_time_controller.h"
#include "systems/buildings/building_system.h"
#include "systems/buildings/buildings_events_dispatcher.h"
#include "systems/user/user_controller.h"
#include "tests/systems/support/systems_engine.h"

#include <gmock/gmock.h>

#include <random>

namespace Velkaro::Core {
namespace {

using Testing::SystemsEngine;

TEST(Buildings, EachOperationAgreesWithTheServerAndOutlivesALogIn) {
    SystemsEngine engine;
    BuildingSystem& buildings = engine.Get<BuildingSystem>();
    UserController& user = engine.Get<UserController>();

    ASSERT_EQ(buildings.Create("MAIN_BUILDING", "MAIN_BUILDING", true), ErrorCodes::BuildingsNone);
    ASSERT_EQ(buildings.Create("mine", "MINE", true), ErrorCodes::BuildingsNone);
    // The mine costs 100 gold, which is gone at once, before the call has settled.
    EXPECT_EQ(user.GetResourceAmount("gold"), 900);
    engine.Settle();
    // The first construction takes 30 seconds, so 31 is just past its end and FinishBuild is
    // accepted.
    engine.Run(31);
    ASSERT_EQ(buildings.FinishBuild("mine", true), ErrorCodes::BuildingsNone);
    engine.Run(3600);
    EXPECT_GT(buildings.CollectResources("mine"), 0);
    ASSERT_EQ(buildings.BoostProduction("mine"), ErrorCodes::BuildingsNone);
    // The level passed is the one the building has now, not the one it is to reach. The upgrade is
    // started, cancelled and started again, so the level of 1 expected below also shows that a
    // cancelled upgrade does not stand in the way of the next.
    ASSERT_EQ(buildings.Build("mine", 0, true), ErrorCodes::BuildingsNone);
    ASSERT_EQ(buildings.CancelBuild("mine"), ErrorCodes::BuildingsNone);
    ASSERT_EQ(buildings.Build("mine", 0, true), ErrorCodes::BuildingsNone);
    ASSERT_EQ(buildings.FinishBuildInstantly("mine", true), ErrorCodes::BuildingsNone);
    engine.Settle();

    const auto mine = engine.Resolve<IGameDynamicModel>().GetBuilding("mine");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->level, 1);
    const int gold = user.GetResourceAmount("gold");
    const int gems = user.GetResourceAmount("gems");
    // Reports each error with its name and message, which says more than a failed count would. It
    // runs before Restart, so it covers the operations above.
    for (const ErrorEvent& error : engine.Analytics().Sent<ErrorEvent>())
        ADD_FAILURE() << error.name << ": " << error.message;

    engine.Restart();
    // From here on the systems are asked for again, because the references at the top were taken
    // before the restart.
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gold"), gold);
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gems"), gems);
    EXPECT_EQ(engine.Resolve<IGameDynamicModel>().GetBuilding("mine")->level, 1);
    EXPECT_EQ(engine.Get<BuildingSystem>().Buildings().size(), 2u);
}

} // namespace
} // namespace Velkaro::Core

namespace Velkaro::Core {
namespace {

/// What the client holds of the buildings, the resources and the main character's experience. The free workers
/// and what was collected come with the server's reply only, so a snapshot taken before it can leave them out.
std::string Snapshot(SystemsEngine& engine, std::optional<int> goldNotYetCollected = {}) {
    const IGameDynamicModel& model = engine.Resolve<IGameDynamicModel>();
    UserController& user = engine.Get<UserController>();
    // The argument does two things. Its amount is added to the gold, and its mere presence leaves
    // the workers out, so passing 0 is not the same as passing nothing.
    std::string text =
        fmt::format("gold {} gems {} xp {}\n", user.GetResourceAmount("gold") + goldNotYetCollected.value_or(0),
                    user.GetResourceAmount("gems"), model.GetMainCharacter()->xp.Get());
    if (!goldNotYetCollected)
        text += fmt::format("workers {}\n", user.GetResourceAmount("workers"));
    for (const auto& [id, record] : model.Records().buildings)
        text += fmt::format("{} {} level {} building {} boosted {} since {} stored {} produced {}\n", id,
                            record->templateId, record->level, record->bIsBuilding, record->bIsBoosted,
                            record->startBuildTime, record->storedResources, record->lastProductionTime);
    return text;
}

TEST(Buildings, ASeededRunOfRandomOperationsLeavesClientAndServerEqual) {
    SystemsEngine engine;
    BuildingSystem& buildings = engine.Get<BuildingSystem>();
    ASSERT_EQ(buildings.Create("MAIN_BUILDING", "MAIN_BUILDING", true), ErrorCodes::BuildingsNone);
    engine.Settle();

    // The fixed seed repeats the same run with the same standard library. The generator's numbers
    // are laid down by the C++ standard, but how the distribution maps them is not, so another
    // library may give other steps.
    std::mt19937 random(20261228);
    // Gives 0 to count - 1. The count must be at least 1, since the distribution needs a range
    // that is not reversed, which is why the empty list is handled apart below.
    const auto below = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    int applied = 0;
    for (int step = 0; step < 200; ++step) {
        // About one step in four may pass up to 399 seconds, enough to end a construction, and the
        // others at most 19, so operations also meet buildings still at work.
        engine.Run(below(4) == 0 ? below(400) : below(20));
        const auto& all = buildings.Buildings();
        // The id is copied, because the operations below can add a building to the list or take
        // one out of it.
        const std::string id = all.empty() ? "MAIN_BUILDING" : all[below(int(all.size()))]->Id();
        const auto record = engine.Resolve<IGameDynamicModel>().GetBuilding(id);
        const int level = record ? record->level : 0;
        int collected = 0;
        int code = ErrorCodes::BuildingsNone;
        switch (below(9)) {
        case 0: code = buildings.Create(buildings.GetNewBuildingId("MINE"), "MINE", true); break;
        case 1: code = buildings.Build(id, level, true); break;
        case 2: code = buildings.BuildInstantly(id, level, true); break;
        case 3: code = buildings.CancelBuild(id); break;
        case 4: code = buildings.FinishBuild(id, true); break;
        case 5: code = buildings.FinishBuildInstantly(id, true); break;
        case 6: code = buildings.BoostProduction(id); break;
        // Collecting returns an amount and not a code, so the code stays at BuildingsNone and the
        // step counts as applied even when nothing was collected.
        case 7: collected = buildings.CollectResources(id); break;
        default: collected = buildings.ProduceAndCollectResources(id); break;
        }
        // A refused operation is an ordinary outcome of a random choice. It is neither counted nor
        // compared.
        if (code != ErrorCodes::BuildingsNone)
            continue;
        ++applied;
        // Taken before the reply, when the collected gold is not yet in the client's stock. With
        // 900 gold and 40 collected it says 940, and after Settle the stock itself must be 940
        // with 0 added.
        const std::string local = Snapshot(engine, collected);
        engine.Settle();
        ASSERT_EQ(Snapshot(engine, 0), local) << "at step " << step;
    }
    // Keeps the run meaningful: if nearly all steps were refused, the comparisons above would
    // hardly test anything.
    EXPECT_GT(applied, 60);
    EXPECT_TRUE(engine.Analytics().Sent<ErrorEvent>().empty());

    const std::string before = Snapshot(engine);
    engine.Restart();
    EXPECT_EQ(Snapshot(engine), before);
}

} // namespace
} // namespace Velkaro::Core

namespace Velkaro::Core {
namespace {

/// Counts what is posted on a bus.
template <class Event>
class Heard : public Object {
public:
    // The handler keeps a pointer to this object, so the object must stay in place while the bus
    // can post. The tests declare it after the engine, and so it is destroyed before the engine.
    Heard(IMessageBus& bus) {
        bus.Subscribe<Event>({this, [this](const Event& event) { events.push_back(event); }});
    }

    std::vector<Event> events;
};

TEST(Buildings, AnUnknownIdIsRefusedWithoutACall) {
    SystemsEngine engine;
    BuildingSystem& buildings = engine.Get<BuildingSystem>();
    Heard<CallStartedEvent> calls(engine.Resolve<IMessageBusGlobalSubscriber>());
    for (const auto& operation : std::initializer_list<std::function<int()>>{
             [&] { return buildings.CancelBuild("ghost"); }, [&] { return buildings.FinishBuild("ghost", true); },
             [&] { return buildings.FinishBuildInstantly("ghost", true); }})
        EXPECT_EQ(operation(), ErrorCodes::BuildingsInvalidInstanceId);
    EXPECT_EQ(buildings.CollectResources("ghost"), 0);
    EXPECT_EQ(buildings.ProduceAndCollectResources("ghost"), 0);
    // Gives a call that starts with a delay the time to show up before the list is checked.
    engine.Step(5);
    EXPECT_TRUE(calls.events.empty());
    // The counter-check: an accepted operation is heard, so the empty list above did not come from
    // a listener that hears nothing.
    ASSERT_EQ(buildings.Create("MAIN_BUILDING", "MAIN_BUILDING", true), ErrorCodes::BuildingsNone);
    engine.Settle();
    EXPECT_FALSE(calls.events.empty());
}

TEST(Buildings, CancellingAFirstConstructionLeavesNothingAndNeverTakesAwayStock) {
    SystemsEngine engine;
    BuildingSystem& buildings = engine.Get<BuildingSystem>();
    UserController& user = engine.Get<UserController>();
    ASSERT_EQ(buildings.Create("MAIN_BUILDING", "MAIN_BUILDING", true), ErrorCodes::BuildingsNone);
    ASSERT_EQ(buildings.Create("mine", "MINE", true), ErrorCodes::BuildingsNone);
    ASSERT_EQ(buildings.CancelBuild("mine"), ErrorCodes::BuildingsNone);
    EXPECT_EQ(user.GetResourceAmount("gold"), 1000);
    // The building has to go from the model, from the warehouse and from the system's own list,
    // where only the main building remains.
    EXPECT_FALSE(engine.Resolve<IGameDynamicModel>().GetBuilding("mine"));
    EXPECT_FALSE(engine.Get<IWarehouse<Building>>().Find("mine"));
    EXPECT_EQ(buildings.Buildings().size(), 1u);
    engine.Settle();
    EXPECT_TRUE(engine.Analytics().Sent<ErrorEvent>().empty());

    // Above the capacity of 2000 a refund adds nothing, and takes nothing away either.
    ASSERT_EQ(buildings.Create("mine", "MINE", true), ErrorCodes::BuildingsNone);
    // The stock is 1000 - 100 + 1600 = 2500 here. Cutting it to the capacity during the refund
    // would leave 2000.
    user.AddResourceAmount("gold", 1600);
    ASSERT_EQ(buildings.CancelBuild("mine"), ErrorCodes::BuildingsNone);
    EXPECT_EQ(user.GetResourceAmount("gold"), 2500);
}

TEST(Buildings, TheDispatcherTellsOfNewBuildingsAndFinishesThoseWhoseTimeHasCome) {
    SystemsEngine engine;
    BuildingSystem& buildings = engine.Get<BuildingSystem>();
    auto& dispatcher = engine.Get<BuildingsEventsDispatcher>();
    Heard<BuildingCreatedEvent> created(engine.Resolve<IMessageBus>());
    Heard<BuildingFinishedEvent> finished(engine.Resolve<IMessageBus>());
    dispatcher.Enable();
    ASSERT_EQ(buildings.Create("MAIN_BUILDING", "MAIN_BUILDING", true), ErrorCodes::BuildingsNone);
    ASSERT_EQ(buildings.Create("mine", "MINE", true), ErrorCodes::BuildingsNone);
    engine.Settle();
    engine.Run(3);
    EXPECT_EQ(created.events.size(), 2u);
    EXPECT_TRUE(finished.events.empty());

    // The first construction leads to level 0, which takes 30 seconds.
    engine.Run(20);
    EXPECT_TRUE(finished.events.empty());
    // With the 3 and 20 seconds before it, this makes 35, past the 30 that the construction takes.
    // At 23 seconds there was still no event.
    engine.Run(12);
    engine.Settle();
    ASSERT_EQ(finished.events.size(), 1u);
    EXPECT_EQ(finished.events[0].building->Id(), "mine");
    EXPECT_EQ(engine.Resolve<IGameDynamicModel>().GetBuilding("mine")->level, 0);
    // Some more time passes without a second event for the same construction.
    engine.Run(5);
    EXPECT_EQ(finished.events.size(), 1u);
    EXPECT_EQ(created.events.size(), 2u);

    // The upgrade to level 1 takes 90 seconds, not the 30 of the level it starts from.
    ASSERT_EQ(buildings.Build("mine", 0, true), ErrorCodes::BuildingsNone);
    engine.Settle();
    engine.Run(60);
    EXPECT_EQ(finished.events.size(), 1u);
    // Makes 95 seconds in all, past the 90 of the upgrade, while the 60 before it would have been
    // enough if the duration of level 0 were used.
    engine.Run(35);
    engine.Settle();
    EXPECT_EQ(finished.events.size(), 2u);
    EXPECT_EQ(engine.Resolve<IGameDynamicModel>().GetBuilding("mine")->level, 1);
}

} // namespace
} // namespace Velkaro::Core

namespace Velkaro::Core {
namespace {

TEST(Buildings, TheServerTakesTheClientsTimeOnlyWithinWhatCanHavePassed) {
    SystemsEngine engine;
    BuildingSystem& buildings = engine.Get<BuildingSystem>();
    ASSERT_EQ(buildings.Create("MAIN_BUILDING", "MAIN_BUILDING", true), ErrorCodes::BuildingsNone);
    engine.Settle();
    const int now = engine.Resolve<ServerTimeController>().GetServerTimestamp();

    // A construction that claims to have begun long ago began no further back than a call can have been on its way.
    const auto create = engine.NewCall<CallCreate>();
    create->SetTemplateId("MINE");
    create->SetId("mine");
    // The call is built by hand because BuildingSystem offers no way to pass a time of one's own.
    // It claims 10000 seconds ago, but the start that comes back has to lie between 120 seconds
    // before now and 5 after it.
    create->SetTime(now - 10000);
    ASSERT_TRUE(engine.Send(*create));
    const int started = engine.Resolve<IGameDynamicModel>().GetBuilding("mine")->startBuildTime;
    EXPECT_GE(started, now - 120);
    EXPECT_LE(started, now + 5);
    engine.Analytics().Clear();
}

} // namespace
} // namespace Velkaro::Core
