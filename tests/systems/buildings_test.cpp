#include "model/game_dynamic_model.h"
#include "model/records/character_records.h"
#include "rules/buildings/building_models.h"
#include "rules/error_codes.h"
#include "systems/buildings/building_system.h"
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
    EXPECT_EQ(user.GetResourceAmount("gold"), 900);
    engine.Settle();
    engine.Run(31);
    ASSERT_EQ(buildings.FinishBuild("mine", true), ErrorCodes::BuildingsNone);
    engine.Run(3600);
    EXPECT_GT(buildings.CollectResources("mine"), 0);
    ASSERT_EQ(buildings.BoostProduction("mine"), ErrorCodes::BuildingsNone);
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
    for (const ErrorEvent& error : engine.Analytics().Sent<ErrorEvent>())
        ADD_FAILURE() << error.name << ": " << error.message;

    engine.Restart();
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

    std::mt19937 random(20261228);
    const auto below = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    int applied = 0;
    for (int step = 0; step < 200; ++step) {
        engine.Run(below(4) == 0 ? below(400) : below(20));
        const auto& all = buildings.Buildings();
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
        case 7: collected = buildings.CollectResources(id); break;
        default: collected = buildings.ProduceAndCollectResources(id); break;
        }
        if (code != ErrorCodes::BuildingsNone)
            continue;
        ++applied;
        const std::string local = Snapshot(engine, collected);
        engine.Settle();
        ASSERT_EQ(Snapshot(engine, 0), local) << "at step " << step;
    }
    EXPECT_GT(applied, 60);
    EXPECT_TRUE(engine.Analytics().Sent<ErrorEvent>().empty());

    const std::string before = Snapshot(engine);
    engine.Restart();
    EXPECT_EQ(Snapshot(engine), before);
}

} // namespace
} // namespace Velkaro::Core
