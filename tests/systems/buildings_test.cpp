#include "model/game_dynamic_model.h"
#include "rules/buildings/building_models.h"
#include "rules/error_codes.h"
#include "systems/buildings/building_system.h"
#include "systems/user/user_controller.h"
#include "tests/systems/support/systems_engine.h"

#include <gmock/gmock.h>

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
